#pragma once

// The counts of an exam text as the viewer shows it, and how its lines are printed.

#include <QString>
#include <QStringList>

class QPrinter;

namespace velotip {

// What the counts below the text say about the lines as displayed: how many there are, and
// how many characters they hold once everything of code 32 or below is cut from both ends of
// each line (spaces between words count, line breaks and spaces at the ends do not).
struct TCuentasExamen {
    int Lineas = 0;
    int Caracteres = 0;
};
TCuentasExamen ContarExamen(const QStringList &lineas);

// Prints `lineas` in the printer's default font: a left and a top margin of 200 device
// pixels, (page height - 400) / line height lines on each page, no wrapping or clipping.
// On failure `error` (when given) receives a Spanish message.
bool ImprimirLineas(QPrinter &impresora, const QStringList &lineas, QString *error = nullptr);

// The lines ImprimirLineas puts on a page `altoPagina` device pixels high when a line is
// `altoLinea` high: (altoPagina - 400) / altoLinea, never less than one.
int LineasPorPagina(int altoPagina, int altoLinea);

} // namespace velotip
