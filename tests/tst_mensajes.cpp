// Message windows: line breaking, layout arithmetic, keys, the hover frame and the
// blocking calls MostrarMensaje and PreguntarSiNoCancelar.

#include "apoyo/ventanas_prueba.h"
#include "ui/etiqueta_texto.h"
#include "ui/fuentes.h"
#include "ui/mensajes.h"
#include "ui/paneles.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace velotip;

namespace {

// Every character 10 pixels wide, so wrap results can be written down by hand.
int AnchoFijo(const QString &s) {
    // Counts UTF-16 code units, so every character is 10 pixels wide. "hola" measures 40, and a
    // 10-character line measures exactly 100, the wrap width used by the table; an 11-character
    // line would be 110 and not fit.
    return int(s.size()) * 10;
}

// The picture at its own size in the window's units, `escala` screen pixels to the unit.
QImage Renderizar(const QString &ruta, qreal escala = 1) {
    // defaultSize is the SVG's own size in the window's units, and the rest of the function builds
    // on it.
    QSvgRenderer svg(ruta);
    // The buffer has escala times as many pixels, and setting the device pixel ratio brings
    // deviceIndependentSize back to defaultSize. At escala 2, a 38×40 picture gets 76×80 pixels
    // but still reports 38×40, which tipos() compares with the table.
    QImage imagen(svg.defaultSize() * escala, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(escala);
    // The image starts transparent so that the areas the SVG leaves unpainted match the empty
    // areas of the shown pixmap.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    // The target rectangle is in logical units, and the painter maps it through the image's ratio.
    // The picture therefore fills the whole buffer at any escala.
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(svg.defaultSize())));
    return imagen;
}

// Lines shown by the text label (its text starts with an empty line).
QStringList LineasDeEtiqueta(const TFMensajes &d) {
    // The label text begins with '\n', so splitting gives an empty first element. Removing it
    // leaves one element per shown line: "\nuno\ndos" gives ["uno", "dos"].
    QStringList lineas = d.lblTexto->text().split(u'\n');
    lineas.removeFirst();
    return lineas;
}

// Watches the modal window of a blocking call: runs `accion` on it as soon as it is up.
// If it is still open afterwards it is closed, so that a failing test cannot hang, and
// `quedoAbierta` says so.
struct Sonda {
    // This is a QPointer, so it turns null once the blocking call deletes the window. The tests
    // check that with isNull instead of touching a deleted widget.
    QPointer<QWidget> dialogo;
    // Set only when a modal window was found at all.
    bool vista = false;
    // Holds the result of waiting for activation. It is false if the window did not become active
    // within qWaitForWindowActive's timeout.
    bool activa = false;
    // Set when the window was still visible after accion, so the probe had to close it itself.
    bool quedoAbierta = false;
    // Stays -1 when the modal window is not a TFMensajes.
    int tag = -1; // the window's Tag once `accion` is done
};

// This must be called before the blocking call, because its timer only fires inside that call's
// event loop. The first try is posted at 0 ms and each retry 10 ms after the last, up to 300
// retries. That gives about three seconds of polling before it gives up with vista still false.
void AlAbrirse(Sonda *sonda, std::function<void(QWidget *)> accion, int intentos = 300) {
    // Only the first call arrives with the default 300, so only it gets the 0 ms delay; retries
    // wait 10 ms.
    QTimer::singleShot(intentos == 300 ? 0 : 10, [=] {
        // Whichever modal widget is active is taken as the window to act on. Having none means the
        // blocking call has not shown its window yet.
        QWidget *ventana = QApplication::activeModalWidget();
        if (!ventana) {
            // The retry is rescheduled rather than looped, so the event loop keeps running between
            // tries. When intentos reaches 0 the chain stops, and the test's QVERIFY(sonda.vista)
            // reports it.
            if (intentos > 0) AlAbrirse(sonda, accion, intentos - 1);
            return;
        }
        sonda->vista = true;
        // The window is stored before accion runs, because accion may close and destroy it. The
        // QPointer then becomes null instead of dangling.
        sonda->dialogo = ventana;
        // Keys and shortcuts reach only the active window; activation comes a little later.
        sonda->activa = QTest::qWaitForWindowActive(ventana);
        // accion runs inside the blocking call's event loop. A failing QVERIFY in it only returns
        // from the lambda, so the checks on sonda after the call are what report the outcome.
        accion(ventana);
        // Tag is read after accion, so it holds whatever the key or click left in the window; it
        // is read before the probe closes a window that stayed open.
        if (auto *d = qobject_cast<TFMensajes *>(sonda->dialogo.data())) sonda->tag = d->Tag;
        // The check goes through the QPointer, not the raw ventana: if accion destroyed the
        // window, only the QPointer knows it.
        if (sonda->dialogo && sonda->dialogo->isVisible()) {
            sonda->quedoAbierta = true;
            // Closing the window lets the blocking call return. A test whose action did nothing
            // then fails on quedoAbierta instead of hanging.
            sonda->dialogo->close();
        }
    });
}

// The sentence is long and has spaces, so at the memo's wrap width it needs several lines.
// partirConFuenteReal and textoAncho both use it.
const QString kLargo =
    QStringLiteral("Si no quieres jugar con todas las letras, tendrás que "
                   "escribir las que quieres usar... Si no quieres jugar con "
                   "todas las letras, tendrás que escribir las que quieres usar...");

} // namespace

// Each private slot is run as a test by QTEST_MAIN, and each slot with a _data partner runs once
// per row of that table.
class TstMensajes : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void aceptarSePulsaDesdeUnLectorDePantalla();
    void etiquetaPulsableDisparo_data();
    void etiquetaPulsableDisparo();
    void etiquetaPulsableRealce_data();
    void etiquetaPulsableRealce();

    void partirEnLineas_data();
    void partirEnLineas();
    void partirConFuenteReal_data();
    void partirConFuenteReal();

    void disposicion_data();
    void disposicion();
    void textoAncho();
    void textoEnormeCabeEnLaPantalla_data();
    void textoEnormeCabeEnLaPantalla();
    void textoPlano();
    void tipos_data();
    void tipos();
    void alMostrarse_data();
    void alMostrarse();

    void marcoAlPasar_data();
    void marcoAlPasar();
    void formaPorPartes_data();
    void formaPorPartes();
    void formaSobreFondoLiso();
    void etiquetaTextoComoQLabel_data();
    void etiquetaTextoComoQLabel();
    void etiquetaTextoSigueLosCambios();

    void mensajeTeclas_data();
    void mensajeTeclas();
    void mensajeClicAceptar();
    void preguntaTeclas_data();
    void preguntaTeclas();
    void preguntaClicYCierre_data();
    void preguntaClicYCierre();
};

