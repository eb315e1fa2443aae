// Exam windows: the tag-formatted label painting, the exam results window and saving its web
// page, and the exam viewer (counts, saving, printing).

#include "apoyo/archivos_prueba.h"
#include "reports/etiqueta_colores.h"
#include "reports/resultados_examen.h"
#include "reports/ver_examen.h"
#include "ui/fuentes.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace velotip;
using namespace velotip::prueba;

namespace {

// One message a window would have shown, kept by the tests' Mensaje hooks so a test can check its
// text and kind instead of a box appearing on screen.
struct TMensaje {
    QString texto;
    TipoMensaje tipo;
};

// Counts the pixels of `color` in `zona` of `imagen`, the zone given in the window's units and
// the count in the image's own pixels (the screen's, for a grab). Text is drawn smoothed, so a
// pixel counts when each channel is near its value in `color`: at least 128 where it is 255, at
// most 40 where it is 0 (the colours checked here are made of full and empty channels only).
// How many of the image's pixels an area of `area` pixels of the window takes.
int EnPixeles(const QImage &imagen, int area) {
    // The window area is scaled by the ratio on both axes. For example, with a ratio of 2, the 400
    // by 35 strip below the label's text (14000 window pixels) is 56000 image pixels. With a ratio
    // of 1.5 it is qRound(14000 × 2.25) = 31500.
    const qreal e = imagen.devicePixelRatio();
    return qRound(area * e * e);
}

int Pixeles(const QImage &imagen, const QRect &zona, const QColor &color) {
    // Each channel of `color` picks its own test. With red (255, 0, 0), a smoothed pixel of (180,
    // 30, 12) counts, because 180 ≥ 128 and 30, 12 ≤ 40. A pixel of (120, 0, 0) does not count. A
    // target channel that is neither 0 nor 255 would need an exact match.
    const auto cerca = [](int canal, int objetivo) {
        return objetivo == 0 ? canal <= 40 : objetivo == 255 ? canal >= 128 : canal == objetivo;
    };
    int n = 0;
    const qreal e = imagen.devicePixelRatio();
    // The zone is scaled to image pixels and then cut to the image's rectangle. A zone such as
    // QRect(0, 2 * alto, width, height), which runs past the bottom, is read only where the image
    // has pixels. With a ratio of 1.5, QRect(10, 0, 20, 40) becomes (15, 0, 30, 60).
    const QRect z =
        QRectF(zona.x() * e, zona.y() * e, zona.width() * e, zona.height() * e).toRect() &
        imagen.rect();
    // QRect's bottom() and right() are the last row and column inside, so both loops include them.
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (cerca(c.red(), color.red()) && cerca(c.green(), color.green()) &&
                cerca(c.blue(), color.blue()))
                ++n;
        }
    return n;
}

// A PDF printer at 300 dots per inch, the resolution of an ordinary office printer.
std::unique_ptr<QPrinter> ImpresoraPdf(const QString &ruta) {
    // The resolution asked for by HighResolution is then fixed at 300 by setResolution. Every
    // measurement in imprimirEnPdf is made on a printer built here, so it matches the one the
    // window prints on.
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(ruta);
    p->setResolution(300);
    p->setPageSize(QPageSize(QPageSize::A4));
    return p;
}

// A word that pdftotext found, in points from the top-left corner of its page.
struct TPalabra {
    int pagina;
    double x, y, abajo;
    QString texto;
};

// Runs pdftotext with -bbox and "-", so the page and word boxes arrive on standard output. If the
// tool does not end within 60 seconds, or exits with a non-zero code, `error` gets its standard
// error and the list is empty. `error` must not be null.
QList<TPalabra> PalabrasPdf(const QString &ruta, QString *error) {
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), ruta, QStringLiteral("-")});
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0) {
        *error = QString::fromUtf8(proceso.readAllStandardError());
        return {};
    }
    const QString html = QString::fromUtf8(proceso.readAllStandardOutput());
    // The pattern has two alternatives: the start of a page element, or a word element with xMin,
    // yMin and yMax captured (xMax is skipped) and its text. Matches come in document order, so
    // each page's marker is counted before the words inside it. The word text is kept as printed,
    // with no entities decoded.
    static const QRegularExpression pagina(QStringLiteral("<page |<word xMin=\"([0-9.]+)\" "
                                                          "yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                                                          "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<TPalabra> palabras;
    // The page counter starts at 0. The first "<page" makes it 1, so words are numbered from page
    // 1. A word found before any page would keep 0, which imprimirEnPdf rejects.
    int n = 0;
    for (const QRegularExpressionMatch &m : pagina.globalMatch(html)) {
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++n;
            continue;
        }
        palabras.append({n, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4)});
    }
    return palabras;
}

