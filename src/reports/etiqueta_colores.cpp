#include "reports/etiqueta_colores.h"

#include <QPaintEvent>
#include <QPainter>

namespace velotip {

TColoredLabel::TColoredLabel(QWidget *padre) : QLabel(padre) {
    // The caption is tagged text, never rich text; its size is the owner's business.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAutoFillBackground(false);
}

void TColoredLabel::setTransparent(bool transparente) {
    if (m_transparente == transparente) return;
    m_transparente = transparente;
    update();
}

void TColoredLabel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    DrawColoredText(p, contentsRect(), palette().color(backgroundRole()), text(), m_transparente,
                    font(), palette().color(foregroundRole()));
}

} // namespace velotip
