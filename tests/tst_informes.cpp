// What the reports are made of, without a window: the lesson report (verdicts, the date line,
// the report lines, the save name, the Windows-1252 file), the tagged text of a typed exam (its
// tags and their layout), and the exam results page made from it.

#include "apoyo/archivos_prueba.h"
#include "apoyo/informe_prueba.h"
#include "base/texto_1252.h"
#include "reports/informe_leccion.h"
#include "reports/pagina_examen.h"
#include "reports/texto_etiquetas.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <QtTest>

using namespace velotip;
using namespace velotip::prueba;

namespace {

// Builds a local QDateTime from a date plus an hour and minute, with seconds left at zero; the
// rows only set what the formatted text shows.
QDateTime Momento(int anio, int mes, int dia, int hora, int minuto) {
    return QDateTime(QDate(anio, mes, dia), QTime(hora, minuto));
}

// The steps of a tagged text in a compact form that reads well in a failure message.
QString Describir(const QList<TOrdenEtiqueta> &ordenes) {
    QStringList partes;
    for (const TOrdenEtiqueta &o : ordenes) {
        switch (o.Tipo) {
        case TOrdenEtiqueta::Texto:
            partes << QStringLiteral("«%1»").arg(o.Letras);
            break;
        case TOrdenEtiqueta::Salto:
            partes << QStringLiteral("salto");
            break;
        case TOrdenEtiqueta::Negrita:
            partes << (o.Activar ? QStringLiteral("B+") : QStringLiteral("B-"));
            break;
        case TOrdenEtiqueta::Cursiva:
            partes << (o.Activar ? QStringLiteral("I+") : QStringLiteral("I-"));
            break;
        case TOrdenEtiqueta::Subrayado:
            partes << (o.Activar ? QStringLiteral("U+") : QStringLiteral("U-"));
            break;
        case TOrdenEtiqueta::Color:
            // HexArgb keeps the alpha byte, so a fully transparent colour reads #00000000 (the
            // "ninguno" row) and cannot be mistaken for opaque black, #ff000000.
            partes << QStringLiteral("color ") + o.ColorTexto.name(QColor::HexArgb);
            break;
        }
    }
    return partes.join(QStringLiteral(" | "));
}

} // namespace

// QtTest runs each private slot as one test. A slot with a twin ending in _data runs once per row
// that twin adds, and QFETCH reads that row's column by the name and type it was added with.
class TstInformes : public QObject {
    Q_OBJECT

  private slots:
    // Lesson report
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

    // Tagged text
    void etiquetas_data();
    void etiquetas();
    void disposicionSaltosAjusteYRecorte();
    void negritaCambiaLasLineasSiguientes();

    // Exam results page
    void escritoEnHtml_data();
    void escritoEnHtml();
    void paginaCompleta();
    void codificarPagina_data();
    void codificarPagina();
    void nombreHtm_data();
    void nombreHtm();
};

// ---- Lesson report --------------------------------------------------------------------------

void TstInformes::veredicto_data() {
    // The rows sit on each side of every band edge: 60 is still kMalo and 61 already kRegular, 70
    // is still kRegular and 71 already kBueno. 0 and 100 are the two ends tried.
    QTest::addColumn<int>("nota");
    QTest::addColumn<QString>("frase");
    QTest::newRow("0") << 0 << kMalo;
    QTest::newRow("60") << 60 << kMalo;
    QTest::newRow("61") << 61 << kRegular;
    QTest::newRow("70") << 70 << kRegular;
    QTest::newRow("71") << 71 << kBueno;
    QTest::newRow("100") << 100 << kBueno;
}

void TstInformes::veredicto() {
    QFETCH(int, nota);
    QFETCH(QString, frase);
    QCOMPARE(VeredictoNota(nota), frase);
}