// Runs once before any test, so every font below resolves through the same substitutions.
void TstMensajes::initTestCase() {
    // The windows are measured with the faces the program really uses.
    AplicarSustitucionesFuentes();
}

void TstMensajes::partirEnLineas_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("lineas");
    // Wrap width 100 with 10-pixel characters: 10 characters a line.
    QTest::newRow("vacio") << QString() << QStringList();
    QTest::newRow("una") << "hola" << QStringList{"hola"};
    QTest::newRow("crlf") << "uno\r\ndos" << QStringList{"uno", "dos"};
    QTest::newRow("lf suelto") << "uno\ndos" << QStringList{"uno", "dos"};
    QTest::newRow("cr suelto") << "uno\rdos" << QStringList{"uno", "dos"};
    // A trailing CRLF ends the last line without opening a new one. Two trailing CRLFs leave one
    // empty line, as a later row shows.
    QTest::newRow("crlf final sin linea extra") << "abc\r\n" << QStringList{"abc"};
    QTest::newRow("solo crlf") << "\r\n" << QStringList{""};
    QTest::newRow("linea vacia en medio") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("dos crlf finales") << "abc\r\n\r\n" << QStringList{"abc", ""};
    // "aaaaa bbbb" is exactly 10 characters, or 100 pixels, and still fits: a line equal to the
    // wrap width counts as fitting.
    QTest::newRow("justo cabe") << "aaaaa bbbb" << QStringList{"aaaaa bbbb"};
    // The break falls on a space: "aaaa bbbb" is 90 pixels, and adding " cccc" would make 140.
    QTest::newRow("ajuste en espacio") << "aaaa bbbb cccc" << QStringList{"aaaa bbbb", "cccc"};
    // The run of spaces at the break is dropped; it appears neither at the end of one line nor at
    // the start of the next.
    QTest::newRow("espacios del corte se pierden")
        << "aaaa   bbbbbbbb" << QStringList{"aaaa", "bbbbbbbb"};
    // A word wider than a line is cut every 10 characters, so 25 letters become lines of 10, 10
    // and 5.
    QTest::newRow("palabra partida")
        << "abcdefghijklmnopqrstuvwxy" << QStringList{"abcdefghij", "klmnopqrst", "uvwxy"};
    // The long word starts a line of its own before it is cut; "ab" is not filled up with its
    // first letters.
    QTest::newRow("palabra larga tras otra")
        << "ab abcdefghijklmno" << QStringList{"ab", "abcdefghij", "klmno"};
    // Leading spaces count toward the first line: 2 spaces plus 8 letters make 100 pixels, so the
    // cut comes after "h".
    QTest::newRow("sangria de parrafo") << "  abcdefghijkl" << QStringList{"  abcdefgh", "ijkl"};
    QTest::newRow("ajuste y salto")
        << "aaaa bbbb cccc\r\ndd" << QStringList{"aaaa bbbb", "cccc", "dd"};
}

void TstMensajes::partirEnLineas() {
    QFETCH(QString, texto);
    QFETCH(QStringList, lineas);
    // The wrapper gets the fixed-width measure AnchoFijo and a wrap width of 100.
    QCOMPARE(PartirEnLineas(texto, AnchoFijo, 100), lineas);
}

void TstMensajes::partirConFuenteReal_data() {
    QTest::addColumn<QString>("texto");
    // Joining the output lines with this separator must give back the input, so only the spaces at
    // the breaks may be lost.
    QTest::addColumn<QString>("separador"); // what joins the lines back into the text
    QTest::newRow("frase") << kLargo << " ";
    // 300 'm's with no space force every break to be a mid-word cut, and joining with "" must
    // recover them.
    QTest::newRow("sin espacios") << QString(300, u'm') << "";
}

void TstMensajes::partirConFuenteReal() {
    QFETCH(QString, texto);
    QFETCH(QString, separador);
    // The face is measured as the font system resolves it after initTestCase's substitutions, not
    // as any fixed width.
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPixelSize(11);
    const QFontMetrics fm(fuente);
    // The wrap width comes from the style, as it does in the real window, so the test assumes no
    // number for it.
    const int ajuste = AnchoAjusteMemo(qApp->style());
    const QStringList lineas = PartirEnLineas(
        texto, [&fm](const QString &s) { return fm.horizontalAdvance(s); }, ajuste);

    // There must be more than one line, or the wrap was never exercised. The failure message shows
    // the lines joined with '|'.
    QVERIFY2(lineas.size() > 1, qPrintable(lineas.join(u'|')));
    for (const QString &linea : lineas)
        QVERIFY2(fm.horizontalAdvance(linea) <= ajuste, qPrintable(linea));
    // Greedy: the next line's first word (or character) would not have fitted.
    for (qsizetype i = 0; i + 1 < lineas.size(); ++i) {
        // For the phrase this takes the next line's first word; without spaces, its first
        // character. Appending it must overflow, which proves each line took as much as it could.
        const QString siguiente =
            separador.isEmpty() ? lineas[i + 1].left(1) : lineas[i + 1].section(u' ', 0, 0);
        QVERIFY(fm.horizontalAdvance(lineas[i] + separador + siguiente) > ajuste);
    }
    // This also proves no text was reordered, duplicated or dropped apart from the break spaces.
    QCOMPARE(lineas.join(separador), texto);
}

void TstMensajes::disposicion_data() {
    QTest::addColumn<bool>("pregunta");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("lineas");
    // The width is 275 for a message and 459 for a question whenever the text is narrower than the
    // default.
    QTest::addColumn<int>("ancho");

    QTest::newRow("mensaje vacio") << false << QString() << 0 << 275;
    QTest::newRow("mensaje corto") << false << "Hola" << 1 << 275;
    // The trailing CRLF adds no line, so this row expects 2. A blank line in the middle does
    // count, so the next row expects 3.
    QTest::newRow("mensaje crlf final") << false << "uno\r\ndos\r\n" << 2 << 275;
    QTest::newRow("mensaje linea en blanco") << false << "a\r\n\r\nb" << 3 << 275;
    QTest::newRow("pregunta vacia") << true << QString() << 0 << 459;
    QTest::newRow("pregunta corta") << true << "¿Desea guardarlo ahora?" << 1 << 459;
    QTest::newRow("pregunta dos lineas") << true << "uno\r\ndos" << 2 << 459;
}

