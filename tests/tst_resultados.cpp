// Lesson results window: its measures, the report it composes when shown, saving it as a
// Windows-1252 text file, and the web address under it.

#include "apoyo/archivos_prueba.h"
#include "apoyo/informe_prueba.h"
#include "base/configuracion.h"
#include "reports/resultados.h"
#include "ui/enlaces.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace velotip;
using namespace velotip::prueba;

class TstResultados : public QObject {
    Q_OBJECT

  private slots:
    void ventanaMedidas();
    void ventanaComponeAlMostrarse();
    void ventanaGuardaConExtensionTxt_data();
    void ventanaGuardaConExtensionTxt();
    void ventanaGuardarCancelado();
    void ventanaRutaImposible();
    void enlaceWeb_data();
    void enlaceWeb();
};

void TstResultados::ventanaMedidas() {
    TFResultados v;
    // The 200-pixel height leaves 44 pixels under the 156-pixel memo for the bottom bar of
    // buttons.
    QCOMPARE(v.size(), QSize(516, 200));
    QCOMPARE(v.windowTitle(), QStringLiteral("Resultados de la lección"));
    QCOMPARE(v.Memo1->geometry(), QRect(0, 0, 516, 156));
    QVERIFY(v.Memo1->isReadOnly());
    // The buttons sit at the right end of the bottom bar.
    QCOMPARE(v.btnGuardar->size(), QSize(97, 33));
    QCOMPARE(v.btnCerrar->size(), QSize(97, 33));
    // Worked position: x is 516 - 227 + 112 = 401 and y is 156 + 8 = 164, so Cerrar starts 8
    // pixels below the memo's bottom edge.
    QCOMPARE(v.btnCerrar->mapTo(&v, QPoint(0, 0)), QPoint(516 - 227 + 112, 156 + 8));
    QCOMPARE(v.btnCerrar->text(), QStringLiteral("&Cerrar"));
    QCOMPARE(v.btnGuardar->text(), QStringLiteral("&Guardar"));
    QVERIFY(!v.btnGuardar->icon().isNull());
    QVERIFY(!v.btnCerrar->icon().isNull());
}

void TstResultados::ventanaComponeAlMostrarse() {
    TFResultados v;
    TDatosInforme datos = DatosDeEjemplo();
    // The provider captures datos by reference, so the changes made to datos before the second
    // show reach the report without setting the provider again.
    v.FijarProveedorDatos([&datos] { return datos; });
    v.FijarNota(65);
    v.show();
    QCOMPARE(v.windowTitle(), QStringLiteral("Resultados para: notas.txt"));
    QStringList lineas = v.LineasMemo();
    QCOMPARE(lineas.size(), 11);
    QCOMPARE(lineas[0], QStringLiteral("Resultados para: notas.txt del curso Velotip"));
    QVERIFY(lineas[1].startsWith(QStringLiteral("Realizado el ")));
    // Rows 2 to 8 must match the report composed for the same data and grade; the date line and
    // the verdict line are left out of the comparison.
    QCOMPARE(lineas.mid(2, 7), LineasInforme(datos, 65, QDateTime()).mid(2, 7));
    // A moment that is not a date gives today's date line, not a read outside the name tables.
    QVERIFY(
        FormatearFechaInforme(QDateTime()).contains(QString::number(QDate::currentDate().year())));
    // A grade of 65 gives the kRegular verdict; the second showing uses 71 and expects kBueno.
    QCOMPARE(lineas[10], kRegular);
    v.hide();

    // The next showing reads the captions and the grade afresh and starts a new report.
    datos.Archivo = QStringLiteral("Lección 3 (2º Método)");
    datos.Usuario = QStringLiteral("Usuario: Ana");
    v.FijarNota(71);
    v.show();
    QCOMPARE(v.windowTitle(), QStringLiteral("Resultados para: Lección 3 (2º Método)"));
    lineas = v.LineasMemo();
    QCOMPARE(lineas.size(), 11);
    QCOMPARE(lineas[0], QStringLiteral("Resultados para: Lección 3 (2º Método) del curso Velotip"));
    QCOMPARE(lineas[8], QStringLiteral("Usuario: Ana"));
    QCOMPARE(lineas[10], kBueno);
}

void TstResultados::ventanaGuardaConExtensionTxt_data() {
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("primera");
    QTest::addColumn<QString>("comparacion"); // shown in place of the speed line, never saved
    QTest::newRow("año") << QStringLiteral("año.txt")
                         << QByteArray("Resultados para: a\xF1o.txt del curso Velotip\r")
                         << QString();
    // In Windows-1252, ó is byte F3, and ł and ź have no code, so each is written as '?'. The
    // literal is split after \xF3 because a following 'd' would otherwise be read as part of the
    // hex escape.
    QTest::newRow("łódź") << QStringLiteral("łódź.txt")
                          << QByteArray("Resultados para: ?\xF3"
                                        "d?.txt del curso Velotip\r")
                          << QString();
    QTest::newRow("con comparacion")
        << QStringLiteral("año.txt")
        << QByteArray("Resultados para: a\xF1o.txt del curso Velotip\r")
        << QStringLiteral("PPM: 142 (+12 respecto al intento anterior)");
}

