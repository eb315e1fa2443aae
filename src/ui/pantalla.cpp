/*
 * Moves a window so that its frame, decorations included, sits in the middle of the chosen zone of
 * its screen.
 */
#include "ui/pantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velotip {

void CentrarEnPantalla(QWidget *ventana, ZonaPantalla zona) {
    QScreen *pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect r =
        zona == ZonaPantalla::Disponible ? pantalla->availableGeometry() : pantalla->geometry();
    const QSize marco = ventana->frameGeometry().size();
    // For example, a 400×300 frame on a 1920×1080 zone at 0,0 is moved to 760,390.
    ventana->move(r.x() + (r.width() - marco.width()) / 2,
                  r.y() + (r.height() - marco.height()) / 2);
}

} // namespace velotip