void TstMensajes::disposicion() {
    QFETCH(bool, pregunta);
    QFETCH(QString, texto);
    QFETCH(int, lineas);
    QFETCH(int, ancho);

    // The unique_ptr owns the window, which is never shown, and deletes it when the test ends.
    std::unique_ptr<TFMensajes> d(pregunta ? CrearDialogoPregunta(texto)
                                           : CrearDialogoMensaje(texto, tmAviso));
    QCOMPARE(LineasDeEtiqueta(*d).size(), lineas);

    // The label's line pitch is taken from the font actually resolved (13 pixels with DejaVu
    // Sans and Liberation Sans at 11 pixels), so the expected heights are computed from it.
    const int altoLinea = AltoLineaEtiqueta(d->lblTexto->font());
    // The height is one line more than the text has, because of the empty first line. With a
    // 13-pixel pitch, one line gives 26 and an empty text gives 13.
    const int altoTexto = (lineas + 1) * altoLinea;
    QCOMPARE(d->lblTexto->pos(), QPoint(68, 36));
    QCOMPARE(d->lblTexto->height(), altoTexto);
    if (lineas > 0) // the label really needs that much room: nothing is cut off
        QCOMPARE(d->lblTexto->sizeHint().height(), altoTexto);

    QCOMPARE(d->width(), ancho);
    // With a 13-pixel pitch, "Hola" gives 180 + 26 = 206 and a one-line question gives 156 + 26 =
    // 182.
    QCOMPARE(d->height(), (pregunta ? 156 : 180) + altoTexto);
    // The inner panel is inset 5 pixels on every side, so a 275-wide message gets a 265-wide
    // panel.
    QCOMPARE(d->PanelInterior->geometry(), QRect(5, 5, ancho - 10, d->height() - 10));

    if (pregunta) {
        // The answer row is 313 wide and centred, at x = (459 − 313) / 2 = 73, and its top sits 37
        // pixels below the text.
        QCOMPARE(d->PanelRespuesta->geometry(),
                 QRect((ancho - 313) / 2, 36 + altoTexto + 37, 313, 37));
        QVERIFY(d->PanelRespuesta->isVisibleTo(d.get()));
        QVERIFY(!d->ImgOK->isVisibleTo(d.get()));
    } else {
        // The OK row is 129 wide and centred, at x = (275 − 129) / 2 = 73, and its top sits 49
        // pixels below the text.
        const QRect fila((ancho - 129) / 2, 36 + altoTexto + 49, 129, 49);
        QCOMPARE(d->btnOK->geometry(), fila);
        QCOMPARE(d->ImgOK->geometry(), QRect(fila.topLeft(), QSize(127, 49)));
        // The hover frame surrounds the 129×49 row by 4 pixels on each side, which gives 137×57.
        QCOMPARE(d->BordeOK->geometry(), QRect(fila.topLeft() - QPoint(4, 4), QSize(137, 57)));
        QVERIFY(!d->PanelRespuesta->isVisibleTo(d.get()));
        QVERIFY(d->ImgOK->isVisibleTo(d.get()));
        // btnOK has the row's geometry but stays hidden; the 127×49 picture takes its place on
        // screen.
        QVERIFY(!d->btnOK->isVisibleTo(d.get()));
    }

    // The caption is exactly as wide as its text, centred, and 8 pixels from the top.
    const int anchoTitulo =
        QFontMetrics(d->lblCaption->font()).horizontalAdvance(d->lblCaption->text());
    QCOMPARE(d->lblCaption->width(), anchoTitulo);
    QCOMPARE(d->lblCaption->pos(), QPoint((ancho - anchoTitulo) / 2, 8));
    // The icon's box is 41×45 at (16, 16) for every message type, although the pictures themselves
    // are between 38 and 39 pixels wide.
    QCOMPARE(d->Imagen->geometry(), QRect(16, 16, 41, 45));
}

void TstMensajes::textoAncho() {
    std::unique_ptr<TFMensajes> d(CrearDialogoMensaje(kLargo, tmError));
    const QStringList lineas = LineasDeEtiqueta(*d);
    QVERIFY(lineas.size() > 1);

    const QFontMetrics fm(d->lblTexto->font());
    int masAncha = 0;
    for (const QString &linea : lineas)
        masAncha = std::max(masAncha, fm.horizontalAdvance(linea));
    // The text is wider than 129, the width the default 275 leaves for text (275 − 146), so the
    // window must grow to fit it.
    QVERIFY(masAncha > 129);
    QVERIFY(masAncha <= AnchoAjusteMemo(d->style()));
    // Allow the label's own rounding of fractional advances, but no more.
    QVERIFY(qAbs(d->lblTexto->width() - masAncha) <= 1);
    // 146 is the fixed margin around the text: a 129-wide label gives the default 275.
    QCOMPARE(d->width(), d->lblTexto->width() + 146);
    // The OK picture stays centred in the wider window.
    QCOMPARE(d->ImgOK->x(), (d->width() - 129) / 2);
}

void TstMensajes::textoEnormeCabeEnLaPantalla_data() {
    QTest::addColumn<bool>("pregunta");
    QTest::addColumn<QString>("texto");
    // A name from a hand-edited progress file can be of any length.
    const QString nombre = QString(10000, u'a');
    QTest::newRow("nombre sin espacios") << false << "Se han guardado los datos de: " + nombre;
    QTest::newRow("pregunta sin espacios") << true << nombre;
    // 400 short lines at a 13-pixel pitch already need 5200 pixels of text.
    QTest::newRow("muchas lineas") << false << QString("linea\r\n").repeated(400);
}

void TstMensajes::textoEnormeCabeEnLaPantalla() {
    QFETCH(bool, pregunta);
    QFETCH(QString, texto);
    std::unique_ptr<TFMensajes> d(pregunta ? CrearDialogoPregunta(texto)
                                           : CrearDialogoMensaje(texto, tmInformacion));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    const QRect pantalla = d->screen()->geometry();
    // The failure message prints the window's size, so an overflow shows by how much it
    // overflowed.
    QVERIFY2(pantalla.contains(d->frameGeometry()),
             qPrintable(QString("%1x%2").arg(d->width()).arg(d->height())));
    // The text and its buttons are all inside the window; the text is cut, with an ellipsis.
    QWidget *fila = pregunta ? static_cast<QWidget *>(d->PanelRespuesta) : d->ImgOK;
    QVERIFY(d->PanelInterior->rect().contains(fila->geometry()));
    QVERIFY(d->PanelInterior->rect().contains(d->lblTexto->geometry()));
    // U+2026 is the ellipsis character; it ends the shortened text.
    QVERIFY(d->lblTexto->text().endsWith(QChar(0x2026)));
    QCOMPARE(d->lblTexto->sizeHint().height(), d->lblTexto->height()); // nothing cut off
    // The text still starts with the empty line and the input's first five characters, so
    // shortening keeps the start and drops the end.
    QVERIFY(d->lblTexto->text().startsWith(u'\n' + texto.left(5)));
}

