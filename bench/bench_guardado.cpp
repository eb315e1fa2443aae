// Saves a user's progress over and over through the real progress file code, so that
// bench/matar_guardado.py can kill it at random moments and check what is left.
//
//   bench_guardado preparar  RUTA   writes a class of users, the one under test with values A
//   bench_guardado guardar   RUTA   saves into that user the values it does not hold, then
//                                   the others, and so on until killed; prints the letter of
//                                   each save as it begins
//   bench_guardado comprobar RUTA   exit 0 and prints A or B when the file holds all of A or
//                                   all of B for that user and every other user as prepared;
//                                   else exit 1 and says why
#include "users/archivo_progreso.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace velotip;

namespace {

constexpr int kUsuarios = 40; // a class of learners
constexpr int kProbado = 21;  // the one whose progress is saved, near the middle of the file

QString NombreUsuario(int i) {
    static const QStringList nombres = {QStringLiteral("María"),  QStringLiteral("Íñigo"),
                                        QStringLiteral("Begoña"), QStringLiteral("Joaquín"),
                                        QStringLiteral("Lucía"),  QStringLiteral("José Ángel"),
                                        QStringLiteral("Nuria"),  QStringLiteral("Óscar")};
    return nombres[i % nombres.size()] + QStringLiteral(" %1").arg(i + 1);
}

// Every field differs between A and B, so a save cut half-way shows as a mix.
TDatosUsuario Valores(int usuario, char cual) {
    TDatosUsuario d;
    d.Nombre = NombreUsuario(usuario);
    const int base = cual == 'A' ? 1000 : cual == 'B' ? 2000 : 100 * usuario;
    d.NLeccion = cual == 'A' ? 4 : cual == 'B' ? 17 : 1 + usuario % 20;
    d.NAciertos = base + 1;
    d.NErrores = base + 2;
    d.NSegundos = base + 3;
    d.NLinea = cual == 'A' ? 6 : cual == 'B' ? 12 : 1 + usuario % 9;
    d.PosEnLinea = cual == 'A' ? 14 : cual == 'B' ? 3 : 1 + usuario % 30;
    d.NCurso = cual == 'A' ? 1 : cual == 'B' ? 3 : usuario % 4;
    return d;
}

QList<qint32> Campos(const TDatosUsuario &d) {
    return {d.NLeccion, d.NLinea, d.NAciertos, d.NErrores, d.NSegundos, d.PosEnLinea, d.NCurso};
}

int Preparar(const QString &ruta) {
    QFile::remove(ruta);
    QFile cabecera(ruta);
    if (!cabecera.open(QIODevice::WriteOnly)) return 2;
    cabecera.write("; Avance de la clase\r\n\r\n");
    cabecera.close();
    TArchivoProgreso archivo(ruta);
    for (int i = 0; i < kUsuarios; ++i) {
        QString error;
        if (!archivo.Escribir(Valores(i, i == kProbado ? 'A' : 'x'), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    }
    return 0;
}

[[noreturn]] void Guardar(const QString &ruta) {
    TArchivoProgreso archivo(ruta);
    const TDatosUsuario a = Valores(kProbado, 'A'), b = Valores(kProbado, 'B');
    // Every save changes the file.
    const bool tieneA = archivo.Leer(a.Nombre).NAciertos == a.NAciertos;
    std::printf("guardando\n");
    std::fflush(stdout);
    for (unsigned long n = 0;; ++n) {
        const bool conA = (n % 2 == 0) != tieneA;
        std::printf("%c\n", conA ? 'A' : 'B');
        std::fflush(stdout);
        QString error;
        if (!archivo.Escribir(conA ? a : b, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(2);
        }
    }
}

int Comprobar(const QString &ruta) {
    QFile f(ruta);
    if (!f.exists()) {
        std::printf("el archivo no existe\n");
        return 1;
    }
    if (f.size() == 0) {
        std::printf("el archivo está vacío\n");
        return 1;
    }
    TArchivoProgreso archivo(ruta);
    QStringList esperadas;
    for (int i = 0; i < kUsuarios; ++i)
        esperadas << NombreUsuario(i);
    const QStringList secciones = archivo.Secciones();
    if (secciones != esperadas) {
        std::printf("secciones distintas: %lld en lugar de %d\n", (long long)secciones.size(),
                    kUsuarios);
        return 1;
    }
    for (int i = 0; i < kUsuarios; ++i) {
        const QList<qint32> leidos = Campos(archivo.Leer(NombreUsuario(i)));
        if (i != kProbado) {
            if (leidos != Campos(Valores(i, 'x'))) {
                std::printf("el usuario %d ha cambiado\n", i + 1);
                return 1;
            }
            continue;
        }
        if (leidos != Campos(Valores(i, 'A')) && leidos != Campos(Valores(i, 'B'))) {
            QStringList t;
            for (qint32 v : leidos)
                t << QString::number(v);
            std::printf("mezcla de valores: %s\n", qPrintable(t.join(u' ')));
            return 1;
        }
    }
    std::printf("%s\n",
                Campos(archivo.Leer(NombreUsuario(kProbado))) == Campos(Valores(kProbado, 'A'))
                    ? "A"
                    : "B");
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: %s preparar|guardar|comprobar RUTA\n", argv[0]);
        return 2;
    }
    const QString &modo = args[1], &ruta = args[2];
    if (modo == QLatin1String("preparar")) return Preparar(ruta);
    if (modo == QLatin1String("guardar")) Guardar(ruta);
    if (modo == QLatin1String("comprobar")) return Comprobar(ruta);
    std::fprintf(stderr, "modo desconocido: %s\n", argv[1]);
    return 2;
}
