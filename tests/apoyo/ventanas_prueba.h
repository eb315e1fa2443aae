#pragma once

// What the window tests share: answering the modal windows a command opens, and typing text
// into a window as a keyboard would.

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

} // namespace velotip::prueba
