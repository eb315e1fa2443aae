#include "archivo_texto.h"

#include "texto_1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace velotip {

QString DecodificarArchivoTexto(const QByteArray &bytes) {
    QByteArrayView datos(bytes);
    // Every byte-order mark at the start goes, not just the first: one left behind would be an
    // invisible character at the head of the first line that nobody can type.
    while (datos.startsWith("\xEF\xBB\xBF"))
        datos = datos.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString texto = utf8.decode(datos);
    if (!utf8.hasError()) return texto;
    return DecodificarWindows1252(bytes);
}

bool LeerArchivoTexto(const QString &ruta, QString *texto, QString *error) {
    const QFileInfo info(ruta);
    QFile f(ruta);
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("No se puede abrir el archivo:\r\n") + ruta +
                     QStringLiteral("\r\n\r\n") +
                     (info.isDir()     ? QStringLiteral("Es una carpeta, no un archivo de texto.")
                      : !info.exists() ? QStringLiteral("El archivo no existe.")
                                       : f.errorString());
        return false;
    }
    *texto = DecodificarArchivoTexto(f.readAll());
    return true;
}

QString RutaExplicacion(const QString &ruta) {
    const qsizetype barra = ruta.lastIndexOf(u'/');
    const qsizetype punto = ruta.lastIndexOf(u'.');
    if (punto > barra) return ruta.left(punto) + QStringLiteral(".exp");
    return ruta + QStringLiteral(".exp");
}

QString NombreSinCarpeta(const QString &ruta) {
    return QFileInfo(ruta).fileName();
}

} // namespace velotip
