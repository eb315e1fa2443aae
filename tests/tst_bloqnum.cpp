// NumLock on a real X server: read and set, and the pack switch that turns it on for the keypad.
#include "app/form1.h"
#include "course/bloq_num.h"
#include "ui/fuentes.h"

#include <QApplication>
#include <QTest>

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
        TForm1 f;
        f.SalidaAnimada = false;
        FijarBloqNum(true);
        // Leaving for another normal-keyboard pack switches NumLock off, even if the user had it
        // on.
        f.mnuCursoCompleto2->trigger();
        QVERIFY(!LeerBloqNum());
        f.mnuTecladoNumerico->trigger();
        QVERIFY(LeerBloqNum());
        QCOMPARE(f.Estado.NCurso, int(plTecladoNumerico));
        QCOMPARE(f.LabelArchivo->text(), QString("Lección 1 (Tec. Num)"));
        f.mnuTecladoNormal->trigger();
        QVERIFY(!LeerBloqNum());
    }
};

QTEST_MAIN(TstBloqNum)
#include "tst_bloqnum.moc"
