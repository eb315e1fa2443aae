// The progress window with many attempts: how long it takes to read them and to draw them.
//
//   bench_progreso                     2,000 attempts in a temporary folder: prints the times
//   bench_progreso --mostrar DIR [N]   fills DIR with N attempts (60 by default) if it holds none
//                                      and shows the window, to look at it
//   bench_progreso --escribir DIR      writes attempts into DIR until killed, printing
//                                      "guardado ID" after each one is in (for matar_historial.py)
#include "history/base_historial.h"
#include "history/ventana_progreso.h"
#include "ui/fuentes.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace velotip;

namespace {

// Llenar picks among these five with bounded(5), so the bound has to follow the list's length;
// --escribir types the second and the keystroke timing types the first and fourth.
const QString kFrases[] = {
    QStringLiteral("el pequeño niño comió una piña en la montaña"),
    QStringLiteral("las 5 casas de la calle 25 tienen 55 ventanas"),
    QStringLiteral("kilo, kiwi y karaoke son palabras con k"),
    QStringLiteral("¿cuándo llegará el tren de las 15:45?"),
    QStringLiteral("José y María leyeron un libro sobre árboles"),
};

// Spreads `n` attempts over the past months, getting faster and more accurate; "5", "ñ" and
// "k" are missed more often than the rest.
void Llenar(TBaseHistorial &base, int n, const QString &usuario) {
    // A fixed seed makes every run save the same attempts, so times from different runs compare.
    QRandomGenerator azar(20261213);
    const QDateTime desde = QDateTime::currentDateTime().addDays(-90);
    for (int k = 0; k < n; ++k) {
        // Progress runs from 0 on the first attempt to 1 on the last; max(1, n - 1) keeps n = 1
        // from dividing by zero. With n = 60, k = 59 gives 1.0.
        const double avance = double(k) / std::max(1, n - 1);
        // Lessons climb from 1 to 20: with n = 60, k = 59 gives 1 + 1180 / 60 = 20.
        const int leccion = 1 + k * 20 / std::max(1, n);
        TTextoPracticado texto{TTipoTexto::Leccion, 0, leccion,
                               QStringLiteral("Lección %1").arg(leccion)};
        // Attempts 4, 13, 22 and so on are games, which are closed at 423 with CerrarJuego.
        if (k % 9 == 4) texto = {TTipoTexto::Juego, 0, 0, QStringLiteral("Lluvia de letras")};
        // Starts spread over 89 days from 90 days ago, plus up to an hour of jitter, so the last
        // one falls about a day before now.
        const QDateTime inicio = desde.addSecs(qint64(avance * 89 * 86400) + azar.bounded(3600));
        TRegistroIntento r;
        r.Empezar(texto, usuario, inicio);
        const QString frase = kFrases[azar.bounded(5)].repeated(2);
        qint32 aciertos = 0, errores = 0;
        for (QChar c : frase) {
            const int riesgo = QStringLiteral("5ñk").contains(c) ? 30 : 4;
            // Miss chance in percent is riesgo × (1.2 − progress), truncated: "ñ" goes from 36 at
            // first to 6 at the end, while other keys go from int(4.8) = 4 to int(0.8) = 0, so
            // late attempts miss only "5", "ñ" and "k".
            if (int(azar.bounded(100)) < int(riesgo * (1.2 - avance))) {
                // A miss records a random lowercase letter, and the right key is still recorded at
                // 415, so every character ends as one hit.
                r.Tecla(c, QChar(u'a' + azar.bounded(26)), false, 150 + azar.bounded(300));
                ++errores;
            }
            // Hit times fall with progress: 120 to 519 ms on the first attempt, 20 to 419 ms on
            // the last.
            r.Tecla(c, c, true, 120 + azar.bounded(400) - int(avance * 100));
            ++aciertos;
        }
        // Speed rises from 90–129 to 200–239 keystrokes a minute; seconds follow as hits × 60 /
        // speed, at least 1.
        const int ppm = int(90 + avance * 110 + azar.bounded(40));
        TEstadoPractica e;
        e.NAciertos = aciertos;
        e.NErrores = errores;
        e.NSegundos = std::max(1, aciertos * 60 / ppm);
        TIntento i = texto.Tipo == TTipoTexto::Juego
                         ? r.CerrarJuego(aciertos * 10, aciertos, errores, e.NSegundos,
                                         inicio.addSecs(e.NSegundos))
                         : r.Cerrar(e, k % 7 != 3, inicio.addSecs(e.NSegundos));
        base.Guardar(i, r);
    }
}

double Mediana(QList<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    AplicarSustitucionesFuentes();
    const QStringList args = app.arguments();

    // The loop has no end of its own; it exits with 1 only when Guardar returns 0, and flushes
    // each id at once so the script watching stdout sees it as soon as it is saved.
    if (args.value(1) == QLatin1String("--escribir")) {
        TBaseHistorial base(args.value(2));
        for (;;) {
            TRegistroIntento r;
            r.Empezar({TTipoTexto::Leccion, 0, 3, QStringLiteral("Lección 3")}, QString());
            for (QChar c : kFrases[1])
                r.Tecla(c, c, true, 100);
            TEstadoPractica e;
            e.NAciertos = int(kFrases[1].size());
            e.NSegundos = 10;
            const qint64 id = base.Guardar(r.Cerrar(e, true), r);
            if (id == 0) return 1;
            std::printf("guardado %lld\n", static_cast<long long>(id));
            std::fflush(stdout);
            // A learner ends attempts seconds apart; a short rest lets another writer in.
            QThread::msleep(2);
        }
    }

    if (args.value(1) == QLatin1String("--mostrar")) {
        TBaseHistorial base(args.value(2));
        const QString usuario = QStringLiteral("Lucía");
        // Fills only a folder with no attempts for this user, so reopening keeps what is there; a
        // count that is not a number gives 0 and Llenar saves nothing.
        if (base.Intentos(usuario).isEmpty())
            Llenar(base, args.value(3, QStringLiteral("60")).toInt(), usuario);
        TFProgreso v(base, usuario,
                     TTextoPracticado{TTipoTexto::Leccion, 0, 4, QStringLiteral("Lección 4")});
        v.ComboAlcance->setCurrentIndex(0);
        v.exec();
        return 0;
    }

    {
        // What the practice adds to each keystroke: one call to the recorder.
        TRegistroIntento r;
        // Every 50th pass records all keys as misses typed as "x"; the figure divides the total
        // time by all keystrokes recorded.
        r.Empezar({TTipoTexto::Leccion, 0, 1, QString()}, QString());
        const QString texto = kFrases[0] + kFrases[3];
        const int vueltas = 200000;
        QElapsedTimer t;
        t.start();
        for (int v = 0; v < vueltas; ++v)
            for (QChar c : texto)
                r.Tecla(c, v % 50 == 0 ? QChar(u'x') : c, v % 50 != 0, 150);
        std::printf("registrar una pulsación: %.1f ns\n",
                    double(t.nsecsElapsed()) / (double(vueltas) * texto.size()));
    }

    QTemporaryDir dir;
    TBaseHistorial base(dir.path());
    const int n = 2000;
    QElapsedTimer reloj;
    reloj.start();
    // The time per attempt includes building it with Llenar, not only Guardar.
    Llenar(base, n, QStringLiteral("Lucía"));
    std::printf("%d intentos guardados: %.1f ms por intento\n", n, double(reloj.elapsed()) / n);

    QList<double> abrir, dibujar;
    // Seven rounds give the medians; each builds a new window, so reading the history and choosing
    // the scope both count in the opening time.
    for (int vuelta = 0; vuelta < 7; ++vuelta) {
        reloj.restart();
        TFProgreso v(base, QStringLiteral("Lucía"), std::nullopt);
        v.ComboAlcance->setCurrentIndex(v.ComboAlcance->count() - 1); // every attempt
        abrir.append(double(reloj.nsecsElapsed()) / 1e6);
        // A fixed size makes every round draw the same area.
        v.resize(760, 820);
        reloj.restart();
        const QPixmap imagen = v.grab();
        dibujar.append(double(reloj.nsecsElapsed()) / 1e6);
        // Only the first round also times each of the three parts drawn on its own, after the
        // whole window was drawn.
        if (vuelta == 0) {
            for (QWidget *w : {static_cast<QWidget *>(v.Grafico), static_cast<QWidget *>(v.Mapa),
                               static_cast<QWidget *>(v.TablaIntentos)}) {
                reloj.restart();
                w->grab();
                std::printf("  %s: %.1f ms\n", w->metaObject()->className(),
                            double(reloj.nsecsElapsed()) / 1e6);
            }
        }
        if (vuelta == 0)
            std::printf("puntos en el gráfico: %d, filas en la tabla: %d\n", v.Grafico->NumPuntos(),
                        v.Modelo->rowCount());
    }
    std::printf(
        "ventana de progreso con %d intentos: leer %.1f ms, dibujar %.1f ms (mediana de %lld)\n", n,
        Mediana(abrir), Mediana(dibujar), static_cast<long long>(abrir.size()));
    return 0;
}
