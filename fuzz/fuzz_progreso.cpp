// Any bytes as the progress file: reading never fails, and a save keeps what it wrote readable
// and every other section in place.
#include "archivo_progreso.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace velotip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo) {
    static QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("UsuariosVelotip.ini"));
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(reinterpret_cast<const char *>(datos), qint64(largo));
    }
    TArchivoProgreso archivo(ruta);
    const QStringList antes = archivo.Secciones();
    for (const QString &s : antes)
        archivo.Leer(s);
    TDatosUsuario d;
    d.Nombre = QStringLiteral("Prueba");
    d.NLeccion = 7;
    d.NAciertos = -3;
    d.NLinea = 12;
    d.PosEnLinea = 0x7fffffff;
    d.NCurso = 2;
    QString error;
    if (!archivo.Escribir(d, &error)) return 0;
    const TDatosUsuario leido = archivo.Leer(d.Nombre);
    // The first section of that name holds what was written, unless an earlier line that looks
    // like a key of the same name sits in it (then that line was the one replaced).
    if (leido.NCurso != 2 || leido.PosEnLinea != 0x7fffffff || leido.NAciertos != -3) std::abort();
    QStringList despues = archivo.Secciones();
    if (despues.size() < antes.size() || despues.mid(0, antes.size()) != antes) std::abort();
    return 0;
}
