// What each window the main window may build costs in memory while it is never shown:
// the heap in use and the resident size after building it, one window after another on top of
// a shown main-like window, and how long its first opening takes (building it, then showing
// it painted). Prints one line per window.

#include "app/acerca.h"
#include "app/consejos.h"
#include "course/curso.h"
#include "games/juego_agua.h"
#include "games/letra_escurridiza.h"
#include "games/letra_navegante.h"
#include "guides/manos.h"
#include "guides/teclado.h"
#include "online/actualizar.h"
#include "reports/resultados.h"
#include "reports/resultados_examen.h"
#include "reports/ver_examen.h"
#include "ui/fuentes.h"
#include "users/usuarios.h"
#include "ventana_banco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <functional>
#include <malloc.h>

namespace {

long ResidenteKB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &linea : f.readAll().split('\n'))
        if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long MontonKB() {
    return long(mallinfo2().uordblks / 1024);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    velotip::AplicarSustitucionesFuentes();
    QWidget principal;
    principal.resize(800, 500);
    auto *etiqueta = new QLabel(QStringLiteral("Velotip"), &principal);
    etiqueta->move(10, 10);
    principal.show();
    if (!QTest::qWaitForWindowExposed(&principal)) return 1;
    Asentar();

    using namespace velotip;
    const std::pair<const char *, std::function<QWidget *(QWidget *)>> ventanas[] = {
        {"TFResultados", [](QWidget *p) { return new TFResultados(p); }},
        {"TFJuegoAgua", [](QWidget *p) { return new TFJuegoAgua(TextosCurso().value(160), p); }},
        {"TFLetraEscurridiza", [](QWidget *p) { return new TFLetraEscurridiza(p); }},
        {"TFLetraNavegante", [](QWidget *p) { return new TFLetraNavegante(p); }},
        {"TFTeclado", [](QWidget *p) { return new TFTeclado(p); }},
        {"TfManos", [](QWidget *p) { return new TfManos(p); }},
        {"TFUsuarios", [](QWidget *p) { return new TFUsuarios(p); }},
        {"TFVerExamen", [](QWidget *p) { return new TFVerExamen(p); }},
        {"TFResultadosExamen", [](QWidget *p) { return new TFResultadosExamen(p); }},
        {"TFAcercahttp", [](QWidget *p) { return new TFAcercahttp(p); }},
        {"TFActualizar", [](QWidget *p) { return new TFActualizar(p); }},
        {"TFConsejos", [](QWidget *p) { return new TFConsejos(p); }},
    };
    std::printf("%-20s %10s %10s %14s\n", "window", "heap KB", "RSS KB", "first open ms");
    long monton = MontonKB(), residente = ResidenteKB();
    long montonTotal = 0, residenteTotal = 0;
    for (const auto &[nombre, crear] : ventanas) {
        QElapsedTimer reloj;
        reloj.start();
        QWidget *ventana = crear(&principal);
        Asentar();
        const qint64 construida = reloj.nsecsElapsed();
        const long m = MontonKB(), r = ResidenteKB();
        montonTotal += m - monton;
        residenteTotal += r - residente;
        // What the learner waits the first time: building it, then showing it painted.
        reloj.restart();
        ventana->show();
        if (!QTest::qWaitForWindowExposed(ventana)) return 1;
        Asentar();
        const qint64 mostrada = reloj.nsecsElapsed();
        ventana->hide();
        Asentar();
        std::printf("%-20s %10ld %10ld %14.1f\n", nombre, m - monton, r - residente,
                    double(construida + mostrada) / 1e6);
        // What showing left behind is not the next window's.
        monton = MontonKB();
        residente = ResidenteKB();
    }
    std::printf("%-20s %10ld %10ld\n", "all", montonTotal, residenteTotal);
    return 0;
}
