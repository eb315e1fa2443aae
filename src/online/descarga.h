#pragma once

// Reading short texts from the program's web site, and opening its pages in the browser.

#include <QString>
#include <QUrl>

#include <functional>

namespace velotip {

// Web site address the program is built with (scheme and host, no trailing slash).
QString DireccionWebPrograma();

// How long one address may take, from the request to the last byte, before it is given up.
inline constexpr int kPlazoPorDireccion = 5000; // milliseconds

// Most bytes taken from one answer; the rest is not downloaded.
inline constexpr int kTopeCuerpo = 64 * 1024;

// Joins the web site address and a path that starts with "/" (a trailing "/" on the
// address is not doubled).
QString UnirDireccion(const QString &base, const QString &ruta);

// The text of an answer's body: each block of 1024 bytes up to its first NUL byte, decoded as
// Windows-1252.
QString TextoDeRespuesta(const QByteArray &cuerpo);

// Reads the document at `url` over HTTP(S) into `texto` and returns true when the server
// answered. Blocking: it runs its own event loop, so it is meant for worker threads.
// - The request carries the agent name "Velotip", always goes to the server (no cache) and
//   uses the system's proxy settings; redirects are followed but never from https to http.
// - The status is not looked at: an error page comes back as text like any other document.
// - The body becomes text with TextoDeRespuesta. At most kTopeCuerpo bytes are read.
// - When `plazoMs` runs out, or the thread is asked to stop, the reading ends and the text
//   read so far is kept. A server that cannot be reached gives false and an empty text.
bool DescargarTexto(const QString &url, QString &texto, int plazoMs = kPlazoPorDireccion);

} // namespace velotip
