#include "base/escritura.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace velotip {

namespace {

// A write that stops part of the way (a disk that fills up) returns what it wrote and tells no
// reason; writing the rest again fails at once and gives the system's reason.
bool EscribirTodo(QSaveFile &archivo, const QByteArray &bytes) {
    qint64 hechos = 0;
    while (hechos < bytes.size()) {
        const qint64 n = archivo.write(bytes.constData() + hechos, bytes.size() - hechos);
        if (n <= 0) return false;
        hechos += n;
    }
    return true;
}

TResultadoEscritura Escribir(const QString &ruta, const QByteArray &bytes, bool enSitio) {
    QSaveFile archivo(ruta);
    archivo.setDirectWriteFallback(enSitio);
    // Unbuffered, so that a short write (a full disk) is seen here and nothing is committed.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {FalloEscritura::Apertura, archivo.errorString()};
    // Not committed on a short write: the temporary file is thrown away.
    if (!EscribirTodo(archivo, bytes) || !archivo.commit())
        return {FalloEscritura::Escritura, archivo.errorString()};
    return {};
}

} // namespace

QString MotivoFalloEscritura(const TResultadoEscritura &resultado) {
    switch (resultado.fallo) {
    case FalloEscritura::Ninguno:
        return {};
    case FalloEscritura::Carpeta:
    case FalloEscritura::Apertura:
        return QStringLiteral("No se pudo crear el archivo (") + resultado.motivo +
               QStringLiteral(").");
    case FalloEscritura::Escritura:
        break;
    }
    return QStringLiteral("No se pudo escribir en el archivo (") + resultado.motivo +
           QStringLiteral(").");
}

TResultadoEscritura EscribirArchivoEntero(const QString &ruta, const QByteArray &bytes,
                                          TPoliticaEscritura politica) {
    const QFileInfo info(ruta);
    if (politica.crearCarpeta && !QDir().mkpath(info.absolutePath()))
        return {FalloEscritura::Carpeta, QString()};
    if (!politica.sobrescribirSoloLectura)
        return Escribir(ruta, bytes, politica.enSitioSiHaceFalta);

    // A read-only file is opened up for the write (the new file takes its permissions) and
    // made read-only again afterwards, replaced or not. Only the owner, group and other bits
    // are noted: the "user" bits say what the current user may do (root may write anything)
    // and setting them would set the owner's bits.
    const bool existia = info.exists() && info.isFile();
    const QFile::Permissions antes =
        existia ? info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)
                : QFile::Permissions();
    const bool abrir = existia && !(antes & QFile::WriteOwner);
    if (abrir) QFile::setPermissions(ruta, antes | QFile::WriteOwner);
    const TResultadoEscritura resultado = Escribir(ruta, bytes, politica.enSitioSiHaceFalta);
    if (abrir) QFile::setPermissions(ruta, antes);
    return resultado;
}

} // namespace velotip