void TstMensajes::textoPlano() {
    const QString texto = QStringLiteral("<b>negrita</b> & <i>cursiva</i>");
    std::unique_ptr<TFMensajes> d(CrearDialogoMensaje(texto, tmInformacion));
    // With plain text, the tags are shown as typed instead of being applied.
    QCOMPARE(d->lblTexto->textFormat(), Qt::PlainText);
    // Apart from the leading empty line, the text is unchanged, including '&'.
    QCOMPARE(d->lblTexto->text(), u'\n' + texto);
}

void TstMensajes::tipos_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("dibujo");
    // This is the picture's size in window units, which the shown pixmap must match.
    QTest::addColumn<QSize>("tam");
    QTest::newRow("aviso") << int(tmAviso) << "Aviso"
                           << ":/pictures/msg_aviso.svg" << QSize(38, 40);
    QTest::newRow("error") << int(tmError) << "Error"
                           << ":/pictures/msg_error.svg" << QSize(39, 40);
    QTest::newRow("informacion") << int(tmInformacion) << "Información"
                                 << ":/pictures/msg_informacion.svg" << QSize(38, 38);
    QTest::newRow("confirmacion") << int(tmConfirmacion) << "Confirmación"
                                  << ":/pictures/msg_confirmacion.svg" << QSize(39, 40);
}

void TstMensajes::tipos() {
    QFETCH(int, tipo);
    QFETCH(QString, titulo);
    QFETCH(QString, dibujo);
    QFETCH(QSize, tam);

    std::unique_ptr<TFMensajes> d(CrearDialogoMensaje(QStringLiteral("x"), TipoMensaje(tipo)));
    QCOMPARE(d->windowTitle(), titulo);
    QCOMPARE(d->lblCaption->text(), titulo);

    // Drawn in the screen's pixels, so that it stays sharp at any scale.
    const QPixmap &pixmap = d->Imagen->pixmap();
    // The picture is rendered at the pixmap's own device pixel ratio. On a 2× screen the expected
    // image has twice the pixels, and the comparison is pixel for pixel.
    const QImage esperada = Renderizar(dibujo, pixmap.devicePixelRatio());
    // The size is checked on its own, so a wrong size is reported as a size and not only as a
    // pixel mismatch.
    QCOMPARE(esperada.deviceIndependentSize().toSize(), tam);
    // The shown image is converted to the same format Renderizar produces, so the two QImages
    // compare like with like.
    const QImage mostrada = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(mostrada.deviceIndependentSize().toSize(), tam);
    QCOMPARE(mostrada, esperada);

    // A confirmation message and a question must share their title and picture.
    if (tipo == tmConfirmacion) { // the question shows the same title and picture
        std::unique_ptr<TFMensajes> p(CrearDialogoPregunta(QStringLiteral("x")));
        QCOMPARE(p->windowTitle(), titulo);
        QCOMPARE(p->Imagen->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 esperada);
    }
}

void TstMensajes::alMostrarse_data() {
    QTest::addColumn<bool>("pregunta");
    QTest::newRow("mensaje") << false;
    QTest::newRow("pregunta") << true;
}

void TstMensajes::alMostrarse() {
    QFETCH(bool, pregunta);
    std::unique_ptr<TFMensajes> d(pregunta ? CrearDialogoPregunta(QStringLiteral("¿Seguro?"))
                                           : CrearDialogoMensaje(QStringLiteral("Hecho"), tmAviso));
    d->BordeOK->show(); // left over from before: showing the window hides it again
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));

    QVERIFY(d->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!d->BordeOK->isVisible());
    const QSize pantalla = QGuiApplication::primaryScreen()->geometry().size();
    // The window is centred on the primary screen using integer division. A 275×206 window on a
    // 1920×1080 screen goes to (822, 437).
    QCOMPARE(d->pos(),
             QPoint((pantalla.width() - d->width()) / 2, (pantalla.height() - d->height()) / 2));
    // A question opens with the focus on Sí, which is why Return and Space answer yes in
    // preguntaTeclas.
    if (pregunta) QCOMPARE(d->focusWidget(), d->btnYes);
}

void TstMensajes::formaPorPartes_data() {
    QTest::addColumn<QRect>("zona");
    // All zones lie within the 300×120 panel: inside, the band between the corners, the edges, one
    // 12×12 corner, and the whole panel.
    QTest::newRow("dentro") << QRect(40, 30, 100, 40);
    QTest::newRow("banda entre esquinas") << QRect(4, 17, 292, 86);
    QTest::newRow("borde izquierdo") << QRect(1, 40, 30, 20);
    QTest::newRow("borde de arriba") << QRect(60, 2, 50, 10);
    QTest::newRow("esquina") << QRect(5, 5, 12, 12);
    QTest::newRow("entera") << QRect(0, 0, 300, 120);
}

// A rounded panel painted in part shows in that part what it shows painted whole.
void TstMensajes::formaPorPartes() {
    QFETCH(QRect, zona);
    TShape forma(nullptr, QColor(0xF7, 0xEF, 0xDE));
    forma.resize(300, 120);
    QImage entera(forma.size(), QImage::Format_RGB32);
    // The dark green shows wherever the shape paints nothing, so the pixels outside the rounded
    // corners are compared too.
    entera.fill(Qt::darkGreen);
    forma.render(&entera, QPoint(), QRegion(), QWidget::DrawChildren);
    // The centre pixel shows the fill colour, which proves the full render did paint.
    QCOMPARE(entera.pixelColor(150, 60), QColor(0xF7, 0xEF, 0xDE));
    QImage parte(forma.size(), QImage::Format_RGB32);
    parte.fill(Qt::darkGreen);
    // The target offset equals the zone's top-left and the source region is the zone. Only that
    // part is painted, in the same place, so both copies of the zone line up.
    forma.render(&parte, zona.topLeft(), QRegion(zona), QWidget::DrawChildren);
    QCOMPARE(parte.copy(zona), entera.copy(zona));
}

