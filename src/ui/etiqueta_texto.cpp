#include "ui/etiqueta_texto.h"

#include <QPainter>

namespace velotip {

bool TEtiquetaTexto::Sencilla() const {
    const QString &t = text();
    if (t.isEmpty() || wordWrap() || frameWidth() != 0 || margin() != 0 || indent() > 0 ||
        !isEnabled() || layoutDirection() != Qt::LeftToRight)
        return false;
    // Only a line at the left, at the top or in the middle.
    if (alignment() & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify | Qt::AlignBottom))
        return false;
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
        return false;
    if (textInteractionFlags() & ~Qt::LinksAccessibleByMouse) return false;
    for (const QChar c : t)
        if (c == u'\n' || c == u'\t' || c == u'&' || c.isLowSurrogate() || c.isHighSurrogate() ||
            c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;
    return true;
}

void TEtiquetaTexto::paintEvent(QPaintEvent *e) {
    if (!Sencilla()) {
        QLabel::paintEvent(e);
        return;
    }
    if (textoPreparado != text() || fuentePreparada != font()) {
        textoPreparado = text();
        fuentePreparada = font();
        texto.setTextFormat(Qt::PlainText);
        texto.setText(textoPreparado);
        texto.prepare(QTransform(), fuentePreparada);
    }
    // Placed as the style places a line of text at the left of the label's rectangle.
    const QRect caja = contentsRect();
    QPointF donde = caja.topLeft();
    if (alignment() & Qt::AlignVCenter)
        donde.ry() += (caja.height() - QFontMetricsF(fuentePreparada).height()) / 2;
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setFont(fuentePreparada);
    p.drawStaticText(donde, texto);
}

} // namespace velotip
