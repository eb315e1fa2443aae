#include "app/ajustes.h"
#include "app/form1.h"
#include "app/splash.h"
#include "app/traducciones.h"
#include "base/configuracion.h"
#include "ui/accesible.h"
#include "ui/fuentes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <memory>

#ifdef VELOTIP_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

int main(int argc, char *argv[]) {
#ifdef VELOTIP_FONTCONFIG
    // Reading the font configuration and its caches is the longest single step before the
    // first window; it runs while the connection to the display is being set up.
    std::thread configuracionFuentes([] { FcInit(); });
#endif
    // Every keystroke repaints the same few small areas of three windows. Through shared memory,
    // Qt waits for the X server to be done with an area before painting over it again: a round
    // trip per window per keystroke. Such small images travel faster on the connection itself.
    // Only this process is told so; what it starts (a browser, a mail program) is not.
    const bool sinMemoriaCompartida = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (sinMemoriaCompartida) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    if (sinMemoriaCompartida) qunsetenv("QT_XCB_NO_MITSHM");
#ifdef VELOTIP_FONTCONFIG
    configuracionFuentes.join();
#endif
    QApplication::setApplicationName(QStringLiteral("Velotip"));
    QApplication::setApplicationVersion(velotip::NumeroVersion());
    velotip::InstalarTraduccionesQt(app);
    velotip::AplicarSustitucionesFuentes();
    velotip::InstalarLecturaAccesible();

    // The splash is on screen before the windows are built, so the learner sees the program
    // at once; the windows (the main one with lesson 1 loaded first) are all ready long before
    // the bar has crossed its track and the main window is shown.
    std::unique_ptr<velotip::TForm1> form1;
    auto ajustes = velotip::TAjustes::PorDefecto();
    {
        velotip::TFSplash splash;
        splash.ConSonido = ajustes->ConSonido();
        splash.show();
        QElapsedTimer espera;
        espera.start();
        while (!(splash.windowHandle() && splash.windowHandle()->isExposed()) &&
               espera.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents(); // paints the exposed splash
        // The splash has no caption or task bar entry: the icon, drawn at several sizes for
        // the window manager, is only needed by the windows built from here on.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icono.svg")));
        form1 = std::make_unique<velotip::TForm1>(nullptr, std::move(ajustes));
        splash.exec();
    }
    form1->show();
    return app.exec();
}
