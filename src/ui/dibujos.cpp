/*
 * Renders one SVG picture into a transparent pixmap sized in device pixels, so that it stays sharp
 * at the screen's scale.
 */
#include "ui/dibujos.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

namespace velotip {

QPixmap DibujoSvg(const QString &ruta, QSize tam) {
    QSvgRenderer svg(ruta);
    if (tam.isEmpty()) tam = svg.defaultSize();
    if (tam.isEmpty()) return {};
    // At a scale of 2, a 16×16 picture becomes a 32×32 pixmap that still reports a size of 16×16.
    const qreal escala = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap dibujo(tam * escala);
    dibujo.setDevicePixelRatio(escala);
    dibujo.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter p(&dibujo);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(tam)));
    }
    return dibujo;
}

} // namespace velotip
