#pragma once

// Small text helpers every subsystem uses: lines, blanks and file extensions.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace velotip {

// A line of a text without its line end, and the line end itself ("\r\n", "\r", "\n", or
// empty for a last line that has none).
struct TLineaConFin {
    QString texto;
    QString fin;
};

// Breaks a text into lines at every CR LF, lone CR or lone LF, keeping each line's end. A line
// end that closes the text does not start another (empty) line, so an empty text has no lines.
QList<TLineaConFin> PartirLineasConFin(QStringView texto);

// The same lines without their ends.
QStringList PartirLineas(QStringView texto);

// Blank characters: every control character and the space (code 32 and below).
inline bool EsBlanco(QChar c) {
    return c.unicode() <= 32;
}

// Spaces and tabs only, the blanks of an INI line.
inline bool EsEspacioOTab(QChar c) {
    return c == u' ' || c == u'\t';
}

// The text without the leading and trailing characters for which `blanco` holds.
QStringView Recortar(QStringView texto, bool (*blanco)(QChar) = EsBlanco);

// A path with its extension (the part after the last dot of the file name, dot included)
// replaced by `extension` (given with its dot, ".txt"); a name without a dot gets it added.
// Dots in folder names do not count.
QString CambiarExtension(const QString &ruta, const QString &extension);

} // namespace velotip