void TstResultados::ventanaGuardaConExtensionTxt() {
    QFETCH(QString, archivo);
    QFETCH(QByteArray, primera);
    QFETCH(QString, comparacion);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TFResultados v;
    TDatosInforme datos = DatosDeEjemplo();
    datos.Archivo = archivo;
    datos.Usuario = QStringLiteral("Usuario: María");
    v.FijarDatos(datos);
    v.FijarNota(50);
    QStringList errores;
    v.InformarError = [&errores](const QString &t) { errores << t; };
    // The dialog answers with a .doc name. The file must appear as informe.txt, and no .doc file
    // may be left behind.
    v.SaveDialog1 = [&dir] { return dir.filePath(QStringLiteral("informe.doc")); };
    v.FijarComparacion(comparacion);
    v.show();
    const QStringList enPantalla = v.LineasMemo();
    QCOMPARE(enPantalla.size(), 11); // the verdict in the last line stays in sight
    QCOMPARE(enPantalla[3], comparacion.isEmpty() ? datos.PPM : comparacion);

    QTest::mouseClick(v.btnGuardar, Qt::LeftButton);
    QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("informe.doc"))));
    const QByteArray bytes = Leer(dir.filePath(QStringLiteral("informe.txt")));

    // Each of the 11 lines ends in CR LF, so splitting on LF leaves an empty last piece.
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lineas = bytes.split('\n');
    QCOMPARE(lineas.size(), 12); // 11 lines and the empty piece after the last LF
    for (qsizetype i = 0; i < 11; ++i)
        QVERIFY2(lineas[i].endsWith('\r'), qPrintable(QString::number(i)));
    QCOMPARE(lineas[0], primera);
    QVERIFY(lineas[1].startsWith("Realizado el "));
    QCOMPARE(lineas[3], datos.PPM.toLatin1() + '\r'); // the speed as the report has it
    // í is byte ED in Windows-1252. The literal is split after \xED because the 'a' that follows
    // is a hex digit.
    QCOMPARE(lineas[8], QByteArray("Usuario: Mar\xED"
                                   "a\r"));
    // The grade of 50 set above produces this verdict.
    QCOMPARE(lineas[10], QByteArray("Estos resultados no son buenos, deber\xED"
                                    "as mejorarlos.\r"));
}

void TstResultados::ventanaGuardarCancelado() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TFResultados v;
    v.FijarDatos(DatosDeEjemplo());
    QStringList errores;
    v.InformarError = [&errores](const QString &t) { errores << t; };
    int preguntas = 0;
    // An empty path counts as cancelling. The counter proves the dialog was asked exactly once,
    // and the checks that follow require no error, no file and the window still open.
    v.SaveDialog1 = [&preguntas] {
        ++preguntas;
        return QString();
    };
    v.show();
    QTest::mouseClick(v.btnGuardar, Qt::LeftButton);
    QCOMPARE(preguntas, 1);
    QVERIFY(errores.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(v.isVisible());
}

void TstResultados::ventanaRutaImposible() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString elegido = dir.filePath(QStringLiteral("no-existe/informe.doc"));
    // The error reports the path after its extension has become .txt, not the path the dialog
    // returned.
    const QString final = dir.filePath(QStringLiteral("no-existe/informe.txt"));
    TFResultados v;
    v.FijarDatos(DatosDeEjemplo());
    QStringList errores;
    v.InformarError = [&errores](const QString &t) { errores << t; };
    v.SaveDialog1 = [&elegido] { return elegido; };
    v.show();

    QTest::mouseClick(v.btnGuardar, Qt::LeftButton);
    // Exactly one error is reported, and the window stays open for another try.
    QCOMPARE(errores.size(), 1);
    QVERIFY2(errores[0].startsWith(QStringLiteral("No se pudo guardar el archivo:\r\n") + final),
             qPrintable(errores[0]));
    QVERIFY(v.isVisible());
    QVERIFY(!QFile::exists(final));
}

// The grey address under the report opens the site when the left button goes down and comes
// up on it, and a screen reader can follow it as a link; a press taken off it opens nothing.
void TstResultados::enlaceWeb_data() {
    QTest::addColumn<QPoint>("suelta"); // where the button comes up
    QTest::addColumn<bool>("abre");
    QTest::newRow("dentro") << QPoint(5, 5) << true;
    QTest::newRow("fuera") << QPoint(5, 60) << false;
}

void TstResultados::enlaceWeb() {
    QFETCH(QPoint, suelta);
    QFETCH(bool, abre);
    QList<QUrl> abiertos;
    // The test swaps in a recorder for the real link opener. The scope guard puts the previous
    // opener back even when a failing check returns early.
    const AbridorEnlaces anterior = FijarAbridorEnlaces([&](const QUrl &u) { abiertos << u; });
    const auto restaurar = qScopeGuard([&] { FijarAbridorEnlaces(anterior); });
    TFResultados v;
    // The expected URL is built from the same address with QUrl::fromUserInput.
    const QUrl web = QUrl::fromUserInput(DireccionWeb());
    // The press alone must not open anything; opening waits for the release.
    QTest::mousePress(v.LabelWeb1, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(abiertos.isEmpty());
    QTest::mouseRelease(v.LabelWeb1, Qt::LeftButton, {}, suelta);
    // Releasing at (5, 5) opens the address once; releasing at (5, 60), which the test treats as
    // off the label, opens nothing.
    QCOMPARE(abiertos, abre ? QList<QUrl>{web} : QList<QUrl>{});
    abiertos.clear();
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(v.LabelWeb1);
    QVERIFY(i && i->actionInterface());
    QCOMPARE(i->role(), QAccessible::Link);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE keeps the event loop running, so the opening may happen after doAction has
    // returned.
    QTRY_COMPARE(abiertos, QList<QUrl>{web});
}

QTEST_MAIN(TstResultados)
#include "tst_resultados.moc"
