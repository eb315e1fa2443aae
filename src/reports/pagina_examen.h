#pragma once

// The exam results as a web page: the typed record turned into HTML, the page around it, its
// Windows-1252 bytes, and how it is written to disk.

#include <QByteArray>
#include <QString>

namespace velotip {

// The typed-text record as HTML. The record's own tags keep their meaning: "</>" becomes
// "<BR>", "<C:red>" and "<C:lime>" become a red or lime FONT element closing the one before,
// "<<>" (a typed "<") becomes "&lt;". Every other character is something the learner typed
// and is written so that it reads as itself: "&", "<" and ">" are escaped.
QString EscritoEnHtml(const QString &escrito);

// The whole results page for the site address `web`, the three score texts and the typed
// record.
QString PaginaResultadosExamen(const QString &web, const QString &ppm, const QString &errores,
                               const QString &nota, const QString &escrito);

// The page in Windows-1252. A character the code page lacks is written as a numeric
// character reference ("&#337;"), so it still reads right in a browser.
QByteArray CodificarPagina(const QString &pagina);

// The name the page is saved under: the extension (from the last dot after the last '/')
// replaced by ".htm", or ".htm" added when there is none.
QString NombreArchivoHtm(const QString &nombre);

// Writes `bytes` to `nombre` as they are, replacing any earlier content. A read-only file is
// made writable for the write and gets its permissions back afterwards. On failure `error`
// (when given) receives a Spanish message naming the file.
bool EscribirArchivo(const QByteArray &bytes, const QString &nombre, QString *error = nullptr);

} // namespace velotip