QString Renglon(int n) {
    // Pads the number to three digits with zeros. Renglon(7) is "Renglón 007" and Renglon(123) is
    // "Renglón 123", so all lines of a printout have the same width.
    return QStringLiteral("Renglón %1").arg(n, 3, 10, QChar(u'0'));
}

} // namespace

// QtTest runs the private slots in declaration order. Each slot with a _data twin runs once per
// row that the twin adds.
class TstExamenes : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    // Tag-formatted label
    void etiquetaPintaLosTresColores();
    void etiquetaTransparenteYVacia();

    // Exam results window
    void ventanaRellenar();
    void ventanaGuardaPagina();
    void ventanaSobrescribeProtegido_data();
    void ventanaSobrescribeProtegido();
    void ventanaGuardarCanceladoOImposible();
    void botonCerrarSeIlumina();

    // Exam viewer
    void cuentas_data();
    void cuentas();
    void lineasLargasSeParten();
    void guardarComoTxt();
    void guardarNoPuede_data();
    void guardarNoPuede();
    void imprimirEnPdf();
    void imprimirSinImpresora();
};

void TstExamenes::initTestCase() {
    // Runs once before the first test function, so every window built below resolves the fonts it
    // asks for in the same way.
    AplicarSustitucionesFuentes();
}

// ---- Tag-formatted label -------------------------------------------------------------------

void TstExamenes::etiquetaPintaLosTresColores() {
    TColoredLabel etiqueta;
    etiqueta.setFont(Fuente(QStringLiteral("Arial"), 24, true));
    QPalette paleta = etiqueta.palette();
    paleta.setColor(QPalette::Window, Qt::black);
    // Black background with blue as the default text colour. The tags in the caption then switch
    // to red and then to lime, giving three runs of "MMM" in three colours.
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 255));
    etiqueta.setPalette(paleta);
    etiqueta.resize(400, 80);
    etiqueta.setText(QStringLiteral("MMM<C:red>MMM<C:lime>MMM"));

    const QImage imagen = etiqueta.grab().toImage();
    // All three runs use the same font and the same letters, so each run is `w` pixels wide,
    // starting at x = 0. The zones are these three slices across the top 40 of the label's 80
    // pixels.
    const int w = QFontMetrics(etiqueta.font()).horizontalAdvance(QStringLiteral("MMM"));
    const QColor azul(0, 0, 255), rojo(255, 0, 0), lima(0, 255, 0);
    const QRect zonas[3] = {QRect(0, 0, w, 40), QRect(w, 0, w, 40), QRect(2 * w, 0, w, 40)};
    const QColor colores[3] = {azul, rojo, lima};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int n = Pixeles(imagen, zonas[i], colores[j]);
            // Diagonal cells must hold more than 20 pixels of their own colour. Every other cell
            // must hold none, which proves that no colour spills into the neighbouring run.
            if (i == j)
                QVERIFY2(n > 20, qPrintable(QStringLiteral("zona %1: %2 píxeles").arg(i).arg(n)));
            else
                QVERIFY2(n == 0, qPrintable(QStringLiteral("zona %1, color %2").arg(i).arg(j)));
        }
    }
    // Below the text, only the background.
    QCOMPARE(Pixeles(imagen, QRect(0, 45, 400, 35), Qt::black), EnPixeles(imagen, 400 * 35));
}

void TstExamenes::etiquetaTransparenteYVacia() {
    QWidget fondo;
    QPalette blanco = fondo.palette();
    blanco.setColor(QPalette::Window, Qt::white);
    fondo.setPalette(blanco);
    // The white parent fills its own background. Whatever the label does not paint therefore stays
    // white.
    fondo.setAutoFillBackground(true);
    fondo.resize(100, 40);

    // The label covers the whole parent and has a black Window colour, so an opaque label hides
    // the white entirely.
    auto *etiqueta = new TColoredLabel(&fondo);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, Qt::black);
    etiqueta->setPalette(paleta);
    etiqueta->setGeometry(0, 0, 100, 40);

    // An empty caption, opaque: the background alone.
    QImage imagen = fondo.grab().toImage();
    // Even with no caption, the opaque label paints black on every one of the 100 × 40 window
    // pixels.
    QCOMPARE(Pixeles(imagen, imagen.rect(), Qt::black), EnPixeles(imagen, 100 * 40));

    // Once transparent, the label paints no background. No black remains, more than half the area
    // is the parent's white, and the red "x" is still drawn.
    etiqueta->setTransparent(true);
    etiqueta->setText(QStringLiteral("<C:red>x"));
    imagen = fondo.grab().toImage();
    QCOMPARE(Pixeles(imagen, imagen.rect(), Qt::black), 0);
    QVERIFY(Pixeles(imagen, imagen.rect(), Qt::white) > EnPixeles(imagen, 100 * 40 / 2));
    QVERIFY(Pixeles(imagen, imagen.rect(), QColor(255, 0, 0)) > 0);
}

