#include "ui/paneles.h"

#include <QPainter>

namespace velotip {

void TShape::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColorMarino, 2));
    p.setBrush(Relleno);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 14, 14);
}

} // namespace velotip
