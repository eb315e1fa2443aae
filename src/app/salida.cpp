/*
 * Plays an exit animation by polling: each step moves or resizes the windows, lets Qt repaint
 * without user input and sleeps 8 ms, until the windows are off the screen or small enough, or
 * four seconds have passed.
 */
#include "app/salida.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QWidget>

namespace velotip {

void AnimarSalida(QWidget &principal, const QList<QWidget *> &otras, int cual, int anchoMinimo) {
    QScreen *pantallaActual = principal.screen();
    // When the main window has no screen, the slides measure against a 1024 by 768 area at the
    // origin.
    const QRect pantalla = pantallaActual ? pantallaActual->geometry() : QRect(0, 0, 1024, 768);
    auto paso = [] {
        // User input is held back so that clicks and keys cannot act on windows that are leaving;
        // painting and other events still run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(8);
    };
    QElapsedTimer reloj;
    reloj.start();
    const qint64 limite = 4000;
    // The windows move together, shown or hidden.
    const QList<QWidget *> ventanas = QList<QWidget *>{&principal} + otras;
    auto mover = [&](int dx, int dy) {
        for (QWidget *w : ventanas)
            w->move(w->x() + dx, w->y() + dy);
    };
    auto alguna = [&](auto condicion) {
        for (QWidget *w : ventanas)
            if (condicion(w)) return true;
        return false;
    };
    switch (cual) {
    case 0: // slide down
        // Keeps going while any window's top edge is still above the screen's bottom, 10 px per
        // step.
        while (alguna([&](QWidget *w) { return w->y() < pantalla.y() + pantalla.height(); }) &&
               reloj.elapsed() < limite) {
            mover(0, 10);
            paso();
        }
        break;
    case 1: // shrink
        for (QWidget *w : otras)
            w->hide();
        // Each step takes 20 px off every side, so a 600 px tall window stops after 14 steps, at
        // 40 px.
        while (principal.height() > 50 && reloj.elapsed() < limite) {
            principal.setGeometry(principal.x() + 20, principal.y() + 20,
                                  std::max(principal.width() - 40, anchoMinimo),
                                  principal.height() - 40);
            paso();
        }
        break;
    default: // slide right
        while (alguna([&](QWidget *w) { return w->x() < pantalla.x() + pantalla.width(); }) &&
               reloj.elapsed() < limite) {
            mover(10, 0);
            paso();
        }
        break;
    }
}

} // namespace velotip
