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
// three used last: a keystroke measures the row to copy and the typed row, which grows at each
// key, more than once.
class TMedidaRecordada {
  public:
    explicit TMedidaRecordada(const QFont &fuente) : fuente(fuente) {}
    int operator()(QStringView texto);

  private:
    struct TMedida {
        QString texto;
        int ancho = 0;
        quint64 uso = 0; // when it was used last; 0, never
    };
    const QFont &fuente;
    QFont medidaCon;
    TMedida medidas[3];
    quint64 reloj = 0;
};

} // namespace velotip
