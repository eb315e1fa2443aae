#include "ui/cursores.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace velotip {

QCursor CursorApuntando() {
    static QCursor cursor = [] {
        QSvgRenderer svg(QStringLiteral(":/pictures/apuntando.svg"));
        if (!svg.isValid()) return QCursor(Qt::PointingHandCursor);
        QPixmap imagen(32, 32);
        imagen.fill(Qt::transparent);
        QPainter p(&imagen);
        svg.render(&p, QRectF(0, 0, 32, 32));
        p.end();
        // The tip of the index finger is the hot spot.
        return QCursor(imagen, 9, 1);
    }();
    return cursor;
}

} // namespace velotip
