// Which widgets repaint for a keystroke, and how much of each: the real main window with both
// guides open takes 200 keys of lesson 1 (all right), and every paint event is counted per
// widget with the pixels it covers. Prints per key, largest first. Runs on the platform it is
// given (offscreen by default; QT_QPA_PLATFORM=xcb on a real display).
#include "app/form1.h"
#include "guides/manos.h"
#include "guides/teclado.h"
#include "ui/fuentes.h"
#include "ventana_banco.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace velotip;

namespace {

struct TCuenta {
    qint64 veces = 0;
    qint64 pixeles = 0;
};

class TContador : public QObject {
  public:
    QHash<QString, TCuenta> cuentas;
    bool activo = false;

  protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override {
        if (activo && evento->type() == QEvent::Paint && objeto->isWidgetType()) {
            QString nombre = QString::fromLatin1(objeto->metaObject()->className());
            // An unnamed widget is told apart by its parent's name.
            if (!objeto->objectName().isEmpty())
                nombre += u' ' + objeto->objectName();
            else if (objeto->parent() && !objeto->parent()->objectName().isEmpty())
                nombre += QStringLiteral(" en ") + objeto->parent()->objectName();
            const QWidget *ventana = static_cast<QWidget *>(objeto)->window();
            if (ventana != objeto)
                nombre += QStringLiteral(" (") +
                          QString::fromLatin1(ventana->metaObject()->className()) + u')';
            TCuenta &c = cuentas[nombre];
            ++c.veces;
            for (const QRect &r : static_cast<QPaintEvent *>(evento)->region())
                c.pixeles += qint64(r.width()) * r.height();
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AplicarSustitucionesFuentes();
    TVentanaBanco banco;
    TForm1 &f = banco.f;
    if (!f.mnuTeclado->isChecked()) f.mnuTeclado->trigger();
    if (!f.mnuManos->isChecked()) f.mnuManos->trigger();
    if (!QTest::qWaitForWindowExposed(&f)) return 1;
    QTest::qWait(300);
    Asentar();

    TContador contador;
    app.installEventFilter(&contador);
    const int teclas = 200;
    // The blink and the clock run on their own; only what the keys cause is counted.
    f.Timer1.stop();
    contador.activo = true;
    for (int k = 0; k < teclas; ++k) {
        const QChar c = f.Estado.LineaActual[f.Estado.PosEnLinea - 1];
        QKeyEvent pulsar(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&f, &pulsar);
        QApplication::sendEvent(&f, &soltar);
        Asentar();
    }
    contador.activo = false;

    QList<std::pair<QString, TCuenta>> filas;
    for (auto i = contador.cuentas.cbegin(); i != contador.cuentas.cend(); ++i)
        filas.append({i.key(), i.value()});
    std::sort(filas.begin(), filas.end(),
              [](const auto &a, const auto &b) { return a.second.pixeles > b.second.pixeles; });
    std::printf("repintados por tecla (%d teclas, %s)\n", teclas,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  %-44s %10s %12s\n", "widget", "veces", "píxeles");
    qint64 veces = 0, pixeles = 0;
    for (const auto &[nombre, c] : filas) {
        std::printf("  %-44s %10.2f %12.0f\n", qPrintable(nombre.left(44)),
                    double(c.veces) / teclas, double(c.pixeles) / teclas);
        veces += c.veces;
        pixeles += c.pixeles;
    }
    std::printf("  %-44s %10.2f %12.0f\n", "total", double(veces) / teclas,
                double(pixeles) / teclas);
    return 0;
}
