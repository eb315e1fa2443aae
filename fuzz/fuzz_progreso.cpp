// Any bytes as the progress file. Reading never fails. Writing every user's values back leaves
// the sections and everybody's values as they were, and a second write-back leaves the file
// byte for byte as the first one did. Writing new values for a user reads back exactly, and
// leaves the other users' values alone.
#include "comprobar.h"
#include "users/archivo_progreso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

using namespace velotip;
using velotip::fuzz::Exigir;

namespace {

// Bounds that keep one run quick on a file with thousands of sections.
constexpr qsizetype kMaxLeidos = 32;
constexpr qsizetype kMaxEscritos = 8;

bool MismosValores(const TDatosUsuario &a, const TDatosUsuario &b) {
    return a.NLeccion == b.NLeccion && a.NAciertos == b.NAciertos && a.NErrores == b.NErrores &&
           a.NSegundos == b.NSegundos && a.NLinea == b.NLinea && a.PosEnLinea == b.PosEnLinea &&
           a.NCurso == b.NCurso;
}

QByteArray Contenido(const QString &ruta) {
    QFile f(ruta);
    Exigir(f.open(QIODevice::ReadOnly), "el archivo escrito se puede abrir");
    return f.readAll();
}

// One name per user: the first section of each name counts, letter case aside.
QStringList NombresDistintos(const QStringList &secciones) {
    QStringList nombres;
    for (const QString &s : secciones) {
        if (nombres.size() == kMaxLeidos) break;
        bool visto = false;
        for (const QString &n : std::as_const(nombres))
            visto = visto || MismoNombreIni(n, s);
        if (!visto) nombres.append(s);
    }
    return nombres;
}

void EscribirTodos(const TArchivoProgreso &archivo, const QList<TDatosUsuario> &usuarios) {
    qsizetype escritos = 0;
    for (const TDatosUsuario &d : usuarios) {
        if (escritos == kMaxEscritos) break;
        if (!ProblemaNombreUsuario(d.Nombre).isEmpty()) continue;
        QString error;
        Exigir(archivo.Escribir(d, &error), "un usuario del archivo se puede volver a escribir");
        ++escritos;
    }
}

void ComprobarValores(const TArchivoProgreso &archivo, const QList<TDatosUsuario> &usuarios,
                      const char *promesa) {
    for (const TDatosUsuario &d : usuarios)
        Exigir(MismosValores(archivo.Leer(d.Nombre), d), promesa);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo) {
    // Every save is synced to disk: in memory (tmpfs) that costs nothing.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/fuzz_progreso-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_progreso-XXXXXX"));
    const QString ruta = dir.filePath(QStringLiteral("UsuariosVelotip.ini"));
    {
        QFile f(ruta);
        Exigir(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "se puede preparar el archivo");
        f.write(fuzz::Bytes(datos, largo));
    }
    const TArchivoProgreso archivo(ruta);
    const QStringList secciones = archivo.Secciones();
    QList<TDatosUsuario> usuarios;
    for (const QString &n : NombresDistintos(secciones))
        usuarios.append(archivo.Leer(n));

    // Parse, write back, parse again: the same values.
    EscribirTodos(archivo, usuarios);
    Exigir(archivo.Secciones() == secciones, "volver a escribir no cambia las secciones");
    ComprobarValores(archivo, usuarios, "volver a escribir no cambia ningún valor");
    const QByteArray primera = Contenido(ruta);
    EscribirTodos(archivo, usuarios);
    Exigir(Contenido(ruta) == primera, "la segunda escritura deja el archivo como la primera");

    // New values for the first user that can be written (named in capitals when that is still
    // the same name), or for a new user.
    TDatosUsuario nuevo;
    nuevo.Nombre = QStringLiteral("Prueba");
    qsizetype cambiado = -1;
    for (qsizetype i = 0; i < usuarios.size() && cambiado < 0; ++i) {
        const QString &nombre = usuarios[i].Nombre;
        if (!ProblemaNombreUsuario(nombre).isEmpty()) continue;
        const QString mayusculas = nombre.toUpper();
        const bool mismo =
            MismoNombreIni(mayusculas, nombre) && ProblemaNombreUsuario(mayusculas).isEmpty();
        nuevo.Nombre = mismo ? mayusculas : nombre;
        cambiado = i;
    }
    nuevo.NLeccion = std::numeric_limits<qint32>::min();
    nuevo.NAciertos = -1;
    nuevo.NErrores = std::numeric_limits<qint32>::max();
    nuevo.NSegundos = qint32(largo);
    nuevo.NLinea = 0;
    nuevo.PosEnLinea = 0x7fffffff;
    nuevo.NCurso = 2;
    QString error;
    Exigir(archivo.Escribir(nuevo, &error), "un nombre válido se puede escribir");
    Exigir(MismosValores(archivo.Leer(nuevo.Nombre), nuevo), "lo escrito se lee tal cual");
    const bool existia = std::any_of(secciones.begin(), secciones.end(), [&](const QString &s) {
        return MismoNombreIni(s, nuevo.Nombre);
    });
    Exigir(archivo.Secciones() == (existia ? secciones : secciones + QStringList{nuevo.Nombre}),
           "escribir un usuario solo añade su sección, y solo si no estaba");
    QList<TDatosUsuario> otros = usuarios;
    if (cambiado >= 0) otros.removeAt(cambiado);
    ComprobarValores(archivo, otros, "escribir un usuario no cambia a los demás");
    return 0;
}