// ---- Exam results window --------------------------------------------------------------------

void TstExamenes::ventanaRellenar() {
    TFResultadosExamen v;
    // The window opens at this fixed size before any text is filled in.
    QCOMPARE(v.size(), QSize(583, 353));
    QCOMPARE(v.windowTitle(), QStringLiteral("Resultados del examen"));
    // The text to copy ends its lines with \r. The typed text carries colour tags and ends each
    // line with "</>". The last three strings are the captions. The copy label shows the \r as
    // line breaks, with the trailing one dropped.
    v.Rellenar(QStringLiteral("Mamá\rSegunda línea\r"),
               QStringLiteral("<C:red>M<C:lime>amá</>Segunda línea</>"), QStringLiteral("PPM: 120"),
               QStringLiteral("Nº de errores: 1"), QStringLiteral("Nota: 9"));
    QCOMPARE(v.LabelACopiar->text(), QStringLiteral("Mamá\nSegunda línea"));
    // Two lines of copy text need a label at least two font lines high.
    QVERIFY(v.LabelACopiar->height() >= 2 * v.LabelACopiar->fontMetrics().height());
    QCOMPARE(v.LabelEscrito->size(), v.LabelACopiar->size());
    QCOMPARE(v.LabelEscrito->text(), QStringLiteral("<C:red>M<C:lime>amá</>Segunda línea</>"));
    // A screen reader reads what was typed, not the tags.
    QCOMPARE(QAccessible::queryAccessibleInterface(v.LabelEscrito)->text(QAccessible::Name),
             QStringLiteral("Mamá\nSegunda línea"));
    QCOMPARE(v.LabelPPM->text(), QStringLiteral("PPM: 120"));
    QCOMPARE(v.LabelNErrores->text(), QStringLiteral("Nº de errores: 1"));
    QCOMPARE(v.LabelNota->text(), QStringLiteral("Nota: 9"));
    // The typed label lives in the scroll box's viewport, so it scrolls with the box rather than
    // growing the window.
    QCOMPARE(v.LabelEscrito->parentWidget(), v.SBCopiado->viewport());

    // The typed label draws on the scroll box's black, in its lime, the wrong key in red.
    v.show();
    // The label is grabbed after show(), so it is painted at its final size.
    QImage imagen = v.LabelEscrito->grab().toImage();
    QVERIFY(Pixeles(imagen, imagen.rect(), QColor(0, 255, 0)) > 0);
    QVERIFY(Pixeles(imagen, imagen.rect(), QColor(255, 0, 0)) > 0);
    // More than half the grabbed pixels are the black background. The few letters of text cover
    // much less.
    QVERIFY(Pixeles(imagen, imagen.rect(), Qt::black) > imagen.width() * imagen.height() / 2);

    // Wrong keys wider than the right ones: the typed label grows rather than lose the end
    // of what was typed.
    v.Rellenar(
        QStringLiteral("iii\rlll\r"), QStringLiteral("<C:red>WWW<C:lime></>l<C:red>M<C:lime>l</>"),
        QStringLiteral("PPM: 1"), QStringLiteral("Nº de errores: 4"), QStringLiteral("Nota: 0"));
    // "WWW" was typed where "iii" was due, and it is much wider. The typed label must therefore be
    // at least that wide, and wider than the copy label.
    const int ancho = QFontMetrics(v.LabelEscrito->font()).horizontalAdvance(QStringLiteral("WWW"));
    QVERIFY(v.LabelEscrito->width() >= ancho);
    QVERIFY(v.LabelEscrito->width() > v.LabelACopiar->width());
    QCOMPARE(QAccessible::queryAccessibleInterface(v.LabelEscrito)->text(QAccessible::Name),
             QStringLiteral("WWW\nlMl"));
    imagen = v.LabelEscrito->grab().toImage();
    const int alto = QFontMetrics(v.LabelEscrito->font()).height();
    // "WWW" whole on the first line, and the second line's M where it belongs.
    QVERIFY(Pixeles(imagen, QRect(v.LabelACopiar->width(), 0, ancho, alto), QColor(255, 0, 0)) > 0);
    // The red "M" of the second line lies within one font line below the first. The next assertion
    // checks that nothing red lies any lower.
    QVERIFY(Pixeles(imagen, QRect(0, alto, ancho, alto), QColor(255, 0, 0)) > 0);
    QCOMPARE(
        Pixeles(imagen, QRect(0, 2 * alto, imagen.width(), imagen.height()), QColor(255, 0, 0)), 0);
}

