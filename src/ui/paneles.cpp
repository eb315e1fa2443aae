#include "ui/paneles.h"

#include <QPaintEvent>
#include <QPainter>

namespace velotip {

namespace {
// Distance from the edge beyond which the outline (2 px wide, 1 px in) leaves no trace.
constexpr int kBordeLleno = 4;
// Distance from the edge beyond which the corners (14 px round, 1 px in) leave no trace.
constexpr int kEsquinaLlena = 17;
} // namespace

QColor ColorDelFondo(const QWidget *w) {
    const QWidget *v = w->parentWidget();
    while (v && !v->autoFillBackground() && !v->isWindow())
        v = v->parentWidget();
    if (!v) v = w;
    return v->palette().color(v->backgroundRole());
}

void TShape::PonerFondoLiso(bool liso) {
    fondoLiso = liso;
    setAttribute(Qt::WA_OpaquePaintEvent, liso);
    update();
}

void TShape::paintEvent(QPaintEvent *e) {
    QPainter p(this);
    // Away from the outline and the rounded corners the shape is its fill alone: a change under
    // a child costs a fill of the changed area.
    const QRect entreEsquinasH =
        rect().adjusted(kBordeLleno, kEsquinaLlena, -kBordeLleno, -kEsquinaLlena);
    const QRect entreEsquinasV =
        rect().adjusted(kEsquinaLlena, kBordeLleno, -kEsquinaLlena, -kBordeLleno);
    bool soloRelleno = true;
    for (const QRect &r : e->region())
        if (!entreEsquinasH.contains(r) && !entreEsquinasV.contains(r)) soloRelleno = false;
    if (soloRelleno) {
        for (const QRect &r : e->region())
            p.fillRect(r, Relleno);
        return;
    }
    if (fondoLiso) {
        const QColor fondo = ColorDelFondo(this);
        for (const QRect &r : e->region())
            p.fillRect(r, fondo);
    }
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
