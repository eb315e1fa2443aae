// How long a weak-key lesson takes to build: reading the word source once (course texts and
// the system's Spanish dictionary when it is installed), then many lessons from a record,
// for an early lesson and for the last one of each pack. Prints the medians.
//
//   bench_debiles                   the times
//   bench_debiles PACK LESSON       prints one lesson built from a made-up record, to read it
#include "course/curso.h"
#include "history/teclas_debiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace velotip;

namespace {

// A record of 3,000 keystrokes over the keys of the lesson, some keys missed more.
QHash<QChar, TResumenTecla> Registro(const TConjuntoTeclas &teclas, QRandomGenerator &azar) {
    QHash<QChar, TResumenTecla> r;
    const QString c = teclas.Caracteres();
    for (QChar k : c) {
        TResumenTecla t;
        t.Tecla = k;
        t.Cifras.Aciertos = 3000 / int(c.size());
        t.Cifras.Fallos = int(azar.bounded(t.Cifras.Aciertos / 4 + 1));
        t.Cifras.AciertosMedidos = t.Cifras.Aciertos;
        t.Cifras.MsAciertos = qint64(150 + azar.bounded(200)) * t.Cifras.Aciertos;
        r.insert(k, t);
    }
    return r;
}

double Mediana(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QElapsedTimer reloj;
    reloj.start();
    const TFuentePalabras fuente;
    const double carga = reloj.nsecsElapsed() / 1e6;
    std::printf("Weak-key lessons\n");
    std::printf(
        "  word source read once: %.1f ms, %lld words (%lld from the course), dictionary: %s\n",
        carga, (long long)fuente.Palabras().size(), (long long)fuente.PalabrasCurso(),
        fuente.Diccionario().isEmpty() ? "none" : qPrintable(fuente.Diccionario()));
    QRandomGenerator azar(1);
    if (argc == 3) {
        const int pack = std::atoi(argv[1]), leccion = std::atoi(argv[2]);
        const auto registro = Registro(TeclasEnsenadas(pack, leccion), azar);
        const TLeccionDebiles l = GenerarLeccionDebiles(registro, fuente, pack, leccion, 70, azar);
        std::printf(
            "%s\n\n%s\n", qPrintable(l.Suficientes ? l.Explicacion : l.Mensaje),
            qPrintable(QString(l.Texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
        return 0;
    }
    double peor = 0;
    for (int pack = 0; pack < NumPacks; ++pack)
        for (int leccion : {1, 20}) {
            const auto registro = Registro(TeclasEnsenadas(pack, leccion), azar);
            QList<double> tiempos;
            for (int i = 0; i < 201; ++i) {
                reloj.restart();
                const TLeccionDebiles l =
                    GenerarLeccionDebiles(registro, fuente, pack, leccion, 70, azar);
                tiempos.append(reloj.nsecsElapsed() / 1e6);
                if (!l.Suficientes) return 1;
            }
            const double m = Mediana(tiempos);
            peor = std::max(peor, m);
            std::printf("  pack %d, lesson %2d: median %.2f ms a lesson (201 lessons)\n", pack,
                        leccion, m);
        }
    std::printf("  slowest median %.2f ms (limit 50 ms): %s\n", peor,
                peor < 50 ? "ok" : "TOO SLOW");
    return peor < 50 ? 0 : 2;
}