void TstExamenes::ventanaGuardaPagina() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TFResultadosExamen v;
    // In the typed string, "<<>" stands for a literal "<". The page shows it as "a&lt;", so a "<"
    // in the text cannot open a tag in the HTML.
    v.Rellenar(QStringLiteral("a<b\r"), QStringLiteral("a<<><C:red>c<C:lime></>"),
               QStringLiteral("PPM: 60"), QStringLiteral("Nº de errores: 1"),
               QStringLiteral("Nota: 5"));
    QList<TMensaje> mensajes;
    // The two hooks stand in for the message box and the save dialog. The dialog "answers" a .txt
    // name.
    v.Mensaje = [&mensajes](const QString &t, TipoMensaje k) { mensajes.append({t, k}); };
    v.SaveDialog1 = [&dir] { return dir.filePath(QStringLiteral("resultados.txt")); };
    v.show();

    // The name is saved with its extension replaced by .htm. The message names only the file, not
    // the folder, and no .txt file is created.
    QTest::mouseClick(v.SBGuardar, Qt::LeftButton);
    QCOMPARE(mensajes.size(), 1);
    QCOMPARE(mensajes[0].tipo, tmInformacion);
    QCOMPARE(mensajes[0].texto,
             QStringLiteral("Resultados del examen guardado en el archivo: \r\nresultados.htm"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("resultados.txt"))));

    const QByteArray bytes = Leer(dir.filePath(QStringLiteral("resultados.htm")));
    // The file holds exactly the bytes of Pagina(), with CRLF line ends and one byte per
    // character: "\xBA" is the "º" of "Nº".
    QCOMPARE(bytes, v.Pagina());
    QVERIFY(bytes.startsWith("<HTML>\r\n<HEAD>\r\n"));
    QVERIFY(bytes.contains("<li>PPM: 60\r\n<li>N\xBA de errores: 1\r\n<li>Nota: 5\r\n</ul>"));
    QVERIFY(bytes.endsWith("<big>\r\na&lt;</FONT><FONT color=red>c</FONT><FONT color=lime><BR>"
                           "</big></FONT></BODY></HTML>"));
    // The exam text itself is not in the page.
    QVERIFY(!bytes.contains("a<b"));
}

void TstExamenes::ventanaSobrescribeProtegido_data() {
    QTest::addColumn<int>("permisos");
    // The first row is read-only for everyone, the second readable only by the owner, and the
    // third writable by the owner. Saving must replace the old 5000 bytes in each case.
    QTest::newRow("solo lectura") << int(QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup |
                                         QFile::ReadOther);
    QTest::newRow("solo lectura del dueño") << int(QFile::ReadOwner | QFile::ReadUser);
    QTest::newRow("escribible") << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                       QFile::WriteUser | QFile::ReadGroup);
}

void TstExamenes::ventanaSobrescribeProtegido() {
    QFETCH(int, permisos);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("entrega.htm"));
    QVERIFY(Escribir(ruta, QByteArray(5000, 'x')));
    QVERIFY(QFile::setPermissions(ruta, QFile::Permissions(permisos)));

    TFResultadosExamen v;
    v.Rellenar(QStringLiteral("ab\r"), QStringLiteral("ab</>"), QStringLiteral("PPM: 1"),
               QStringLiteral("Nº de errores: 0"), QStringLiteral("Nota: 10"));
    QList<TMensaje> mensajes;
    v.Mensaje = [&mensajes](const QString &t, TipoMensaje k) { mensajes.append({t, k}); };
    v.SaveDialog1 = [&ruta] { return ruta; };
    // Calls the slot directly. The window does not need to be shown for a save.
    v.SBGuardarClick();

    QCOMPARE(mensajes.size(), 1);
    QCOMPARE(mensajes[0].tipo, tmInformacion);
    // The whole old content is gone: the file now equals the page.
    QCOMPARE(Leer(ruta), v.Pagina());
    // The bits on disk; the "user" bits only say what the running user may do.
    const QFile::Permissions usuario = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    // The user bits are dropped from both sides before the comparison. For "solo lectura del
    // dueño" (ReadOwner | ReadUser), both sides come down to ReadOwner alone.
    QCOMPARE(int(QFileInfo(ruta).permissions() & ~usuario), permisos & ~int(usuario));
}

