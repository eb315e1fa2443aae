#pragma once

#include "base/texto.h" // EsBlanco, Recortar

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace velotip {

// Gives the pixel width of a text in the practice font.
using TMedirTexto = std::function<int(QStringView)>;

// Splits a text into lines at every CR, LF and CR LF. The text ends at its first NUL and a
// line break at the very end adds no empty line.
QStringList DividirEnLineas(QStringView texto);

// Trims every line, drops the empty ones and turns each TAB into one space.
void PrepararLineas(QStringList &Lineas);

// How a text is cut into the segment that fits in the line frame.
struct TCorteLinea {
    int AnchoMarco = 0;           // W: a segment is always narrower than this
    bool NoRomperPalabras = true; // cut back to the last space that fits
    TMedirTexto Medir;
};

// Number of leading characters of the text that form its first segment.
int LongitudSegmento(QStringView TextoAPartir, const TCorteLinea &corte);

// Cuts the leading segment off TextoAPartir. When nothing is left of the text, Resto becomes
// the line after the current one (NLinea is 1-based), so the preview can show it.
void PartirLinea(QStringView TextoAPartir, const TCorteLinea &corte, const QStringList &Lineas,
                 int NLinea, QString &Segmento, QString &Resto);

} // namespace velotip
