#pragma once

#include <QByteArray>
#include <QString>

namespace velotip {

// Turns the bytes of a text file into text: UTF-8 when they are valid UTF-8 (the byte-order
// marks at the start are dropped), Windows-1252 otherwise, so files made on Linux and on Windows both show
// their accents.
QString DecodificarArchivoTexto(const QByteArray &bytes);

// Reads a text file chosen by the user. On failure returns false and `error` receives a
// Spanish message that names the file.
bool LeerArchivoTexto(const QString &ruta, QString *texto, QString *error);

// The explanation file that may accompany a text: the same path with ".exp" in place of its
// extension (added when it has none).
QString RutaExplicacion(const QString &ruta);

// The file name of a path, without its folder.
QString NombreSinCarpeta(const QString &ruta);

} // namespace velotip