void TstExamenes::ventanaGuardarCanceladoOImposible() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TFResultadosExamen v;
    v.Rellenar(QStringLiteral("ab\r"), QStringLiteral("ab</>"), QStringLiteral("PPM: 1"),
               QStringLiteral("Nº de errores: 0"), QStringLiteral("Nota: 10"));
    QList<TMensaje> mensajes;
    v.Mensaje = [&mensajes](const QString &t, TipoMensaje k) { mensajes.append({t, k}); };

    // An empty name from the dialog means the save was cancelled. No message is shown and the
    // folder stays empty.
    v.SaveDialog1 = [] { return QString(); };
    v.SBGuardarClick();
    QVERIFY(mensajes.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());

    // The parent folder does not exist, so the file cannot be created. The error message carries
    // the full path, unlike the success message, which gives only the file name.
    const QString imposible = dir.filePath(QStringLiteral("no-existe/resultados.htm"));
    v.SaveDialog1 = [&imposible] { return imposible; };
    v.SBGuardarClick();
    QCOMPARE(mensajes.size(), 1);
    QCOMPARE(mensajes[0].tipo, tmError);
    QVERIFY2(mensajes[0].texto.startsWith(QStringLiteral("No se pudo guardar el archivo:\r\n") +
                                          imposible),
             qPrintable(mensajes[0].texto));
}

void TstExamenes::botonCerrarSeIlumina() {
    TFResultadosExamen v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.Boton->size(), QSize(106, 39));
    // cacheKey identifies the pixmap the button shows. The two images must be distinct pixmaps, or
    // the comparisons below could not tell them apart.
    const qint64 sin = v.Boton->pixmap().cacheKey();
    QVERIFY(v.ImgCon.cacheKey() != v.ImgSin.cacheKey());

    // Hover is handled through events, so each check uses QTRY and waits for the swap. Moving onto
    // the button shows the lit image, and leaving it for another widget brings back the plain one.
    QTest::mouseMove(v.Boton, QPoint(50, 20));
    QTRY_VERIFY(v.Boton->pixmap().cacheKey() != sin);
    QTest::mouseMove(v.LabelNota, QPoint(2, 2));
    QTRY_COMPARE(v.Boton->pixmap().cacheKey(), sin);
    QTest::mouseMove(v.Boton, QPoint(40, 10));
    QTRY_VERIFY(v.Boton->pixmap().cacheKey() != sin);
    // The panel around the button also counts as outside it, so the plain image returns.
    QTest::mouseMove(v.PanelBoton, QPoint(200, 50));
    QTRY_COMPARE(v.Boton->pixmap().cacheKey(), sin);

    // A click on the picture accepts the dialog and hides it, as a push button would.
    QTest::mouseClick(v.Boton, Qt::LeftButton, {}, QPoint(50, 20));
    QVERIFY(!v.isVisible());
    QCOMPARE(v.result(), int(QDialog::Accepted));

    // A screen reader reads the picture as the button "Aceptar" and closes the window with it.
    v.show();
    // The picture reports itself as a button named "Aceptar" with a press action. Pressing through
    // the accessibility interface closes the window just as the click did.
    QAccessibleInterface *boton = QAccessible::queryAccessibleInterface(v.Boton);
    QVERIFY(boton && boton->actionInterface());
    QCOMPARE(boton->role(), QAccessible::Button);
    QCOMPARE(boton->text(QAccessible::Name), QStringLiteral("Aceptar"));
    boton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!v.isVisible());
}

// ---- Exam viewer ----------------------------------------------------------------------------

void TstExamenes::cuentas_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("lineas");
    QTest::addColumn<int>("caracteres");
    // Each line is counted without its leading and trailing blanks. For "ab\r\n c \r\n", that is
    // "ab" (2) plus "c" (1), giving 3. A final CRLF adds no line. An empty middle line still
    // counts as a line but adds no characters, so "uno dos", "" and "tres" give 3 lines and 7 + 4
    // = 11 characters.
    QTest::newRow("ejemplo") << "ab\r\n c \r\n" << 2 << 3;
    QTest::newRow("sin salto final") << "ab\r\n c " << 2 << 3;
    QTest::newRow("línea vacía en medio") << "uno dos\r\n\r\ntres" << 3 << 11;
    QTest::newRow("solo un salto") << "\r\n" << 1 << 0;
    QTest::newRow("tabuladores en los extremos") << "\tañá \t\r\n" << 1 << 3;
    QTest::newRow("vacío") << "" << 0 << 0;
}

