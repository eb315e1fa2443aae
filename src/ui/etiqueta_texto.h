#pragma once

#include <QFont>
#include <QLabel>
#include <QStaticText>

namespace velotip {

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

    QStaticText texto;
    QString textoPreparado;
    QFont fuentePreparada;
};

} // namespace velotip
