// An empty Qt 6 window: what start-up and memory are compared with.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana vacia"));
    ventana.resize(783, 532);
    ventana.show();
    return app.exec();
}