void TstExamenes::cuentas() {
    QFETCH(QString, texto);
    QFETCH(int, lineas);
    QFETCH(int, caracteres);
    TFVerExamen v;
    QCOMPARE(v.windowTitle(), QStringLiteral("Ver/Imprimir Examen"));
    v.PonerTexto(texto);
    v.show();
    QCOMPARE(v.LabelNLin->text(), QStringLiteral("Nº de líneas: %1").arg(lineas));
    QCOMPARE(v.LabelNCar->text(), QStringLiteral("Nº de caracteres: %1").arg(caracteres));
    // The memo shows the text with each CRLF turned into a single line feed.
    QCOMPARE(v.Memo1->toPlainText(),
             QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TstExamenes::lineasLargasSeParten() {
    TFVerExamen v;
    QStringList palabras;
    for (int i = 0; i < 60; ++i)
        palabras << QStringLiteral("palabra%1").arg(i);
    // Sixty words, "palabra0" to "palabra59", joined by single spaces: far wider than the memo, so
    // the line must wrap.
    const QString larga = palabras.join(u' ');
    v.PonerTexto(QStringLiteral("corta\r\n") + larga + QStringLiteral("\r\n"));

    // Counted before the window is shown and after: the same lines.
    const QStringList antes = v.LineasMemo();
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // The wrap width is the viewport's width in pixels, so the lines break where the memo really
    // ends.
    QCOMPARE(v.Memo1->viewport()->width(), v.Memo1->lineWrapColumnOrWidth());
    QCOMPARE(v.LineasMemo(), antes);

    QVERIFY(antes.size() > 3);
    QCOMPARE(antes[0], QStringLiteral("corta"));
    // Joining the pieces of the long line with nothing between them gives it back. The spaces at
    // the breaks are therefore still inside the pieces, at their ends.
    QCOMPARE(antes.mid(1).join(QString()), larga);
    const QFontMetrics m(v.Memo1->font());
    for (const QString &l : antes)
        QVERIFY2(m.horizontalAdvance(l.trimmed()) <= v.Memo1->viewport()->width(), qPrintable(l));
    QCOMPARE(v.LabelNLin->text(), QStringLiteral("Nº de líneas: %1").arg(antes.size()));
    QCOMPARE(v.LabelNCar->text(),
             QStringLiteral("Nº de caracteres: %1").arg(ContarExamen(antes).Caracteres));
    // Each wrapped line loses the space it was broken at.
    QCOMPARE(ContarExamen(antes).Caracteres, 5 + larga.size() - (antes.size() - 2));
}

void TstExamenes::guardarComoTxt() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TFVerExamen v;
    QList<TMensaje> mensajes;
    v.Mensaje = [&mensajes](const QString &t, TipoMensaje k) { mensajes.append({t, k}); };
    v.PonerTexto(QStringLiteral("Añadió\r\nla lección\r\n"));
    const QString ruta = dir.filePath(QStringLiteral("examen.txt"));
    // An earlier examen.txt of 300 bytes is already there to be overwritten.
    QVERIFY(Escribir(ruta, QByteArray(300, 'x')));

    v.SaveDialog1 = [&dir] { return dir.filePath(QStringLiteral("examen.doc")); };
    // The dialog answers "examen.doc", but the file is saved as examen.txt. It replaces the old
    // file with no message, and no .doc file appears.
    QTest::mouseClick(v.btnGuardar, Qt::LeftButton);
    QVERIFY(mensajes.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("examen.doc"))));
    // The text is written one byte per character, with its CRLF line ends kept.
    QCOMPARE(Leer(ruta), QByteArray("A\xF1"
                                    "adi\xF3\r\nla lecci\xF3n\r\n"));

    // A name with no extension gets ".txt" added. Because the folder is missing, the error message
    // names that .txt path.
    v.SaveDialog1 = [&dir] { return dir.filePath(QStringLiteral("falta/examen")); };
    v.btnGuardarClick();
    QCOMPARE(mensajes.size(), 1);
    QCOMPARE(mensajes[0].tipo, tmError);
    QVERIFY(mensajes[0].texto.contains(dir.filePath(QStringLiteral("falta/examen.txt"))));
}

// A save that cannot be done says why, in the system's words, and leaves the file that was there
// as it was.
void TstExamenes::guardarNoPuede_data() {
    QTest::addColumn<int>("error"); // what stands in the way, as the system's error number
    QTest::addColumn<int>("cabe");  // the bytes a file may grow to, for EFBIG
    // Each row sets up one obstacle. ENOENT uses a path inside a missing folder. EISDIR uses a
    // folder with the file's name. EACCES uses a read-only earlier file. EFBIG caps file size at 0
    // or 5 bytes.
    QTest::newRow("carpeta que falta") << ENOENT << 0;
    QTest::newRow("carpeta con ese nombre") << EISDIR << 0;
    QTest::newRow("solo lectura") << EACCES << 0;
    QTest::newRow("no cabe") << EFBIG << 0;
    QTest::newRow("cabe en parte") << EFBIG << 5;
}

