#pragma once

// What the window tests share: answering the modal windows a command opens, and typing text
// into a window as a keyboard would.

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace velotip::prueba {

// The class name of a window followed by the texts of its labels and plain text boxes,
// "velotip::TFMensajes: texto|otro texto".
QString DescribirVentana(QWidget *ventana);

// Answers the modal windows that open while it lives: one action per window, in order, and
// closes the window when no action is left; remembers what each window showed
// (DescribirVentana). A window counts as new again once it has been hidden.
class TRespondedor : public QObject {
  public:
    explicit TRespondedor(QObject *padre = nullptr);

    QList<std::function<void(QWidget *)>> acciones;
    QStringList vistos;
    std::function<bool(QWidget *)> ignorar; // windows the test drives itself

  private:
    QTimer timer;
    QList<QPointer<QWidget>> vistas; // answered and still on screen
};

// Sends the keys that give `texto` to `destino`, one character at a time, pressed and released:
// ASCII through QTest's key names, anything else (ñ, accented letters) as a key event carrying
// the character, which is what a keyboard layout delivers.
void Teclear(QWidget *destino, const QString &texto);

// Counts the paints each watched widget receives.
class ContadorPintadas : public QObject {
  public:
    QHash<QObject *, int> pintadas;
    template <class W> void Vigilar(const QList<W *> &widgets) {
        for (W *w : widgets)
            w->installEventFilter(this);
    }
    // The paints since the last call; pending paints are done first.
    int Pintadas() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        int total = 0;
        for (int n : std::as_const(pintadas))
            total += n;
        pintadas.clear();
        return total;
    }

  protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Paint) ++pintadas[o];
        return false;
    }
};

} // namespace velotip::prueba
