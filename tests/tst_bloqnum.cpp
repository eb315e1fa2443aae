// NumLock on a real X server: read and set, and the pack switch that turns it on for the keypad.
#include "bloq_num.h"
#include "form1.h"
#include "fuentes.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace velotip;

class TstBloqNum : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("NumLock can only be read and set on an X server");
        AplicarSustitucionesFuentes();
    }

    void leerYFijar() {
        FijarBloqNum(true);
        QVERIFY(LeerBloqNum());
        FijarBloqNum(true); // already on: stays on
        QVERIFY(LeerBloqNum());
        FijarBloqNum(false);
        QVERIFY(!LeerBloqNum());
    }

    void cambioDePack() {
        // A pack whose lessons are still empty ends its lesson at once and shows the results.
        QTimer cierra;
        connect(&cierra, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        cierra.start(20);
        TForm1 f;
        f.SalidaAnimada = false;
        FijarBloqNum(true);
        // Leaving for another normal-keyboard pack switches NumLock off, even if the user had it on.
        f.mnuCursoCompleto2->trigger();
        QVERIFY(!LeerBloqNum());
        f.mnuTecladoNumerico->trigger();
        QVERIFY(LeerBloqNum());
        QCOMPARE(f.Estado.NCurso, int(plTecladoNumerico));
        f.mnuTecladoNormal->trigger();
        QVERIFY(!LeerBloqNum());
    }
};

QTEST_MAIN(TstBloqNum)
#include "tst_bloqnum.moc"