void TstInformes::fecha_data() {
    // One row per weekday, Monday to Sunday, with day and month names in lower case. The hours
    // cover the 12-hour clock: 00:05 is 12:05 AM, 11:59 stays AM, 12:30 is PM, and 13:07 is
    // written 01:07 PM with its leading zero.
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

void TstInformes::fecha() {
    QFETCH(QDateTime, momento);
    QFETCH(QString, texto);
    QCOMPARE(FormatearFechaInforme(momento), texto);
}

void TstInformes::nombreTxt_data() {
    // Only the last extension of the file name is replaced, so "a.b.c" loses ".c" and becomes
    // "a.b.txt". A dot in a folder name is not an extension. A trailing dot counts as an empty
    // extension, so "informe." gives "informe.txt" and not "informe..txt", and a name already
    // ending in .txt comes back unchanged.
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

void TstInformes::nombreTxt() {
    QFETCH(QString, elegido);
    QFETCH(QString, guardado);
    QCOMPARE(NombreArchivoTxt(elegido), guardado);
}

// The 65 passed here is the grade: it comes back as "Nota: 65", and since 65 lies in 61–70 the
// last line is kRegular, as in veredicto. The date line is the fecha text for the same moment with
// "Realizado el " before it; the other figures come from DatosDeEjemplo.
void TstInformes::lineasDelInforme() {
    const QStringList lineas = LineasInforme(DatosDeEjemplo(), 65, Momento(2026, 12, 13, 13, 7));
    // The layout is fixed: heading, date, one blank line, the five figures, two blank lines, then
    // the verdict. Each empty QString is a blank line of the report.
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

void TstInformes::codificacion_data() {
    // Each character Windows-1252 can hold becomes one byte. The 0x80–0x9F row uses characters
    // that Windows-1252 places where Latin-1 has C1 control codes. The empty string must succeed
    // with no bytes.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Nota: 65") << QByteArray("Nota: 65");
    // The literal is split after \xE1 because a hex escape keeps reading hex digits: written
    // together, "\xE1cido" would read \xE1c as one escape. The same holds for \x93 before "a" in
    // the row below.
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

void TstInformes::codificacion() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QByteArray salida;
    // Success comes back as the return value and the bytes through the pointer; the third
    // argument, which receives the offending character, is not given here.
    QVERIFY(CodificarWindows1252(texto, &salida));
    QCOMPARE(salida, bytes);
}

void TstInformes::codificacionImposible_data() {
    // Each text holds exactly one character with no Windows-1252 byte, and malo is the code point
    // expected back. U+0081 is one of the five positions Windows-1252 leaves undefined. U+1F600
    // lies outside the basic plane and so is a surrogate pair inside a QString. U+20AD sits just
    // after the euro sign U+20AC, which does encode.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<uint>("malo");
    QTest::newRow("cirílico") << QStringLiteral("Usuario: Жора") << uint(0x0416);
    QTest::newRow("control C1 sin sitio") << QStringLiteral("a\u0081b") << uint(0x0081);
    QTest::newRow("fuera del plano básico")
        << (QStringLiteral("ok ") + QString::fromUcs4(U"\U0001F600")) << uint(0x1F600);
    QTest::newRow("casi euro") << QStringLiteral("\u20AD") << uint(0x20AD);
}

void TstInformes::codificacionImposible() {
    QFETCH(QString, texto);
    QFETCH(uint, malo);
    QByteArray salida;
    // Starts at 0, which no row expects, so a failing call that reports no character cannot pass.
    // For U+1F600 the whole code point must come back, not one half of its surrogate pair.
    char32_t hallado = 0;
    QVERIFY(!CodificarWindows1252(texto, &salida, &hallado));
    QCOMPARE(uint(hallado), malo);
}

void TstInformes::guardarEscribeCrLfYReemplaza() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("informe.txt"));
    // A longer file in the way must be replaced whole, not written over in part.
    QVERIFY(Escribir(ruta, QByteArray(500, 'x')));

    QString error;
    QVERIFY(GuardarInforme(
        ruta, {QStringLiteral("Usuario: Íñigo"), QString(), QStringLiteral("fin")}, &error));
    QVERIFY(error.isEmpty());
    // The whole file is compared: every line ends in CR LF, including the empty one and the last,
    // Í and ñ become 0xCD and 0xF1, and any of the 500 x bytes left behind would fail the match.
    QCOMPARE(Leer(ruta), QByteArray("Usuario: \xCD\xF1igo\r\n\r\nfin\r\n"));
}

void TstInformes::guardarCaracterAjeno_data() {
    // Each character without a Windows-1252 byte turns into one "?". The surrogate pair of U+1F600
    // gives a single "?", not two. A lone high surrogate 0xD800 gives "?" too, while the € after
    // it still becomes 0x80. In the Polish row only ó has a byte, 0xF3.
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
void TstInformes::guardarCaracterAjeno() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("informe.txt"));
    QVERIFY(Escribir(ruta, QByteArray("contenido anterior\r\n")));

    QString error;
    // QVERIFY2 prints the error text if the save fails. The expected bytes start with "bien", so
    // nothing of the earlier content may remain.
    QVERIFY2(GuardarInforme(ruta, {QStringLiteral("bien"), texto}, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(Leer(ruta), QByteArray("bien\r\n") + bytes + "\r\n");
}

// ---- Tagged text ----------------------------------------------------------------------------

void TstInformes::etiquetas_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("pasos");
    QTest::newRow("salto") << "ab</>cd"
                           << "«ab» | salto | «cd»";
    QTest::newRow("colores") << "a<C:red>b<C:lime>c"
                             << "«a» | color #ffff0000 | «b» | color #ff00ff00 | «c»";
    QTest::newRow("menor suelto") << "x < y"
                                  << "«x »";
    QTest::newRow("menor escrito") << "<<>B>"
                                   << "«<» | «B>»";
    QTest::newRow("menor escrito y color") << "<C:red><<><C:lime>a"
                                           << "color #ffff0000 | «<» | color #ff00ff00 | «a»";
    QTest::newRow("nombre en castellano") << "a<C:rojo>b"
                                          << "«a» | «b»";
    QTest::newRow("sin cerrar, se ignora") << "a<desconocida"
                                           << "«a»";
    QTest::newRow("sin cerrar, vale") << "a<c:Navy"
                                      << "«a» | color #ff000080";
    QTest::newRow("minúsculas") << "<b>n</b><i>c</i><u>s</u>"
                                << "B+ | «n» | B- | I+ | «c» | I- | U+ | «s» | U-";
    QTest::newRow("número") << "<C:$0000FF>r<C:$ff0000>a"
                            << "color #ffff0000 | «r» | color #ff0000ff | «a»";
    QTest::newRow("número malo") << "<C:$>a<C:$12G>b<C:123>c"
                                 << "«a» | «b» | «c»";
    QTest::newRow("ninguno") << "<C:None>a"
                             << "color #00000000 | «a»";
    QTest::newRow("desconocida") << "a<H1>b<>c"
                                 << "«a» | «b» | «c»";
    QTest::newRow("acentos no se ponen en mayúscula") << "<bé>x"
                                                      << "«x»";
    QTest::newRow("cierre solo") << "a>b"
                                 << "«a>b»";
    QTest::newRow("vacío") << ""
                           << "";
}

void TstInformes::etiquetas() {
    QFETCH(QString, texto);
    QFETCH(QString, pasos);
    QCOMPARE(Describir(AnalizarTextoEtiquetas(texto)), pasos);
}

void TstInformes::disposicionSaltosAjusteYRecorte() {
    // The face the windows' "MS Sans Serif" comes out as.
    QFont fuente;
    // setFamilies gives an ordered list and the first installed face is used. Every expected
    // position below comes from QFontMetrics of this same font, so the checks hold for whichever
    // face is picked.
    fuente.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    fuente.setPixelSize(13);
    const QFontMetrics m(fuente);
    // h is one line height, the vertical step in every check below.
    const int h = m.height();
    const QColor lima(0, 255, 0);

    // A line break starts the next line at the left edge, one line height down.
    QList<TTrozoDibujado> t =
        DisponerTextoColores(QStringLiteral("ab</>cd"), QRect(5, 7, 300, 100), fuente, lima);
    QCOMPARE(t.size(), 2);
    QCOMPARE(t[0].Letras, QStringLiteral("ab"));
    QCOMPARE(t[0].Posicion, QPoint(5, 7));
    QCOMPARE(t[1].Letras, QStringLiteral("cd"));
    QCOMPARE(t[1].Posicion, QPoint(5, 7 + h));

    // Pieces follow one another on a line; the colour of each is the one in force.
    t = DisponerTextoColores(QStringLiteral("ab<C:red>c"), QRect(0, 0, 300, 100), fuente, lima);
    QCOMPARE(t.size(), 2);
    // The second piece starts exactly at the advance of "ab", with no gap. It takes red, while the
    // first keeps the default lime.
    QCOMPARE(t[1].Posicion, QPoint(m.horizontalAdvance(QStringLiteral("ab")), 0));
    QCOMPARE(t[0].ColorTexto, lima);
    QCOMPARE(t[1].ColorTexto, QColor(255, 0, 0));

    // Too wide: broken after the last character that fits, in the middle of the word.
    const int ancho = m.horizontalAdvance(QStringLiteral("abc")) + 1;
    QVERIFY(m.horizontalAdvance(QStringLiteral("abcd")) > ancho);
    t = DisponerTextoColores(QStringLiteral("abcdefg"), QRect(0, 0, ancho, 100), fuente, lima);
    QStringList letras;
    for (const TTrozoDibujado &p : t) {
        letras << p.Letras;
        QCOMPARE(p.Posicion.x(), 0);
    }
    QCOMPARE(letras,
             (QStringList{QStringLiteral("abc"), QStringLiteral("def"), QStringLiteral("g")}));
    QCOMPARE(t[2].Posicion.y(), 2 * h);

    // A line that starts at the bottom edge is still drawn; one below it is not.
    t = DisponerTextoColores(QStringLiteral("a</>b</>c"), QRect(0, 0, 100, h), fuente, lima);
    QCOMPARE(t.size(), 2);
    QCOMPARE(t[1].Letras, QStringLiteral("b"));

    // A character wider than the whole label: nothing is drawn, and the layout ends.
    t = DisponerTextoColores(QStringLiteral("W</>W"), QRect(0, 0, 2, 50), fuente, lima);
    QVERIFY(t.isEmpty());
}

void TstInformes::negritaCambiaLasLineasSiguientes() {
    // A face whose bold cut is taller than its regular one.
    QFont fuente(QStringLiteral("DejaVu Serif"));
    fuente.setPixelSize(24);
    QFont negrita = fuente;
    negrita.setBold(true);
    const int hn = QFontMetrics(fuente).height();
    const int hb = QFontMetrics(negrita).height();
    // If the two heights are equal, no position below could tell which font set a line's height,
    // so the test is skipped rather than passed.
    if (hn == hb) QSKIP("No installed face has a bold cut of a different height");

    const QList<TTrozoDibujado> t = DisponerTextoColores(QStringLiteral("a<B>b</>c</>d<I>e"),
                                                         QRect(0, 0, 400, 400), fuente, Qt::black);
    QCOMPARE(t.size(), 5);
    QVERIFY(!t[0].Fuente.bold());
    QVERIFY(t[1].Fuente.bold());
    QCOMPARE(t[1].Posicion.y(), 0);       // the current line keeps its height
    QCOMPARE(t[2].Posicion.y(), hn);      // the first line was started in regular
    QCOMPARE(t[3].Posicion.y(), hn + hb); // the second one in bold
    QVERIFY(t[4].Fuente.bold() && t[4].Fuente.italic());
}

// ---- Exam results page ----------------------------------------------------------------------

void TstInformes::escritoEnHtml_data() {
    // The typed text becomes HTML. "</>" turns into <BR>. A colour tag closes the open FONT and
    // opens one named as written, so <C:red> becomes </FONT><FONT color=red>. "<<>" becomes &lt;,
    // ">" becomes &gt; and "&" becomes &amp;, even inside a typed entity. Unlike the tag parser, a
    // lone "<" stays as &lt; and keeps the text after it. A tag written as <c:RED> is not taken as
    // a colour and is escaped whole.
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("html");
    QTest::newRow("sin errores") << "hola</>mundo</>"
                                 << "hola<BR>mundo<BR>";
    QTest::newRow("error al final de línea")
        << "ab<C:red>x<C:lime></>cd</>"
        << "ab</FONT><FONT color=red>x</FONT><FONT color=lime><BR>cd<BR>";
    QTest::newRow("menor escrito") << "a<<>b</>"
                                   << "a&lt;b<BR>";
    QTest::newRow("menor equivocado") << "<C:red><<><C:lime>"
                                      << "</FONT><FONT color=red>&lt;</FONT><FONT color=lime>";
    QTest::newRow("mayor y ampersand") << "a>b&c<C:red>><C:lime>"
                                       << "a&gt;b&amp;c</FONT><FONT color=red>&gt;</FONT><FONT "
                                          "color=lime>";
    QTest::newRow("etiqueta escrita a mano") << "<<>B>x&lt;"
                                             << "&lt;B&gt;x&amp;lt;";
    QTest::newRow("menor suelto") << "a<b"
                                  << "a&lt;b";
    QTest::newRow("mayúsculas no son del registro") << "<c:RED>"
                                                    << "&lt;c:RED&gt;";
    QTest::newRow("vacío") << ""
                           << "";
}

void TstInformes::escritoEnHtml() {
    QFETCH(QString, escrito);
    QFETCH(QString, html);
    QCOMPARE(EscritoEnHtml(escrito), html);
}

// The page is built as a string from the address, the three result lines and the typed text, then
// CodificarPagina turns it into bytes. Header lines end in CR LF, while the converted text and the
// closing tags run on with none. ñ and º become the single bytes 0xF1 and 0xBA. The typed text
// sits inside the lime FONT opened after BODY, which its first colour tag closes.
void TstInformes::paginaCompleta() {
    const QByteArray bytes = CodificarPagina(PaginaResultadosExamen(
        QStringLiteral("https://velotip.example"), QStringLiteral("PPM: 180"),
        QStringLiteral("Nº de errores: 2"), QStringLiteral("Nota: 7,5"),
        QStringLiteral("a<<>b<C:red>ñ<C:lime></>c&d<C:red>><C:lime></>")));
    const QByteArray esperada =
        "<HTML>\r\n<HEAD>\r\n<TITLE>Velotip: Resultados del examen</TITLE>\r\n</HEAD>\r\n"
        "<BODY bgcolor=black alink=red link=red vlink=lime>\r\n<FONT color=lime><center>\r\n"
        "<h1><big><big><a href=\"https://velotip.example\">Velotip</A></big></big><br>\r\n"
        "Resultados del examen de mecanograf\xED"
        "a</h1>\r\n"
        "<h3><a href=\"https://velotip.example\">https://velotip.example</A></h3>\r\n"
        "</center>\r\n<HR size=\"4\" width=\"409\">\r\n<ul>\r\n"
        "<li>PPM: 180\r\n<li>N\xBA de errores: 2\r\n<li>Nota: 7,5\r\n</ul>\r\n"
        "<HR size=\"4\" width=\"409\">\r\n"
        "<h2><U>Texto que ha escrito:</U></h2><BR><big>\r\n"
        "a&lt;b</FONT><FONT color=red>\xF1</FONT><FONT color=lime><BR>"
        "c&amp;d</FONT><FONT color=red>&gt;</FONT><FONT color=lime><BR>"
        "</big></FONT></BODY></HTML>";
    QCOMPARE(bytes, esperada);
}

void TstInformes::codificarPagina_data() {
    // Characters with a Windows-1252 byte take that byte; any other becomes a decimal character
    // reference of its full code point. ő gives &#337; and Ж gives &#1046;. The surrogate pair of
    // U+1F600 gives a single &#128512;, not one reference per half.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("castellano") << QStringLiteral("año ¿sí? €")
                                << QByteArray("a\xF1o \xBFs\xED? \x80");
    QTest::newRow("fuera de la página de códigos")
        << QStringLiteral("ő ñ Ж") << QByteArray("&#337; \xF1 &#1046;");
    QTest::newRow("fuera del plano básico")
        << (QStringLiteral("a") + QString::fromUcs4(U"\U0001F600")) << QByteArray("a&#128512;");
    // Not a byte-order mark in the middle of a text: a character like any other.
    QTest::newRow("U+FEFF") << QStringLiteral("a\uFEFFb") << QByteArray("a&#65279;b");
}

void TstInformes::codificarPagina() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CodificarPagina(texto), bytes);
}

// As with the .txt name, only the last extension changes: ".html" becomes ".htm", a dot in a
// folder name is ignored, and a name already ending in ".htm" is kept.
void TstInformes::nombreHtm_data() {
    QTest::addColumn<QString>("elegido");
    QTest::addColumn<QString>("guardado");
    QTest::newRow(".txt") << "/home/ana/examen.txt"
                          << "/home/ana/examen.htm";
    QTest::newRow("sin extensión") << "/home/ana/examen"
                                   << "/home/ana/examen.htm";
    QTest::newRow("carpeta con punto") << "/home/ana.b/examen"
                                       << "/home/ana.b/examen.htm";
    QTest::newRow("varios puntos") << "a.b.html"
                                   << "a.b.htm";
    QTest::newRow("ya es .htm") << "examen.htm"
                                << "examen.htm";
}

void TstInformes::nombreHtm() {
    QFETCH(QString, elegido);
    QFETCH(QString, guardado);
    QCOMPARE(NombreArchivoHtm(elegido), guardado);
}

// Creates the application object that the font metrics need and runs every private slot in the
// order declared.
QTEST_MAIN(TstInformes)
#include "tst_informes.moc"
