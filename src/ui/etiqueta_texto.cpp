/*
 * Draws a label's single plain line through a cached QStaticText when the label's settings allow
 * it, and leaves every other case to QLabel's own painting. paintEvent checks Sencilla, then hands
 * the text, font and colour to TTextoCompuesto::Dibujar, which keeps the shaped text between
 * paintings.
 */
#include "ui/etiqueta_texto.h"

#include <QPainter>

namespace velotip {

bool TTextoCompuesto::Sirve(const QString &texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'&' || c.isSurrogate() ||
            c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;
    return true;
}

void TTextoCompuesto::Dibujar(QPainter &p, const QRect &caja, Qt::Alignment alineacion,
                              const QString &texto, const QFont &fuente, const QColor &color) {
    // Placed as the style places a line of text at the left of a label's rectangle.
    const QFontMetricsF medidas(fuente);
    QPointF donde = caja.topLeft();
    // For a box 20 pixels high and a font 14 pixels high, the line starts 3 pixels down.
    if (alineacion & Qt::AlignVCenter) donde.ry() += (caja.height() - medidas.height()) / 2;
    p.setPen(color);
    p.setFont(fuente);
    if (textoPreparado != texto || fuentePreparada != fuente) {
        // A new text or font is first drawn plainly and only remembered. When the same pair comes
        // back at the next painting, it is prepared as static text, and later paintings draw from
        // that cache until the text or font changes.
        if (textoVisto != texto || fuenteVista != fuente) {
            textoVisto = texto;
            fuenteVista = fuente;
            // drawText places the text by its baseline, while drawStaticText places it by its top
            // left, hence the added ascent.
            p.drawText(donde + QPointF(0, medidas.ascent()), texto);
            return;
        }
        textoPreparado = texto;
        fuentePreparada = fuente;
        compuesto.setTextFormat(Qt::PlainText);
        compuesto.setText(textoPreparado);
        compuesto.prepare(QTransform(), fuentePreparada);
    }
    p.drawStaticText(donde, compuesto);
}

bool TEtiquetaTexto::Sencilla() const {
    if (wordWrap() || frameWidth() != 0 || margin() != 0 || indent() > 0 || !isEnabled() ||
        layoutDirection() != Qt::LeftToRight)
        return false;
    // Only a line at the left, at the top or in the middle.
    if (alignment() & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify | Qt::AlignBottom))
        return false;
    const QString &t = text();
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
        return false;
    if (textInteractionFlags() & ~Qt::LinksAccessibleByMouse) return false;
    return TTextoCompuesto::Sirve(t);
}

void TEtiquetaTexto::paintEvent(QPaintEvent *e) {
    if (!Sencilla()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    texto.Dibujar(p, contentsRect(), alignment(), text(), font(),
                  palette().color(foregroundRole()));
}

} // namespace velotip