void TstExamenes::guardarNoPuede() {
    QFETCH(int, error);
    QFETCH(int, cabe);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(error == ENOENT ? QStringLiteral("falta/examen.txt")
                                                      : QStringLiteral("examen.txt"));
    const QByteArray viejo = "examen anterior\r\n";
    if (error == EISDIR) QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("examen.txt")));
    if (error == EACCES || error == EFBIG) QVERIFY(Escribir(ruta, viejo));
    if (error == EACCES) {
        QVERIFY(QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadUser));
        // A user whose permissions are not checked could write the file anyway, so the row cannot
        // produce EACCES.
        if (QFileInfo(ruta).isWritable()) QSKIP("this user may write a read-only file (root)");
    }

    TFVerExamen v;
    QList<TMensaje> mensajes;
    v.Mensaje = [&mensajes](const QString &t, TipoMensaje k) { mensajes.append({t, k}); };
    v.PonerTexto(QStringLiteral("Añadió\r\nla lección\r\n"));
    // The dialog answers the path without ".txt", so the window must add the extension back to
    // reach `ruta`.
    v.SaveDialog1 = [&ruta] { return QString(ruta).replace(QStringLiteral(".txt"), QString()); };
    if (error == EFBIG) {
        // No file may grow past `cabe` bytes: the write fails there, as on a full disk.
        rlimit antes{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &antes), 0);
        rlimit limite = antes;
        limite.rlim_cur = rlim_t(cabe);
        // Going past RLIMIT_FSIZE sends SIGXFSZ, which by default ends the process. Ignoring the
        // signal makes the write fail with EFBIG instead.
        const auto senal = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
        v.btnGuardarClick();
        // The limit and the signal handler are restored right after the single save, before any
        // assertion can return early. This way the cap never reaches the test log or later tests.
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, senal);
    } else {
        v.btnGuardarClick();
    }

    QCOMPARE(mensajes.size(), 1);
    QCOMPARE(mensajes[0].tipo, tmError);
    // The exact message: a fixed first line, the path, a blank line, and the system's text for the
    // error number in parentheses.
    QCOMPARE(mensajes[0].texto, QStringLiteral("No se pudo guardar el archivo:\r\n") + ruta +
                                    QStringLiteral("\r\n\r\n(") + qt_error_string(error) +
                                    QStringLiteral(")"));
    if (error == EISDIR) QVERIFY(QFileInfo(ruta).isDir());
    // The earlier file keeps its bytes even in "cabe en parte", where 5 bytes could have been
    // written.
    if (error == EACCES || error == EFBIG) QCOMPARE(Leer(ruta), viejo);
    // Nothing is left beside it.
    const QStringList quedan =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // No partial or temporary file is left in the folder. Only examen.txt remains, whether it is
    // the old file or the blocking folder, and nothing is left at all when the folder was missing.
    QCOMPARE(quedan, error == ENOENT ? QStringList() : QStringList{QStringLiteral("examen.txt")});
}

