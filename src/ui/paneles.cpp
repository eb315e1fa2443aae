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

void PintarBisel(QPainter &p, const QRect &r, bool hundido) {
    p.setPen(hundido ? ColorGris : QColor(Qt::white));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(hundido ? QColor(Qt::white) : ColorGris);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void TPanelBiselado::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Relleno);
    for (const TBisel &b : std::as_const(Biseles))
        PintarBisel(p, rect().adjusted(b.margen, b.margen, -b.margen, -b.margen), b.hundido);
}

} // namespace velotip
