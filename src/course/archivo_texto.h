#pragma once

#include <QByteArray>
#include <QString>

namespace velotip {

// Turns the bytes of a text file into text. A byte-order mark names the encoding (UTF-8,
// UTF-16 or UTF-32, either byte order) and is dropped, with any more marks right after it;
// without one the bytes are UTF-8 when they are valid UTF-8 and Windows-1252 otherwise, so
// files made on Linux and on Windows both show their accents.
// When `principio` is true the bytes are only the first part of a file: a character cut at
// their end is left out, and so is the line it belongs to when an earlier line ends.
QString DecodificarArchivoTexto(const QByteArray &bytes, bool principio = false);

// Whether decoded bytes are data rather than text: something other than NULs follows the
// first NUL (where a text ends), or more than one in 20 of the characters before it are
// control characters that no text file holds.
bool PareceBinario(QStringView texto);

// Most bytes of a text file taken for practice: already far more than anyone types in a
// sitting, and read and laid out in a blink.
inline constexpr qint64 kTopeArchivoTexto = 4 * 1024 * 1024;

// Reads a text file chosen by the user. On failure (the file cannot be read, or it is not a
// text) returns false and `error` receives a Spanish message that names the file. A file
// longer than kTopeArchivoTexto gives only its first lines, up to that size, and `aviso`
// receives a Spanish message that says so; otherwise `aviso` is emptied.
bool LeerArchivoTexto(const QString &ruta, QString *texto, QString *error,
                      QString *aviso = nullptr);

// The explanation file that may accompany a text: the same path with ".exp" in place of its
// extension (added when it has none).
QString RutaExplicacion(const QString &ruta);

// The file name of a path, without its folder.
QString NombreSinCarpeta(const QString &ruta);

} // namespace velotip
