// Lesson results window: verdicts, the date line, the report lines, the save name,
// the Windows-1252 file and the window's own behaviour when shown and when saving.

#include "base/configuracion.h"
#include "base/texto_1252.h"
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

namespace {

const QString kMalo = QStringLiteral("Estos resultados no son buenos, deberías mejorarlos.");
const QString kRegular =
    QStringLiteral("Estos resultados son aceptables pero te aconsejo que los intentes mejorar.");
const QString kBueno = QStringLiteral("Estos resultados son buenos, puedes seguir adelante.");

QDateTime Momento(int anio, int mes, int dia, int hora, int minuto) {
    return QDateTime(QDate(anio, mes, dia), QTime(hora, minuto));
}

TDatosInforme DatosDeEjemplo() {
    TDatosInforme d;
    d.Archivo = QStringLiteral("notas.txt");
    d.PPM = QStringLiteral("Pulsaciones por minuto: 182");
    d.Tiempo = QStringLiteral("Tiempo: 02:31");
    d.NErrores = QStringLiteral("Errores: 4");
    d.NAciertos = QStringLiteral("Aciertos: 458");
    d.Nota = QStringLiteral("Nota: 65");
    d.Usuario = QString();
    return d;
}

QByteArray Leer(const QString &ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool Escribir(const QString &ruta, const QByteArray &bytes) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TstResultados : public QObject {
    Q_OBJECT

  private slots:
    void veredicto_data();
    void veredicto();
    void fecha_data();
    void fecha();
    void nombreTxt_data();
    void nombreTxt();
    void lineasDelInforme();
    void codificacion_data();
    void codificacion();
    void codificacionImposible_data();
    void codificacionImposible();
    void guardarEscribeCrLfYReemplaza();
    void guardarCaracterAjeno_data();
    void guardarCaracterAjeno();
    void ventanaMedidas();
    void ventanaComponeAlMostrarse();
    void ventanaGuardaConExtensionTxt_data();
    void ventanaGuardaConExtensionTxt();
    void ventanaGuardarCancelado();
    void ventanaRutaImposible();
    void enlaceWeb_data();
    void enlaceWeb();
};

void TstResultados::veredicto_data() {
    QTest::addColumn<int>("nota");
    QTest::addColumn<QString>("frase");
    QTest::newRow("0") << 0 << kMalo;
    QTest::newRow("60") << 60 << kMalo;
    QTest::newRow("61") << 61 << kRegular;
    QTest::newRow("70") << 70 << kRegular;
    QTest::newRow("71") << 71 << kBueno;
    QTest::newRow("100") << 100 << kBueno;
}

void TstResultados::veredicto() {
    QFETCH(int, nota);
    QFETCH(QString, frase);
    QCOMPARE(VeredictoNota(nota), frase);
}

void TstResultados::fecha_data() {
    QTest::addColumn<QDateTime>("momento");
    QTest::addColumn<QString>("texto");
    QTest::newRow("lunes, medianoche y cinco")
        << Momento(2024, 1, 1, 0, 5) << QStringLiteral("lunes, 1 de enero de 2024 a las 12:05 AM");
    QTest::newRow("martes, 11:59") << Momento(2023, 7, 4, 11, 59)
                                   << QStringLiteral("martes, 4 de julio de 2023 a las 11:59 AM");
    QTest::newRow("miércoles, mediodía y media")
        << Momento(2025, 3, 5, 12, 30)
        << QStringLiteral("miércoles, 5 de marzo de 2025 a las 12:30 PM");
    QTest::newRow("jueves, 13:07")
        << Momento(2022, 9, 15, 13, 7)
        << QStringLiteral("jueves, 15 de septiembre de 2022 a las 01:07 PM");
    QTest::newRow("viernes, 23:59")
        << Momento(2021, 2, 26, 23, 59)
        << QStringLiteral("viernes, 26 de febrero de 2021 a las 11:59 PM");
    QTest::newRow("sábado, 10:00") << Momento(2020, 8, 22, 10, 0)
                                   << QStringLiteral("sábado, 22 de agosto de 2020 a las 10:00 AM");
    QTest::newRow("domingo, 13:07")
        << Momento(2026, 12, 13, 13, 7)
        << QStringLiteral("domingo, 13 de diciembre de 2026 a las 01:07 PM");
}

void TstResultados::fecha() {
    QFETCH(QDateTime, momento);
    QFETCH(QString, texto);
    QCOMPARE(FormatearFechaInforme(momento), texto);
}

void TstResultados::nombreTxt_data() {
    QTest::addColumn<QString>("elegido");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("otra extensión") << "informe.doc"
                                    << "informe.txt";
    QTest::newRow("sin extensión") << "informe"
                                   << "informe.txt";
    QTest::newRow("ya es .txt") << "/home/ana/informe.txt"
                                << "/home/ana/informe.txt";
    QTest::newRow("carpeta con puntos") << "/home/ana/dir.with.dots/informe"
                                        << "/home/ana/dir.with.dots/informe.txt";
    QTest::newRow("varios puntos") << "a.b.c"
                                   << "a.b.txt";
    QTest::newRow("punto final") << "informe."
                                 << "informe.txt";
}

void TstResultados::nombreTxt() {
    QFETCH(QString, elegido);
    QFETCH(QString, guardado);
    QCOMPARE(NombreArchivoTxt(elegido), guardado);
}

void TstResultados::lineasDelInforme() {
    const QStringList lineas = LineasInforme(DatosDeEjemplo(), 65, Momento(2026, 12, 13, 13, 7));
    const QStringList esperadas = {
        QStringLiteral("Resultados para: notas.txt del curso Velotip"),
        QStringLiteral("Realizado el domingo, 13 de diciembre de 2026 a las 01:07 PM"),
        QString(),
        QStringLiteral("Pulsaciones por minuto: 182"),
        QStringLiteral("Tiempo: 02:31"),
        QStringLiteral("Errores: 4"),
        QStringLiteral("Aciertos: 458"),
        QStringLiteral("Nota: 65"),
        QString(),
        QString(),
        kRegular,
    };
    QCOMPARE(lineas, esperadas);
}

void TstResultados::codificacion_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Nota: 65") << QByteArray("Nota: 65");
    QTest::newRow("eñe y tilde") << QStringLiteral("año ácido Ñ")
                                 << QByteArray("a\xF1o \xE1"
                                               "cido \xD1");
    QTest::newRow("signos de apertura")
        << QStringLiteral("¿Sí? ¡Ya!") << QByteArray("\xBFS\xED? \xA1Ya!");
    QTest::newRow("diéresis") << QStringLiteral("pingüino") << QByteArray("ping\xFCino");
    QTest::newRow("zona 0x80-0x9F") << QStringLiteral("€ “a” — …")
                                    << QByteArray("\x80 \x93"
                                                  "a\x94 \x97 \x85");
    QTest::newRow("vacío") << QString() << QByteArray();
}

void TstResultados::codificacion() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QByteArray salida;
    QVERIFY(CodificarWindows1252(texto, &salida));
    QCOMPARE(salida, bytes);
}

