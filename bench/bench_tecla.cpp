// Measures the whole keystroke path through the real main window (offscreen): key event,
// judgement, typed row, statistics. Prints the median and 99th percentile per key and the heap
// growth over the run. Also measures cutting a 1 MB line without spaces into segments.
#include "app/form1.h"
#include "practice/disposicion_lineas.h"
#include "ui/fuentes.h"
#include "ventana_banco.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace velotip;

namespace {

size_t Monton() {
    return mallinfo2().uordblks;
}

double Percentil(std::vector<qint64> v, double p) {
    std::sort(v.begin(), v.end());
    return double(v[size_t(p * double(v.size() - 1))]) / 1000.0;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AplicarSustitucionesFuentes();
    TVentanaBanco banco;
    TForm1 &f = banco.f;

    const int total = 10000;
    std::vector<qint64> tiempos;
    tiempos.reserve(total);
    size_t montonTras100 = 0;
    int leccion = 0;
    int errores = 0;
    QElapsedTimer reloj;
    for (int k = 0; k < total; ++k) {
        if (f.Estado.PosEnLinea == 0 || f.Estado.NLinea >= f.Estado.Lineas.size()) {
            f.Ordenes.CargarLeccion(leccion++ % 20); // real lesson text, never reaching the end
        }
        QChar c = f.Estado.LineaActual[f.Estado.PosEnLinea - 1];
        if (k % 37 == 36) { // now and then a wrong key
            c = c == u'x' ? u'y' : u'x';
            ++errores;
        }
        QKeyEvent pulsar(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        reloj.start();
        QApplication::sendEvent(&f, &pulsar);
        QApplication::sendEvent(&f, &soltar);
        QApplication::processEvents(); // repaint of the rows
        tiempos.push_back(reloj.nsecsElapsed());
        if (k == 99) montonTras100 = Monton();
    }
    const size_t montonFinal = Monton();
    std::printf("%-44s %10s\n", "medida", "valor");
    std::printf("%-44s %10.3f ms\n", "pulsación completa, mediana",
                Percentil(tiempos, 0.5) / 1000.0);
    std::printf("%-44s %10.3f ms\n", "pulsación completa, percentil 99",
                Percentil(tiempos, 0.99) / 1000.0);
    std::printf("%-44s %10d\n", "pulsaciones (con errores)", total);
    std::printf("%-44s %10d\n", "de ellas, errores", errores);
    std::printf("%-44s %10lld KiB\n", "montón tras 100 pulsaciones",
                (long long)(montonTras100 / 1024));
    std::printf("%-44s %10lld KiB\n", "montón al final", (long long)(montonFinal / 1024));

    // A 1 MB line without spaces in a proportional font, cut into segments end to end.
    QFont proporcional(QStringLiteral("Liberation Sans"));
    proporcional.setPixelSize(37);
    const QFontMetrics fm(proporcional);
    TCorteLinea corte{1200, true,
                      [&](QStringView t) { return fm.horizontalAdvance(t.toString()); }};
    const QString linea(1 << 20, u'm');
    QStringView resto(linea);
    int segmentos = 0;
    reloj.start();
    while (!resto.isEmpty()) {
        const int largo = LongitudSegmento(resto, corte);
        resto = resto.mid(std::max(largo, 1));
        ++segmentos;
    }
    const double ms = double(reloj.nsecsElapsed()) / 1e6;
    std::printf("%-44s %10.1f ms\n", "línea de 1 MB sin espacios, cortada entera", ms);
    std::printf("%-44s %10d\n", "segmentos", segmentos);
    std::printf("%-44s %10.3f ms\n", "por segmento", ms / segmentos);

    // A text file of 30 MB (Windows-1252) loaded as a lesson: reading, decoding, lines.
    const QString ruta = QDir::temp().filePath(QStringLiteral("velotip_grande.txt"));
    {
        QFile grande(ruta);
        grande.open(QIODevice::WriteOnly);
        const QByteArray linea =
            "El ni\xF1o escribe sin mirar el teclado, despacio y sin errores.\r\n";
        for (qint64 escrito = 0; escrito < 30 * 1024 * 1024; escrito += linea.size())
            grande.write(linea);
    }
    reloj.start();
    f.Ordenes.CargarArchivoTexto(ruta, false);
    std::printf("%-44s %10.1f ms\n", "archivo de 30 MB cargado como lección",
                double(reloj.nsecsElapsed()) / 1e6);
    std::printf("%-44s %10lld\n", "líneas", (long long)f.Estado.Lineas.size());
    QFile::remove(ruta);
    return 0;
}
