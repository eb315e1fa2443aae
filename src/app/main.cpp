#include "accesible.h"
#include "form1.h"
#include "fuentes.h"
#include "splash.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velotip"));
    QApplication::setApplicationVersion(QStringLiteral("6.6.3.1"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icono.svg")));
    velotip::AplicarSustitucionesFuentes();
    velotip::InstalarLecturaAccesible();

    velotip::TForm1 form1; // loads lesson 1 of the normal-keyboard course
    {
        velotip::TFSplash splash;
        splash.exec();
    }
    form1.show();
    return app.exec();
}