// A frame that paints the window's colour under its corners itself looks as it does over that
// colour, and a picture moving over it repaints the frame, not the panel and the window below.
void TstMensajes::formaSobreFondoLiso() {
    QWidget ventana;
    ventana.setAutoFillBackground(true);
    QPalette colores = ventana.palette();
    colores.setColor(QPalette::Window, QColor(0x00, 0x65, 0x9C));
    ventana.setPalette(colores);
    ventana.resize(340, 160);
    auto *panel = new TPanel(&ventana); // paints nothing of its own
    panel->setGeometry(10, 10, 320, 140);
    auto *forma = new TShape(panel, Qt::white);
    // The shape sits at (9, 10), inside the 320×140 panel, over the window's colour.
    forma->setGeometry(9, 10, 300, 120);
    QPixmap dibujo(14, 23);
    dibujo.fill(Qt::transparent);
    {
        QPainter p(&dibujo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::blue);
        // The triangle has antialiased edges, so its partly transparent pixels blend with whatever
        // lies beneath the arrow.
        p.drawPolygon(QPolygonF{QPointF(0, 0), QPointF(14, 0), QPointF(7, 23)});
    }
    auto *flecha = new QLabel(panel);
    flecha->setPixmap(dibujo);
    flecha->setGeometry(12, 12, 14, 23); // over a corner
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    const auto imagen = [&ventana] {
        return ventana.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // This is the reference picture, taken before the shape paints the colour under its corners
    // itself.
    const QImage sobreElColor = imagen();
    // Turning the plain background on must leave every pixel as it was.
    forma->PonerFondoLiso(true);
    QCOMPARE(imagen(), sobreElColor);

    prueba::ContadorPintadas debajo, encima;
    debajo.Vigilar(QList<QWidget *>{&ventana, panel});
    encima.Vigilar(QList<QWidget *>{forma});
    // Both counters are read once here, so the reads after the move count only the paintings that
    // the move caused.
    debajo.Pintadas();
    encima.Pintadas();
    // The arrow moves from a corner to the shape's middle. Only the shape may repaint, never the
    // panel or the window.
    flecha->move(150, 40);
    QVERIFY(encima.Pintadas() > 0);
    QCOMPARE(debajo.Pintadas(), 0);
    const QImage movida = imagen();
    // Turning the mode off after the move must not change the picture either, so the plain mode
    // leaves no trace.
    forma->PonerFondoLiso(false);
    QCOMPARE(imagen(), movida);
}

void TstMensajes::marcoAlPasar_data() {
    QTest::addColumn<QPoint>("desde");
    QTest::addColumn<QPoint>("hasta");
    QTest::addColumn<bool>("visible");
    // Positions relative to ImgOK (127×49).
    QTest::newRow("dentro") << QPoint(-20, -20) << QPoint(60, 20) << true;
    QTest::newRow("esquina interior") << QPoint(-20, -20) << QPoint(1, 1) << true;
    QTest::newRow("ultimo pixel") << QPoint(-20, -20) << QPoint(126, 48) << true;
    // Column 0 and row 0 belong to the picture yet count as outside: x = 0 hides the frame, while
    // x = 1 shows it.
    QTest::newRow("primera columna") << QPoint(-20, -20) << QPoint(0, 20) << false;
    QTest::newRow("primera fila") << QPoint(-20, -20) << QPoint(60, 0) << false;
    QTest::newRow("de dentro a la primera columna") << QPoint(60, 20) << QPoint(0, 20) << false;
    // These land on the frame or the panel, not on the picture: only the capture lets the
    // picture see them.
    QTest::newRow("sale por la izquierda") << QPoint(60, 20) << QPoint(-2, 20) << false;
    // A y of 52 is past the picture's 49-pixel height.
    QTest::newRow("sale por abajo") << QPoint(60, 20) << QPoint(60, 52) << false;
    QTest::newRow("sale lejos") << QPoint(60, 20) << QPoint(-60, -40) << false;
}

void TstMensajes::marcoAlPasar() {
    QFETCH(QPoint, desde);
    QFETCH(QPoint, hasta);
    QFETCH(bool, visible);

    std::unique_ptr<TFMensajes> d(CrearDialogoMensaje(QStringLiteral("Hola"), tmAviso));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));

    // The moves go through the window, as the platform delivers them, so that a capture by
    // the picture decides who sees them; moving the real pointer would arrive too late on X11.
    const auto mover = [&](QPoint p) {
        // p is relative to ImgOK; mapTo turns it into the window's coordinates, which the
        // window-level move expects.
        QTest::mouseMove(d->windowHandle(), d->ImgOK->mapTo(d.get(), p));
    };
    mover(desde);
    // This repeats the rule that only strictly positive coordinates are inside. Both starting
    // points are within the picture's width and height, so only the lower bound needs checking.
    const bool dentroAlEmpezar = desde.x() > 0 && desde.y() > 0;
    QCOMPARE(d->BordeOK->isVisible(), dentroAlEmpezar);

    mover(hasta);
    QCOMPARE(d->BordeOK->isVisible(), visible);
    // While the frame shows, the picture holds the mouse grab, which is how it still receives
    // moves that land on the frame or the panel. Once the pointer is outside, it releases the
    // grab.
    QCOMPARE(QWidget::mouseGrabber(), visible ? static_cast<QWidget *>(d->ImgOK) : nullptr);
    // The frame sits 4 pixels up and to the left of the picture, as in disposicion.
    if (visible) QCOMPARE(d->BordeOK->pos(), d->ImgOK->pos() - QPoint(4, 4));
}

void TstMensajes::mensajeTeclas_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("cierra");
    QTest::newRow("esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("intro") << int(Qt::Key_Return) << true;
    QTest::newRow("intro numerico") << int(Qt::Key_Enter) << true;
    QTest::newRow("espacio") << int(Qt::Key_Space) << true;
    QTest::newRow("letra") << int(Qt::Key_A) << true;
    QTest::newRow("cifra") << int(Qt::Key_5) << true;
    QTest::newRow("flecha") << int(Qt::Key_Left) << false;
    QTest::newRow("funcion") << int(Qt::Key_F5) << false;
    // Shift alone, like arrows and function keys, leaves the message open.
    QTest::newRow("mayusculas") << int(Qt::Key_Shift) << false;
}

