#include "ui/paneles.h"

#include <QMouseEvent>
#include <QPainter>

namespace velotip {

void TShape::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColorMarinoMarco, 2));
    p.setBrush(Relleno);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 14, 14);
}

void PonerNegrita(QLabel *etiqueta, bool negrita) {
    QFont f = etiqueta->font();
    if (f.bold() == negrita) return;
    f.setBold(negrita);
    etiqueta->setFont(f);
}

void TEtiqueta::mousePressEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton)
        emit clicked();
    else
        QLabel::mousePressEvent(e);
}

void TEtiqueta::mouseMoveEvent(QMouseEvent *e) {
    if (Resaltable) {
        const QPoint pos = e->position().toPoint();
        PonerNegrita(this, pos.x() > 0 && pos.x() < width() && pos.y() > 0 && pos.y() < height());
    }
    QLabel::mouseMoveEvent(e);
}

void TEtiqueta::leaveEvent(QEvent *e) {
    if (Resaltable) PonerNegrita(this, false);
    QLabel::leaveEvent(e);
}

} // namespace velotip
