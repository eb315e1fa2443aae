#pragma once

// Texts that carry small tags: colour changes, bold, italic, underline and line breaks; how
// they are read, laid out and painted. The exam results window shows the typed text so, wrong
// characters in red.
//
// Tags are "<" tag-text ">", the tag text compared after ASCII upper-casing:
//   "<<>"            a literal "<" (the only way to show one)
//   "</>"            line break
//   "<B>" "</B>"     bold on / off;  "<I>" "</I>" italic;  "<U>" "</U>" underline
//   "<C:value>"      text colour: "$BBGGRR" in hexadecimal, or a colour name without its
//                    "cl" ("red", "Lime", "WindowText", ...)
// Anything else between "<" and ">" is dropped without a trace; a "<" with no ">" after it
// makes the rest of the text one tag.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QPaintDevice;
class QPainter;

namespace velotip {

// One step of a tagged text, in reading order.
struct TOrdenEtiqueta {
    enum TTipo { Texto, Salto, Negrita, Cursiva, Subrayado, Color };
    TTipo Tipo = Texto;
    QString Letras;       // Texto: the characters to draw
    bool Activar = false; // Negrita, Cursiva, Subrayado: on or off
    QColor ColorTexto;    // Color: the new text colour

    bool operator==(const TOrdenEtiqueta &otra) const = default;
};

// The steps of `texto`; ignored tags leave no step.
QList<TOrdenEtiqueta> AnalizarTextoEtiquetas(const QString &texto);

// What `texto` says, for a screen reader: its characters in order, a line break for each "</>"
// but a last one, the tags left out.
QString TextoSinEtiquetas(const QString &texto);

// The colour a colour tag names, given the value after "C:". "$" and hexadecimal digits give
// the colour with red in the lowest byte; anything else is looked up as "cl" + value among the
// colour names, regardless of case. The system colour names give the application palette's
// colour of that kind; "None" gives a fully transparent colour. No value when it is neither.
std::optional<QColor> ColorDeEtiqueta(const QString &valor);

// A piece of text as it is drawn: top-left corner, characters, colour and font.
struct TTrozoDibujado {
    QPoint Posicion;
    QString Letras;
    QColor ColorTexto;
    QFont Fuente;
};

// Lays `texto` out in `rect` starting from `fuente` in `color`: where each piece goes. Lines
// break at "</>" and where the next character would not fit, in the middle of a word too; a
// line is as high as "Wg" in the font in force when the line was started. Nothing is laid out
// once a line would start below the bottom edge. Widths are measured for `dispositivo` (the
// screen when null).
QList<TTrozoDibujado> DisponerTextoColores(const QString &texto, const QRect &rect,
                                           const QFont &fuente, const QColor &color,
                                           const QPaintDevice *dispositivo = nullptr);

// The room `texto` takes when nothing breaks its lines but its own "</>" tags: from (0, 0) to
// the right end of its widest line and the bottom of its last piece of text.
QSize TamanoTextoColores(const QString &texto, const QFont &fuente,
                         const QPaintDevice *dispositivo = nullptr);

// Paints `texto` into `rect`: first the background (unless transparent), then the pieces laid
// out by DisponerTextoColores, each on a box of the background colour when not transparent.
void DrawColoredText(QPainter &canvas, const QRect &rect, const QColor &fondo, const QString &texto,
                     bool transparente, const QFont &fuente, const QColor &colorFuente);

} // namespace velotip