void TstExamenes::imprimirEnPdf() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("examen.pdf"));

    // What the layout must come to on this printer.
    const std::unique_ptr<QPrinter> modelo = ImpresoraPdf(ruta);
    // The line height is measured in printer device pixels, with the default font on the model
    // printer.
    const int alto = QFontMetrics(QFont(), modelo.get()).height();
    // The layout keeps 200 device pixels at the top and 200 at the bottom, hence the 400. For
    // example, a page height of 3300 with lines of 50 gives (3300 − 400) / 50 = 58 lines per page.
    const int porPagina = (modelo->height() - 400) / alto;
    QVERIFY2(porPagina > 10 && porPagina < 200, qPrintable(QString::number(porPagina)));
    const QRect pagina = modelo->pageRect(QPrinter::DevicePixel).toRect();
    // Converts device pixels into the points pdftotext reports. At 300 dpi, one pixel is 72 / 300
    // = 0.24 pt.
    const double punto = 72.0 / modelo->resolution();

    // Two full pages plus five lines, so the printout must run to exactly three pages, the last
    // holding five lines.
    const int total = 2 * porPagina + 5;
    QStringList lineas;
    for (int i = 1; i <= total; ++i)
        lineas << Renglon(i);
    TFVerExamen v;
    v.PonerTexto(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // The hook gives the window a fresh PDF printer on the same path each time it prints.
    v.Impresora = [&ruta] { return ImpresoraPdf(ruta); };
    QList<TMensaje> mensajes;
    v.Mensaje = [&mensajes](const QString &t, TipoMensaje k) { mensajes.append({t, k}); };
    QTest::mouseClick(v.BitBtnImprimir, Qt::LeftButton);
    QVERIFY(mensajes.isEmpty());

    QString error;
    const QList<TPalabra> palabras = PalabrasPdf(ruta, &error);
    QVERIFY2(!palabras.isEmpty(), qPrintable(error));

    // The numbers of the lines on each page, in order, with where they stand.
    QList<QList<TPalabra>> paginas(3);
    for (const TPalabra &p : palabras) {
        QVERIFY2(p.pagina >= 1 && p.pagina <= 3, qPrintable(p.texto));
        // Each printed line becomes two words, "Renglón" and its three digits. Keeping only the
        // digits leaves one entry per line, in order, for each page.
        if (p.texto != QStringLiteral("Renglón")) paginas[p.pagina - 1].append(p);
    }
    QCOMPARE(paginas[0].size(), porPagina);
    QCOMPARE(paginas[1].size(), porPagina);
    QCOMPARE(paginas[2].size(), 5);
    QCOMPARE(paginas[0].first().texto, QStringLiteral("001"));
    // mid(8) drops the eight characters of "Renglón ", so Renglon(58).mid(8) is "058".
    QCOMPARE(paginas[0].last().texto, Renglon(porPagina).mid(8));
    QCOMPARE(paginas[1].first().texto, Renglon(porPagina + 1).mid(8));
    QCOMPARE(paginas[2].first().texto, Renglon(2 * porPagina + 1).mid(8));

    // 200 device pixels from the left and top of the printable area, one line height apart,
    // and the last line of a page ends above the bottom 200 pixels.
    QList<TPalabra> primeras;
    for (const TPalabra &p : palabras)
        if (p.pagina == 1 && p.texto == QStringLiteral("Renglón")) primeras.append(p);
    QCOMPARE(primeras.size(), porPagina);
    const double izquierda = (pagina.left() + 200) * punto;
    const double arriba = (pagina.top() + 200) * punto;
    // The left edge may differ from the margin by up to 2 pt. The top of the first word must lie
    // within one line below the top margin.
    QVERIFY2(qAbs(primeras[0].x - izquierda) < 2.0,
             qPrintable(QStringLiteral("%1 / %2").arg(primeras[0].x).arg(izquierda)));
    QVERIFY2(primeras[0].y >= arriba - 0.5 && primeras[0].y < arriba + alto * punto,
             qPrintable(QStringLiteral("%1 / %2").arg(primeras[0].y).arg(arriba)));
    // Lines are one line height apart to within 0.3 pt, and the last line's offset from the first
    // adds up to within 1 pt.
    QVERIFY(qAbs((primeras[1].y - primeras[0].y) - alto * punto) < 0.3);
    QVERIFY(qAbs((primeras.last().y - primeras[0].y) - (porPagina - 1) * alto * punto) < 1.0);
    // The bottom of the last word on page 1 lies above the 200 pixels kept at the foot of the
    // page.
    QVERIFY(primeras.last().abajo <= (pagina.top() + modelo->height() - 200) * punto + 0.5);
}

void TstExamenes::imprimirSinImpresora() {
    TFVerExamen v;
    v.PonerTexto(QStringLiteral("uno\r\ndos\r\n"));
    QList<TMensaje> mensajes;
    v.Mensaje = [&mensajes](const QString &t, TipoMensaje k) { mensajes.append({t, k}); };
    // A null printer from the hook means there is no printer. The window shows its message and
    // prints nothing.
    v.Impresora = [] { return std::unique_ptr<QPrinter>(); };
    v.BitBtnImprimirClick();
    QCOMPARE(mensajes.size(), 1);
    QVERIFY2(mensajes[0].texto.contains(QStringLiteral("no hay ninguna impresora")),
             qPrintable(mensajes[0].texto));

    // The window's own choice of printer says the same when the system has none.
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("This system has a default printer");
    TFVerExamen sistema;
    sistema.PonerTexto(QStringLiteral("uno\r\n"));
    // Both windows use the same hook, so the second message lands in the same list and can be
    // compared with the first.
    sistema.Mensaje = v.Mensaje;
    sistema.BitBtnImprimirClick();
    QCOMPARE(mensajes.size(), 2);
    QCOMPARE(mensajes[1].texto, mensajes[0].texto);
}

// Builds the application object and runs every private slot of TstExamenes.
QTEST_MAIN(TstExamenes)
#include "tst_examenes.moc"
