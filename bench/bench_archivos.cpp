// Strange files loaded as lessons through the real main window (offscreen): a 50 MB text,
// a 50 MB binary file and a 1 MB line without spaces. Prints how long each load takes, the
// memory it needs and, for the long line, how long a keystroke takes on it.
#include "app/form1.h"
#include "ui/fuentes.h"
#include "ventana_banco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velotip;

namespace {

// A figure of /proc/self/status, in KiB.
long long Memoria(const char *campo) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray nombre = QByteArray(campo) + ':';
    for (const QByteArray &linea : f.readAll().split('\n'))
        if (linea.startsWith(nombre))
            return linea.mid(nombre.size()).trimmed().split(' ')[0].toLongLong();
    return 0;
}

// Forgets the peak so far, so that the next peak belongs to what follows.
void ReiniciarPico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

void Fila(const char *medida, double valor, const char *unidad) {
    std::printf("%-44s %10.1f %s\n", medida, valor, unidad);
}

void Escribir(const QString &ruta, qint64 tamano, const QByteArray &trozo) {
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    for (qint64 escrito = 0; escrito < tamano; escrito += trozo.size())
        f.write(trozo);
}

// Loads a file and prints the time, the peak memory and the memory kept afterwards.
void Cargar(TForm1 &f, const QString &ruta, const char *que) {
    f.Ordenes.CargarLeccion(0); // a small text in practice before
    QApplication::processEvents();
    const long long antes = Memoria("VmRSS");
    ReiniciarPico();
    QElapsedTimer reloj;
    reloj.start();
    f.Ordenes.CargarArchivoTexto(ruta, false);
    const double ms = double(reloj.nsecsElapsed()) / 1e6;
    const long long pico = Memoria("VmHWM");
    QApplication::processEvents();
    std::printf("%s\n", que);
    Fila("  carga", ms, "ms");
    Fila("  memoria máxima durante la carga, de más", double(pico - antes) / 1024, "MiB");
    Fila("  memoria retenida tras la carga, de más", double(Memoria("VmRSS") - antes) / 1024,
         "MiB");
    std::printf("%-44s %10lld\n", "  líneas de práctica", (long long)f.Estado.Lineas.size());
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AplicarSustitucionesFuentes();
    TVentanaBanco banco;
    TForm1 &f = banco.f;

    QTemporaryDir dir;
    std::printf("%-44s %10s\n", "archivos extraños cargados como lección", "valor");

    const QString linea = dir.filePath(QStringLiteral("linea.txt"));
    Escribir(linea, 1 << 20, QByteArray(1024, 'm'));
    Cargar(f, linea, "línea de 1 MB sin espacios");
    std::vector<qint64> tiempos;
    QElapsedTimer reloj;
    for (int k = 0; k < 2000 && f.Estado.PosEnLinea > 0; ++k) {
        QKeyEvent pulsar(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
        reloj.start();
        QApplication::sendEvent(&f, &pulsar);
        QApplication::processEvents();
        tiempos.push_back(reloj.nsecsElapsed());
    }
    std::sort(tiempos.begin(), tiempos.end());
    Fila("  pulsación en esa línea, mediana", double(tiempos[tiempos.size() / 2]) / 1e6, "ms");
    Fila("  pulsación en esa línea, percentil 99", double(tiempos[tiempos.size() * 99 / 100]) / 1e6,
         "ms");
    std::printf("%-44s %10d\n", "  caracteres tecleados", f.Estado.PosEnLinea - 1);

    const qint64 cincuentaMB = 50LL * 1024 * 1024;
    const QString texto = dir.filePath(QStringLiteral("texto.txt"));
    Escribir(texto, cincuentaMB,
             "El ni\xC3\xB1o escribe sin mirar el teclado, despacio y sin errores.\r\n");
    Cargar(f, texto, "texto UTF-8 de 50 MB (se toman sus primeros 4 MB)");
    QFile::remove(texto);

    const QString binario = dir.filePath(QStringLiteral("datos.bin"));
    {
        QByteArray trozo(1 << 20, Qt::Uninitialized);
        QRandomGenerator azar(7);
        azar.fillRange(reinterpret_cast<quint32 *>(trozo.data()), trozo.size() / 4);
        Escribir(binario, cincuentaMB, trozo);
    }
    Cargar(f, binario, "archivo binario de 50 MB (rechazado)");
    QFile::remove(binario);
    return 0;
}