void TstMensajes::mensajeTeclas() {
    QFETCH(int, tecla);
    QFETCH(bool, cierra);

    // The Sonda lives on the stack until the end of the test, and the timer lambda keeps its
    // address. AlAbrirse must be armed first, because MostrarMensaje blocks.
    Sonda sonda;
    AlAbrirse(&sonda, [tecla](QWidget *ventana) {
        // Through the window, so the key goes wherever Qt routes it, as a real one would.
        QTest::keyClick(ventana->windowHandle(), Qt::Key(tecla));
    });
    // The call blocks until the window is gone, running the event loop in which the probe fires.
    MostrarMensaje(QStringLiteral("Programa en PAUSA. Pulse \"Aceptar\" para continuar"), tmAviso);

    QVERIFY(sonda.vista);
    QVERIFY(sonda.activa);
    // A key that closes leaves nothing open; for the others, it was the probe that closed the
    // window.
    QCOMPARE(sonda.quedoAbierta, !cierra);
    // Tag is read before the probe closes anything, so it is 0 whether or not the key closed the
    // window.
    QCOMPARE(sonda.tag, 0);
    // The blocking call deletes its window before returning.
    QVERIFY(sonda.dialogo.isNull()); // destroyed by the call
}

void TstMensajes::mensajeClicAceptar() {
    Sonda sonda;
    AlAbrirse(&sonda, [](QWidget *ventana) {
        auto *d = qobject_cast<TFMensajes *>(ventana);
        QVERIFY(d);
        // (60, 20) lies well inside ImgOK, away from its first row and column, which count as
        // outside for hovering.
        QTest::mouseClick(d->ImgOK, Qt::LeftButton, {}, QPoint(60, 20));
    });
    MostrarMensaje(QStringLiteral("Hola"), tmInformacion);
    QVERIFY(sonda.vista);
    QVERIFY(sonda.activa);
    QVERIFY(!sonda.quedoAbierta);
    QVERIFY(sonda.dialogo.isNull());
}

void TstMensajes::preguntaTeclas_data() {
    QTest::addColumn<QKeySequence>("teclas");
    QTest::addColumn<int>("respuesta");
    // The focus starts on Sí, so Return, Enter and Space answer yes. One Tab moves to No and a
    // second to Cancelar, Alt+S and Alt+N choose directly, and a letter leaves the window open.
    QTest::newRow("intro") << QKeySequence(QStringLiteral("Return")) << int(respSi);
    QTest::newRow("intro numerico") << QKeySequence(QStringLiteral("Enter")) << int(respSi);
    QTest::newRow("espacio") << QKeySequence(QStringLiteral("Space")) << int(respSi);
    QTest::newRow("esc") << QKeySequence(QStringLiteral("Esc")) << int(respCancelar);
    QTest::newRow("alt+s") << QKeySequence(QStringLiteral("Alt+S")) << int(respSi);
    QTest::newRow("alt+n") << QKeySequence(QStringLiteral("Alt+N")) << int(respNo);
    QTest::newRow("tab intro") << QKeySequence(QStringLiteral("Tab, Return")) << int(respNo);
    QTest::newRow("tab tab intro")
        << QKeySequence(QStringLiteral("Tab, Tab, Return")) << int(respCancelar);
    QTest::newRow("letra no cierra, luego intro")
        << QKeySequence(QStringLiteral("X, Return")) << int(respSi);
}

void TstMensajes::preguntaTeclas() {
    QFETCH(QKeySequence, teclas);
    QFETCH(int, respuesta);

    Sonda sonda;
    AlAbrirse(&sonda, [teclas](QWidget *ventana) {
        QPointer<QWidget> abierta(ventana);
        // The loop stops once the window is gone or hidden, so no key goes to a destroyed window.
        // "X, Return" sends both keys, because X leaves the window open.
        for (int i = 0; i < teclas.count() && abierta && abierta->isVisible(); ++i)
            QTest::keyClick(ventana->windowHandle(), teclas[i].key(),
                            teclas[i].keyboardModifiers());
        // A mnemonic presses its button with a short animation: let it finish.
        if (!QTest::qWaitFor([&abierta] { return !abierta || !abierta->isVisible(); })) return;
    });
    // The answer is a quint8, compared as an int with respSi, respNo and respCancelar.
    const quint8 resultado = PreguntarSiNoCancelar(
        QStringLiteral("No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"));

    QVERIFY(sonda.vista);
    QVERIFY(sonda.activa);
    QVERIFY(!sonda.quedoAbierta);
    QCOMPARE(int(resultado), respuesta);
    QVERIFY(sonda.dialogo.isNull());
}

void TstMensajes::preguntaClicYCierre_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<int>("respuesta");
    QTest::newRow("clic si") << "si" << int(respSi);
    QTest::newRow("clic no") << "no" << int(respNo);
    QTest::newRow("clic cancelar") << "cancelar" << int(respCancelar);
    // Closing the window without choosing counts as cancelling.
    QTest::newRow("cerrar ventana") << "cerrar" << int(respCancelar);
}

void TstMensajes::preguntaClicYCierre() {
    QFETCH(QString, accion);
    QFETCH(int, respuesta);

    Sonda sonda;
    AlAbrirse(&sonda, [accion](QWidget *ventana) {
        auto *d = qobject_cast<TFMensajes *>(ventana);
        QVERIFY(d);
        if (accion == u"cerrar")
            d->close();
        else
            QTest::mouseClick(accion == u"si"   ? d->btnYes
                              : accion == u"no" ? d->btnNo
                                                : d->btnCancel,
                              Qt::LeftButton);
    });
    const quint8 resultado = PreguntarSiNoCancelar(QStringLiteral("¿Seguro?"));
    QVERIFY(sonda.vista);
    QVERIFY(sonda.activa);
    QVERIFY(!sonda.quedoAbierta);
    QCOMPARE(int(resultado), respuesta);
}