void TstResultados::codificacionImposible_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<uint>("malo");
    QTest::newRow("cirílico") << QStringLiteral("Usuario: Жора") << uint(0x0416);
    QTest::newRow("control C1 sin sitio") << QStringLiteral("a\u0081b") << uint(0x0081);
    QTest::newRow("fuera del plano básico")
        << (QStringLiteral("ok ") + QString::fromUcs4(U"\U0001F600")) << uint(0x1F600);
    QTest::newRow("casi euro") << QStringLiteral("\u20AD") << uint(0x20AD);
}

void TstResultados::codificacionImposible() {
    QFETCH(QString, texto);
    QFETCH(uint, malo);
    QByteArray salida;
    char32_t hallado = 0;
    QVERIFY(!CodificarWindows1252(texto, &salida, &hallado));
    QCOMPARE(uint(hallado), malo);
}

void TstResultados::guardarEscribeCrLfYReemplaza() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("informe.txt"));
    // A longer file in the way must be replaced whole, not written over in part.
    QVERIFY(Escribir(ruta, QByteArray(500, 'x')));

    QString error;
    QVERIFY(GuardarInforme(
        ruta, {QStringLiteral("Usuario: Íñigo"), QString(), QStringLiteral("fin")}, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(Leer(ruta), QByteArray("Usuario: \xCD\xF1igo\r\n\r\nfin\r\n"));
}

void TstResultados::guardarCaracterAjeno_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cirílico") << QStringLiteral("Usuario: Жора") << QByteArray("Usuario: ????");
    QTest::newRow("polaco") << QStringLiteral("łódź.txt")
                            << QByteArray("?\xF3"
                                          "d?.txt");
    QTest::newRow("fuera del plano básico")
        << (QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b"))
        << QByteArray("a?b");
    QTest::newRow("sustituto suelto")
        << (QStringLiteral("x") + QChar(0xD800) + QStringLiteral("€")) << QByteArray("x?\x80");
}

// A character outside Windows-1252 is written as "?" and the rest of the report is saved.
void TstResultados::guardarCaracterAjeno() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("informe.txt"));
    QVERIFY(Escribir(ruta, QByteArray("contenido anterior\r\n")));

    QString error;
    QVERIFY2(GuardarInforme(ruta, {QStringLiteral("bien"), texto}, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(Leer(ruta), QByteArray("bien\r\n") + bytes + "\r\n");
}

void TstResultados::ventanaMedidas() {
    TFResultados v;
    QCOMPARE(v.size(), QSize(516, 200));
    QCOMPARE(v.windowTitle(), QStringLiteral("Resultados de la lección"));
    QCOMPARE(v.Memo1->geometry(), QRect(0, 0, 516, 156));
    QVERIFY(v.Memo1->isReadOnly());
    // The buttons sit at the right end of the bottom bar.
    QCOMPARE(v.btnGuardar->size(), QSize(97, 33));
    QCOMPARE(v.btnCerrar->size(), QSize(97, 33));
    QCOMPARE(v.btnCerrar->mapTo(&v, QPoint(0, 0)), QPoint(516 - 227 + 112, 156 + 8));
    QCOMPARE(v.btnCerrar->text(), QStringLiteral("&Cerrar"));
    QCOMPARE(v.btnGuardar->text(), QStringLiteral("&Guardar"));
    QVERIFY(!v.btnGuardar->icon().isNull());
    QVERIFY(!v.btnCerrar->icon().isNull());
}

void TstResultados::ventanaComponeAlMostrarse() {
    TFResultados v;
    TDatosInforme datos = DatosDeEjemplo();
    v.FijarProveedorDatos([&datos] { return datos; });
    v.FijarNota(65);
    v.show();
    QCOMPARE(v.windowTitle(), QStringLiteral("Resultados para: notas.txt"));
    QStringList lineas = v.LineasMemo();
    QCOMPARE(lineas.size(), 11);
    QCOMPARE(lineas[0], QStringLiteral("Resultados para: notas.txt del curso Velotip"));
    QVERIFY(lineas[1].startsWith(QStringLiteral("Realizado el ")));
    QCOMPARE(lineas.mid(2, 7), LineasInforme(datos, 65, QDateTime()).mid(2, 7));
    // A moment that is not a date gives today's date line, not a read outside the name tables.
    QVERIFY(
        FormatearFechaInforme(QDateTime()).contains(QString::number(QDate::currentDate().year())));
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

    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lineas = bytes.split('\n');
    QCOMPARE(lineas.size(), 12); // 11 lines and the empty piece after the last LF
    for (qsizetype i = 0; i < 11; ++i)
        QVERIFY2(lineas[i].endsWith('\r'), qPrintable(QString::number(i)));
    QCOMPARE(lineas[0], primera);
    QVERIFY(lineas[1].startsWith("Realizado el "));
    QCOMPARE(lineas[3], datos.PPM.toLatin1() + '\r'); // the speed as the report has it
    QCOMPARE(lineas[8], QByteArray("Usuario: Mar\xED"
                                   "a\r"));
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
    const QString final = dir.filePath(QStringLiteral("no-existe/informe.txt"));
    TFResultados v;
    v.FijarDatos(DatosDeEjemplo());
    QStringList errores;
    v.InformarError = [&errores](const QString &t) { errores << t; };
    v.SaveDialog1 = [&elegido] { return elegido; };
    v.show();

    QTest::mouseClick(v.btnGuardar, Qt::LeftButton);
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
    const AbridorEnlaces anterior = FijarAbridorEnlaces([&](const QUrl &u) { abiertos << u; });
    const auto restaurar = qScopeGuard([&] { FijarAbridorEnlaces(anterior); });
    TFResultados v;
    const QUrl web = QUrl::fromUserInput(DireccionWeb());
    QTest::mousePress(v.LabelWeb1, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(abiertos.isEmpty());
    QTest::mouseRelease(v.LabelWeb1, Qt::LeftButton, {}, suelta);
    QCOMPARE(abiertos, abre ? QList<QUrl>{web} : QList<QUrl>{});
    abiertos.clear();
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(v.LabelWeb1);
    QVERIFY(i && i->actionInterface());
    QCOMPARE(i->role(), QAccessible::Link);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(abiertos, QList<QUrl>{web});
}

QTEST_MAIN(TstResultados)
#include "tst_resultados.moc"
