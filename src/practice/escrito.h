#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "practice/disposicion_lineas.h"
#include "ui/colores.h"

class QPainter;

namespace velotip {

// The typed characters of a typed row, without their markers.
QString LetrasEscritas(const QString &escrito);

// Draws the typed row: correct keystrokes in navy, wrong exam keystrokes in red, character by
// character from x = 2 on a white background. Each character starts at the measured width of the
// characters before it (by default in `fuente`, as the arrow and the row to copy are measured), so
// the row keeps in step with the row to copy even when a character is not a whole number of pixels
// wide. Only what lies in `recorte` (all of `visible` when it is empty) is painted: characters
// wholly to its left are passed over.
void PintarEscrito(QPainter &p, const QRect &visible, const QString &escrito, const QFont &fuente,
                   const TMedirTexto &medir = {}, const QRect &recorte = {});

// What of a typed row of size `tam` must be painted again when its characters go from `antes` to
// `ahora` (markers included): when characters were only added, the cells of the new ones and
// the ink of their glyphs where it reaches past the cells; otherwise all.
QRect ZonaEscritoNueva(const QString &antes, const QString &ahora, const QFont &fuente, QSize tam);

// Measures texts in a font (read at each call, so a change of font is followed) and remembers the
// last two: a keystroke measures the row to copy and the typed row more than once. A text that
// carries on the typed row last painted takes its width from the row's kept widths, which the
// painting then finds ready.
class TMedidaRecordada {
  public:
    explicit TMedidaRecordada(const QFont &fuente) : fuente(fuente) {}
    int operator()(QStringView texto);

  private:
    const QFont &fuente;
    QFont medidaCon;
    QString textos[2];
    int anchos[2] = {0, 0};
    int ultima = 1; // the one written last
};

} // namespace velotip