void TstMensajes::aceptarSePulsaDesdeUnLectorDePantalla() {
    std::unique_ptr<TFMensajes> dialogo(CrearDialogoMensaje(QStringLiteral("Hola"), tmAviso));
    dialogo->show();
    // The OK picture reads as a Button named "Aceptar" whose only action is press.
    QAccessibleInterface *boton = QAccessible::queryAccessibleInterface(dialogo->ImgOK);
    QVERIFY(boton);
    QCOMPARE(boton->role(), QAccessible::Button);
    QCOMPARE(boton->text(QAccessible::Name), QString("Aceptar"));
    QVERIFY(boton->actionInterface());
    QCOMPARE(boton->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    QSignalSpy pulsada(dialogo->ImgOK, &TEtiquetaPulsable::pulsada);
    boton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press comes after the screen reader has had its answer.
    QCOMPARE(pulsada.count(), 0);
    // QTRY keeps the event loop running, so the deferred press arrives; after it the message is
    // hidden.
    QTRY_COMPARE(pulsada.count(), 1);
    QVERIFY(!dialogo->isVisible());
}

namespace {

// Whether the widget kept the event to itself (a plain label lets it go on to its parent).
bool EnviarRaton(QWidget *w, QEvent::Type tipo, QPoint pos, Qt::MouseButton boton) {
    // A press carries the pressed button as held. Releases and moves carry none, as after a real
    // release.
    const Qt::MouseButtons botones = tipo == QEvent::MouseButtonPress ? boton : Qt::NoButton;
    QMouseEvent e(tipo, pos, w->mapToGlobal(pos), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    // A mouse event starts accepted, and QWidget's default mouse handlers ignore it. False
    // therefore means the label let the press go on to its parent.
    return e.isAccepted();
}

} // namespace

void TstMensajes::etiquetaPulsableDisparo_data() {
    QTest::addColumn<int>("disparo");
    QTest::addColumn<int>("alPulsar");       // clicks once the left button is down inside
    QTest::addColumn<int>("soltandoDentro"); // after the release inside
    QTest::addColumn<int>("soltandoFuera");  // after a press inside and a release outside
    QTest::addColumn<bool>("guarda");        // keeps the left press from its parent
    using D = TEtiquetaPulsable::Disparo;
    // AlPulsar fires on the press and not again on the release, so both counts stay at 1.
    // soltandoFuera is counted after clearing, and its 1 comes from the new press.
    QTest::newRow("al pulsar") << int(D::AlPulsar) << 1 << 1 << 1 << true;
    // AlSoltar fires on any release that follows a press, even outside. AlSoltarDentro fires only
    // when the release is inside, and SoloLector never fires from the mouse.
    QTest::newRow("al soltar") << int(D::AlSoltar) << 0 << 1 << 1 << false;
    QTest::newRow("al soltar dentro") << int(D::AlSoltarDentro) << 0 << 1 << 0 << true;
    QTest::newRow("solo lector") << int(D::SoloLector) << 0 << 0 << 0 << false;
}

void TstMensajes::etiquetaPulsableDisparo() {
    QFETCH(int, disparo);
    QFETCH(int, alPulsar);
    QFETCH(int, soltandoDentro);
    QFETCH(int, soltandoFuera);
    QFETCH(bool, guarda);
    // The label is built with its text, no parent, no hover look, the Button role for screen
    // readers, and the mode under test.
    TEtiquetaPulsable etiqueta(QStringLiteral("Aceptar"), nullptr,
                               TEtiquetaPulsable::Realce::Ninguno, QAccessible::Button,
                               TEtiquetaPulsable::Disparo(disparo));
    etiqueta.resize(60, 20);
    QSignalSpy pulsada(&etiqueta, &TEtiquetaPulsable::pulsada);
    // x = 100 is past the label's 60-pixel width.
    const QPoint dentro(10, 10), fuera(100, 10);

    // Other buttons never click.
    EnviarRaton(&etiqueta, QEvent::MouseButtonPress, dentro, Qt::RightButton);
    EnviarRaton(&etiqueta, QEvent::MouseButtonRelease, dentro, Qt::RightButton);
    QCOMPARE(pulsada.count(), 0);

    // Whether the left press is kept from the parent must match the table: AlSoltar and SoloLector
    // let it go.
    QCOMPARE(EnviarRaton(&etiqueta, QEvent::MouseButtonPress, dentro, Qt::LeftButton), guarda);
    QCOMPARE(pulsada.count(), alPulsar);
    EnviarRaton(&etiqueta, QEvent::MouseButtonRelease, dentro, Qt::LeftButton);
    QCOMPARE(pulsada.count(), soltandoDentro);
    pulsada.clear();
    EnviarRaton(&etiqueta, QEvent::MouseButtonPress, dentro, Qt::LeftButton);
    EnviarRaton(&etiqueta, QEvent::MouseButtonRelease, fuera, Qt::LeftButton);
    QCOMPARE(pulsada.count(), soltandoFuera);
    // A release with no press before it is no click.
    pulsada.clear();
    // The previous release already ended the last press, so no press is pending here.
    EnviarRaton(&etiqueta, QEvent::MouseButtonRelease, dentro, Qt::LeftButton);
    QCOMPARE(pulsada.count(), 0);

    // A screen reader presses it whatever the mouse does.
    etiqueta.Pulsar();
    // This holds even for SoloLector, which the mouse never fires.
    QCOMPARE(pulsada.count(), 1);
}

void TstMensajes::etiquetaPulsableRealce_data() {
    QTest::addColumn<int>("realce");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("puesto");
    using R = TEtiquetaPulsable::Realce;
    for (const auto &[nombre, realce] :
         {std::pair{"negrita", R::Negrita}, std::pair{"subrayado", R::Subrayado}}) {
        const QByteArray n(nombre);
        // Both looks follow the edge rule of the message's OK picture. Column 0 and row 0 are
        // outside, (59, 19) is the last inside pixel of the 60×20 label, and 60 or 20 are past it.
        QTest::newRow(n + " dentro") << int(realce) << QPoint(5, 5) << true;
        QTest::newRow(n + " primera columna") << int(realce) << QPoint(0, 5) << false;
        QTest::newRow(n + " primera fila") << int(realce) << QPoint(5, 0) << false;
        QTest::newRow(n + " última columna") << int(realce) << QPoint(59, 19) << true;
        QTest::newRow(n + " pasado el ancho") << int(realce) << QPoint(60, 5) << false;
        QTest::newRow(n + " pasado el alto") << int(realce) << QPoint(5, 20) << false;
    }
    QTest::newRow("sin realce") << int(R::Ninguno) << QPoint(5, 5) << false;
}

void TstMensajes::etiquetaPulsableRealce() {
    QFETCH(int, realce);
    QFETCH(QPoint, pos);
    QFETCH(bool, puesto);
    const auto r = TEtiquetaPulsable::Realce(realce);
    TEtiquetaPulsable etiqueta(QStringLiteral("Aceptar"), nullptr, r);
    etiqueta.resize(60, 20);
    // Mouse tracking is on only when a look is set, so a plain label gets no moves without a
    // button held.
    QCOMPARE(etiqueta.hasMouseTracking(), r != TEtiquetaPulsable::Realce::Ninguno);
    const auto realzada = [&] { return etiqueta.font().bold() || etiqueta.font().underline(); };
    EnviarRaton(&etiqueta, QEvent::MouseMove, pos, Qt::NoButton);
    QCOMPARE(realzada(), puesto);
    // Negrita gives bold; Subrayado gives underline without bold.
    if (puesto) QCOMPARE(etiqueta.font().bold(), r == TEtiquetaPulsable::Realce::Negrita);
    // Leaving takes the look off.
    QEvent salir(QEvent::Leave);
    QApplication::sendEvent(&etiqueta, &salir);
    QVERIFY(!realzada());
}

namespace {

// What a label shows, painted on white.
QImage Pintada(QLabel &l) {
    // Both labels are painted on the same white RGB32 image, so the comparison sees only what each
    // label draws.
    QImage imagen(l.size(), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    l.render(&imagen, QPoint(), QRegion(), QWidget::DrawChildren);
    return imagen;
}

void Preparar(QLabel &l, const QFont &fuente, Qt::Alignment alineacion, Qt::TextFormat formato) {
    l.setFont(fuente);
    l.setAlignment(alineacion);
    l.setTextFormat(formato);
    QPalette p = l.palette();
    // Both labels get the same explicit text colour, so differences can come only from how the
    // text is laid out and drawn.
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l.setPalette(p);
}

} // namespace

// The label that keeps its text laid out paints, pixel for pixel, what a QLabel paints: with
// faces whose line spacing has a leading and without, sizes odd and even, a label taller than its
// text, and the cases it leaves to QLabel (rich text, mnemonics, other alignments).
void TstMensajes::etiquetaTextoComoQLabel_data() {
    QTest::addColumn<QFont>("fuente");
    QTest::addColumn<int>("alineacion");
    QTest::addColumn<int>("formato");
    QTest::addColumn<QString>("texto");
    const QString textos[] = {QStringLiteral("La cigüeña voló sobre el río; jpgy ÁÉ"),
                              QStringLiteral("x"), QStringLiteral("<b>rico</b>"),
                              QStringLiteral("a & b")};
    const std::pair<const char *, Qt::Alignment> alineaciones[] = {
        {"izquierda", Qt::AlignLeft | Qt::AlignVCenter},
        {"arriba", Qt::AlignLeft | Qt::AlignTop},
        {"centro", Qt::AlignCenter},
        {"abajo a la derecha", Qt::AlignRight | Qt::AlignBottom}};
    // 3 faces × 3 sizes × 2 weights × 4 alignments × 4 texts make 288 rows.
    for (const char *cara : {"Liberation Mono", "Liberation Sans", "DejaVu Sans"})
        for (int px : {13, 27, 37})
            for (bool negrita : {false, true})
                for (const auto &[nombre, alineacion] : alineaciones)
                    for (int t = 0; t < 4; ++t) {
                        QFont f(QString::fromLatin1(cara));
                        f.setPixelSize(px);
                        f.setBold(negrita);
                        // A row is named like "DejaVu Sans 27 negrita, centro, texto 2".
                        QTest::addRow("%s %d%s, %s, texto %d", cara, px, negrita ? " negrita" : "",
                                      nombre, t)
                            << f << int(alineacion) << int(t == 2 ? Qt::AutoText : Qt::PlainText)
                            << textos[t];
                    }
}

void TstMensajes::etiquetaTextoComoQLabel() {
    QFETCH(QFont, fuente);
    QFETCH(int, alineacion);
    QFETCH(int, formato);
    QFETCH(QString, texto);
    QLabel modelo(texto);
    TEtiquetaTexto etiqueta(texto);
    Preparar(modelo, fuente, Qt::Alignment(alineacion), Qt::TextFormat(formato));
    Preparar(etiqueta, fuente, Qt::Alignment(alineacion), Qt::TextFormat(formato));
    modelo.adjustSize();
    // The label is made larger than its text: 7 wider, and pixelSize % 2 + 3 taller, which is 4
    // for each size in the table since 13, 27 and 37 are odd. That leaves room for the alignment
    // to matter.
    const QSize tam = modelo.size() + QSize(7, fuente.pixelSize() % 2 + 3);
    modelo.resize(tam);
    etiqueta.resize(tam);
    // A text is drawn straight the first time and laid out and kept from the second.
    QVERIFY(Pintada(etiqueta) == Pintada(modelo));
    // The second painting goes through the kept layout and must match just as exactly.
    QVERIFY(Pintada(etiqueta) == Pintada(modelo));
}

// A new text, font or colour shows at the next painting.
void TstMensajes::etiquetaTextoSigueLosCambios() {
    QFont fuente(QStringLiteral("Liberation Mono"));
    fuente.setPixelSize(27);
    QLabel modelo;
    TEtiquetaTexto etiqueta;
    for (QLabel *l : {&modelo, static_cast<QLabel *>(&etiqueta)}) {
        Preparar(*l, fuente, Qt::AlignLeft | Qt::AlignVCenter, Qt::PlainText);
        l->resize(400, 40);
        l->setText(QStringLiteral("primera línea"));
    }
    QVERIFY(Pintada(etiqueta) == Pintada(modelo));
    const auto cambiar = [&](const std::function<void(QLabel &)> &cambio) {
        cambio(modelo);
        cambio(etiqueta);
        const QImage esperada = Pintada(modelo);
        // Painting twice after each change checks both the fresh drawing and the kept layout,
        // which must not be left from before the change.
        return Pintada(etiqueta) == esperada && Pintada(etiqueta) == esperada;
    };
    QVERIFY(
        cambiar([](QLabel &l) { l.setText(QStringLiteral("otra, más larga que la primera")); }));
    QVERIFY(cambiar([](QLabel &l) {
        QFont f = l.font();
        f.setBold(true);
        f.setPixelSize(31);
        l.setFont(f);
    }));
    QVERIFY(cambiar([](QLabel &l) {
        QPalette p = l.palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l.setPalette(p);
    }));
    // Changing to an empty text must show the same as an empty QLabel.
    QVERIFY(cambiar([](QLabel &l) { l.setText(QString()); }));
}

// QTEST_MAIN creates the application and runs every private slot in declaration order, with each
// _data table.
QTEST_MAIN(TstMensajes)
#include "tst_mensajes.moc"
