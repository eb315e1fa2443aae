#pragma once

// Whole files read and written the plain way: the old file a save must replace, and what the
// save left on disk. QtCore only, for rule tests and window tests alike.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace velotip::prueba {

// The bytes of the file, none when it cannot be read.
inline QByteArray Leer(const QString &ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool Escribir(const QString &ruta, const QByteArray &bytes) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace velotip::prueba
