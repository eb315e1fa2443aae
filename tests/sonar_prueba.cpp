// Plays key sounds through the sound server for the sound test:
//   sonar_prueba serie N INTERVALO_MS   N sounds, alternating pairs: ACIERTO ACIERTO FALLO FALLO
//   ... sonar_prueba corte RETRASO_MS       FALLO, then ACIERTO RETRASO_MS later sonar_prueba solo
//   FALLO alone
// Prints "listo" once both sounds are in the server's cache, or exits with 2 if they never are.
#include "practice/sonido.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

using velotip::TSonidos;

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    TSonidos &sonidos = TSonidos::Instancia();
    QElapsedTimer espera;
    espera.start();
    while (!sonidos.Listo() && espera.elapsed() < 8000)
        QThread::msleep(20);
    if (!sonidos.Listo()) {
        std::fprintf(stderr, "los sonidos no llegaron al servidor\n");
        return 2;
    }
    std::printf("listo\n");
    std::fflush(stdout);
    QThread::msleep(300);
    const QString modo = args.value(1);
    const QString acierto = QStringLiteral("ACIERTO"), fallo = QStringLiteral("FALLO");
    if (modo == QLatin1String("serie")) {
        const int n = args.value(2).toInt();
        const int intervalo = args.value(3).toInt();
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < n; ++i) {
            // Wait for the exact moment, so the spacing does not drift.
            while (reloj.elapsed() < qint64(i) * intervalo)
                QThread::usleep(200);
            sonidos.Sonar((i / 2) % 2 == 0 ? acierto : fallo);
        }
    } else if (modo == QLatin1String("corte")) {
        sonidos.Sonar(fallo);
        QThread::msleep(args.value(2).toInt());
        sonidos.Sonar(acierto);
    } else {
        sonidos.Sonar(fallo);
    }
    QThread::msleep(500);
    return 0;
}
