#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QStaticText>

class QPainter;

namespace velotip {

// One line of plain text kept laid out: drawn where a label of the same font would draw it at the
// left of `caja` (at the top, or in the middle), it is shaped once per text and font rather than
// at every painting.
class TTextoCompuesto {
  public:
    // Whether a text can be drawn this way: one plain line, left to right, with no "&" (which a
    // label may read as a mnemonic).
    static bool Sirve(const QString &texto);
    void Dibujar(QPainter &p, const QRect &caja, Qt::Alignment alineacion, const QString &texto,
                 const QFont &fuente, const QColor &color);

  private:
    QStaticText compuesto;
    QString textoPreparado;
    QFont fuentePreparada;
    // Drawn once and not laid out: a text that changes at each painting (a count) costs less
    // drawn straight; it is laid out when it is drawn a second time.
    QString textoVisto;
    QFont fuenteVista;
};

// A label of one line of plain text that keeps its text laid out: painting part of it again (a
// shape moving over it, a neighbour changing) draws the glyphs without shaping the text anew.
// It paints exactly what a QLabel paints; anything beyond one plain line at the left (rich text,
// wrapping, other alignments, pictures, frames, mnemonics, selection) is left to QLabel.
class TEtiquetaTexto : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent *e) override;

  private:
    bool Sencilla() const;

    TTextoCompuesto texto;
};

} // namespace velotip
