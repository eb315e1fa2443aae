/*
 * Helpers for window tests: a text description of a window, a poller that answers each new modal
 * window with the next queued action or by closing it, and typing by key events.
 */
#include "ventanas_prueba.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace velotip::prueba {

QString DescribirVentana(QWidget *ventana) {
    QStringList textos;
    // Labels with empty text are skipped, but text boxes are included even when they are empty.
    for (QLabel *l : ventana->findChildren<QLabel *>())
        if (!l->text().isEmpty()) textos << l->text();
    for (QPlainTextEdit *m : ventana->findChildren<QPlainTextEdit *>())
        textos << m->toPlainText();
    return QString::fromLatin1(ventana->metaObject()->className()) + ": " + textos.join(u'|');
}

TRespondedor::TRespondedor(QObject *padre) : QObject(padre) {
    connect(&timer, &QTimer::timeout, this, [this] {
        // Each tick first forgets windows that were deleted or hidden, so a window shown again is
        // answered as new.
        vistas.removeIf([](const QPointer<QWidget> &v) { return !v || !v->isVisible(); });
        QWidget *w = QApplication::activeModalWidget();
        if (!w || vistas.contains(w) || (ignorar && ignorar(w))) return;
        vistas.append(w);
        vistos << DescribirVentana(w);
        // Once the actions run out, an empty function is taken and the window is closed instead.
        auto accion = acciones.isEmpty() ? std::function<void(QWidget *)>() : acciones.takeFirst();
        // Acted on from a fresh event, so that a window the action opens is answered as well.
        QPointer<QWidget> ventana(w);
        QTimer::singleShot(0, this, [this, accion, ventana] {
            // The window may already be gone when the deferred call runs.
            if (!ventana) return;
            if (accion) {
                accion(ventana);
                return;
            }
            ventana->close();
            // The same window may be shown again before the next tick sees it hidden.
            if (!ventana->isVisible()) vistas.removeAll(ventana);
        });
    });
    timer.start(15);
}

void Teclear(QWidget *destino, const QString &texto) {
    for (QChar c : texto) {
        // Printable ASCII is sent by key code. Anything else, including "\n", "ñ" or "é", is sent
        // as Key_unknown carrying the character as text.
        if (c.unicode() < 128 && c.isPrint())
            QTest::keyClick(destino, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, destino, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace velotip::prueba
