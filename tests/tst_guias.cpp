// The keyboard and hands guides: which keys light up and which fingers are marked for a
// character, the blink, the colours, the modes, placement, the close box and key forwarding.

#include "apoyo/ventanas_prueba.h"
#include "course/curso.h"
#include "guides/manos.h"
#include "guides/teclado.h"
#include "practice/disposicion_lineas.h"
#include "ui/fuentes.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtTest>

#include <memory>

using namespace velotip;

namespace {

// Stands in for the main window: records what reaches it.
class Receptor : public QWidget {
  public:
    QStringList recibido;

  protected:
    void keyPressEvent(QKeyEvent *e) override {
        recibido << QStringLiteral("pulsa:%1:%2").arg(e->key()).arg(e->text());
    }
    void keyReleaseEvent(QKeyEvent *e) override {
        recibido << QStringLiteral("suelta:%1").arg(e->key());
    }
    void inputMethodEvent(QInputMethodEvent *e) override {
        recibido << QStringLiteral("compone:%1").arg(e->commitString());
    }
};

QStringList NombresTeclas(const QList<int> &indices) {
    QStringList nombres;
    for (int i : indices)
        nombres << QString::fromLatin1(Teclas()[i].Nombre);
    nombres.sort();
    return nombres;
}

// The keys the window shows in the highlight colour.
QStringList TeclasIluminadas(const TFTeclado &t) {
    QList<int> lit;
    for (int i = 0; i < NumTeclas; ++i)
        if (t.ColorTecla(i) == ColorResaltado) lit << i;
    return NombresTeclas(lit);
}

// "Shape4=f" for each circle on show, in circle order.
QStringList CirculosMostrados(const TfManos &m) {
    QStringList mostrados;
    for (int i = 0; i < NumCirculos; ++i)
        if (m.CirculoVisible(i))
            mostrados << QStringLiteral("%1=%2").arg(QLatin1String(Circulos()[i].Nombre),
                                                     m.TextoEtiqueta(i));
    return mostrados;
}

using prueba::ContadorPintadas;

// The panel with the picture under it alone: its colour, then the picture drawn in `lugar`.
QImage PanelConDibujo(QSize panel, const QString &recurso, const QRect &lugar, qreal escala = 1) {
    // Drawn at the screen's pixel ratio, as a grab of the panel is.
    QImage imagen((QSizeF(panel) * escala).toSize(), QImage::Format_RGB32);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(ColorVentana);
    QPainter p(&imagen);
    p.setClipRect(lugar);
    QSvgRenderer(recurso).render(&p, QRectF(lugar));
    return imagen;
}

// Whether two pictures of the same size differ by no more than antialiasing does when the same
// picture is drawn at another offset: 2 levels of any channel.
bool CasiIguales(const QImage &a, const QImage &b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2 ||
                qAbs(qBlue(p) - qBlue(q)) > 2)
                return false;
        }
    return true;
}

std::unique_ptr<TVentanaGuia> CrearGuia(const QString &cual) {
    if (cual == QLatin1String("teclado")) return std::make_unique<TFTeclado>();
    return std::make_unique<TfManos>();
}

} // namespace

class TestGuias : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { AplicarSustitucionesFuentes(); }

    void teclasIluminadas_data();
    void teclasIluminadas();
    void blancoSinColores();
    void nulDetieneParpadeo();
    void parpadeo();
    void plateadoAlMostrar();
    void enterEsUnaSolaTecla();
    void rotulos_data();
    void rotulos();
    void rotuloComoUnaEtiqueta_data();
    void rotuloComoUnaEtiqueta();
    void modoNumerico();
    void soloSePintaLoQueCambia_data();
    void soloSePintaLoQueCambia();
    void teclasSobreSuFondo();

    void circulos_data();
    void circulos();
    void circulosSinColores();
    void circulosSobreLosDedos();
    void modoManoDerecha();
    void dibujoDeLasManos();
    void textosDelCurso_data();
    void textosDelCurso();

    void colocacion_data();
    void colocacion();
    void cerrarConLaX_data();
    void cerrarConLaX();
    void xEnNegritaDentro_data();
    void xEnNegritaDentro();
    void teclasAlDestino_data();
    void teclasAlDestino();
};

// ---------------------------------------------------------------------------
// Keyboard

void TestGuias::teclasIluminadas_data() {
    QTest::addColumn<QChar>("caracter");
    QTest::addColumn<QStringList>("teclas");
    const auto fila = [](const char *nombre, QChar c, QStringList teclas) {
        teclas.sort();
        QTest::newRow(nombre) << c << teclas;
    };
    fila("a", u'a', {"Shapea"});
    fila("A con May derecha", u'A', {"Shapea", "Shapemayder"});
    fila("Ñ con May izquierda", u'Ñ', {"Shapeenie", "Shapemayizq"});
    fila("é con tecla de acento", u'é', {"Shapee", "Shapedieresis"});
    fila("É con acento y May", u'É', {"Shapee", "Shapedieresis", "Shapemayder"});
    fila("Ú con acento y May izquierda", u'Ú', {"Shapeu", "Shapedieresis", "Shapemayizq"});
    fila("! sin May", u'!', {"Shape1"});
    fila("arroba sin AltGr", u'@', {"Shape2"});
    fila("7 en ambos bloques", u'7', {"Shape7", "Shape7N"});
    fila("punto en ambos bloques", u'.', {"Shapedospuntos", "ShapePuntoN"});
    fila("Intro entero", QChar(13), {"Shapeintro1", "Shapeintro2", "ShapeIntroN"});
    fila("código de May", QChar(16), {"Shapemayizq", "Shapemayder"});
    fila("código de Alt", QChar(18), {"Shapealtizq", "Shapealtder"});
    fila("espacio", u' ', {"Shapeespacio"});
    fila("ç como Ç", QChar(0xE7), {"Shapecierrallave"});
    fila("fase oscura", QChar(0xFF), {});
    fila("euro con AltGr", u'€', {"Shapee", "Shapealtder"});
    fila("carácter sin tecla", u'~', {});
}

void TestGuias::teclasIluminadas() {
    QFETCH(QChar, caracter);
    QFETCH(QStringList, teclas);
    QCOMPARE(NombresTeclas(TeclasDe(caracter)), teclas);

    TFTeclado t;
    t.IluminarTecla(caracter, true);
    QCOMPARE(TeclasIluminadas(t), teclas);
    // The rest keep their finger colour.
    for (int i = 0; i < NumTeclas; ++i)
        if (!teclas.contains(QLatin1String(Teclas()[i].Nombre)))
            QCOMPARE(t.ColorTecla(i), ColorDedo(Teclas()[i].dedo));
}

void TestGuias::blancoSinColores() {
    TFTeclado t;
    t.IluminarTecla(u'A', false);
    QCOMPARE(TeclasIluminadas(t), (QStringList{"Shapea", "Shapemayder"}));
    for (int i = 0; i < NumTeclas; ++i) {
        if (i == IndiceTecla("Shapea") || i == IndiceTecla("Shapemayder")) continue;
        QCOMPARE(t.ColorTecla(i), QColor(0xDE, 0xE7, 0xF7));
    }
    QCOMPARE(t.ColorParche(), QColor(0xDE, 0xE7, 0xF7));

    t.ColorearTeclas(true);
    QCOMPARE(t.ColorTecla(IndiceTecla("Shapef")), QColor(0xC7, 0xB6, 0xD3));
    QCOMPARE(t.ColorTecla(IndiceTecla("Shapek")), QColor(0xF5, 0xC9, 0x6C));
    QCOMPARE(t.ColorTecla(IndiceTecla("Shapel")), QColor(0xA5, 0xCB, 0xF7));
    QCOMPARE(t.ColorTecla(IndiceTecla("Shapeenie")), QColor(0xC6, 0xDF, 0xC6));
    QCOMPARE(t.ColorTecla(IndiceTecla("Shapeespacio")), QColor(0xF4, 0xAE, 0xB4));
    QCOMPARE(t.ColorTecla(IndiceTecla("Shape0N")), QColor(0xF4, 0xAE, 0xB4));
    QCOMPARE(t.ColorParche(), QColor(0xC6, 0xDF, 0xC6));
}

void TestGuias::nulDetieneParpadeo() {
    TFTeclado t;
    t.IluminarTecla(u'a', true);
    QVERIFY(t.Parpadeando());
    QCOMPARE(t.TeclaParpadeo(), QChar(u'a'));

    // The dark phase keeps the timer and the blinking character.
    t.IluminarTecla(QChar(0xFF), true);
    QVERIFY(t.Parpadeando());
    QCOMPARE(t.TeclaParpadeo(), QChar(u'a'));

    t.IluminarTecla(QChar(0), true);
    QVERIFY(!t.Parpadeando());
    QVERIFY(TeclasIluminadas(t).isEmpty());
    QCOMPARE(t.ColorTecla(IndiceTecla("Shapea")), ColorDedo(Dedo::Menique));
    QCOMPARE(t.ColorTecla(IndiceTecla("Shapeespacio")), ColorDedo(Dedo::Pulgar));
    QCOMPARE(t.ColorTecla(IndiceTecla("Shape5N")), ColorDedo(Dedo::Corazon));

    // The next character starts it again.
    t.IluminarTecla(u'b', true);
    QVERIFY(t.Parpadeando());
    QCOMPARE(t.TeclaParpadeo(), QChar(u'b'));
}

void TestGuias::parpadeo() {
    TFTeclado t;
    bool colores = true;
    t.OpcionColores = [&colores] { return colores; };
    t.IluminarTecla(u'g', true);
    const int g = IndiceTecla("Shapeg");

    // Lit, dark, lit: each step of the timer swaps the phase.
    t.Timer1Timer();
    QCOMPARE(t.ColorTecla(g), ColorResaltado);
    t.Timer1Timer();
    QCOMPARE(t.ColorTecla(g), ColorDedo(Dedo::Indice));
    QVERIFY(t.Parpadeando());
    t.Timer1Timer();
    QCOMPARE(t.ColorTecla(g), ColorResaltado);

    // The colour option is read at every step.
    colores = false;
    t.Timer1Timer();
    QCOMPARE(t.ColorTecla(g), ColorTeclaNormal);
    QCOMPARE(t.ColorTecla(IndiceTecla("Shapea")), ColorTeclaNormal);

    // A new keyboard blinks nothing yet: its first step paints the base colours and stops.
    TFTeclado nuevo;
    QVERIFY(nuevo.Parpadeando());
    nuevo.Timer1Timer();
    QVERIFY(!nuevo.Parpadeando());
    QVERIFY(TeclasIluminadas(nuevo).isEmpty());
    QCOMPARE(nuevo.ColorTecla(g), ColorDedo(Dedo::Indice));
}

void TestGuias::plateadoAlMostrar() {
    TFTeclado t;
    t.IluminarTecla(u'q', true);
    t.show();
    for (int i = 0; i < NumTeclas; ++i)
        QCOMPARE(t.ColorTecla(i), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(t.ColorParche(), QColor(0xC0, 0xC0, 0xC0));
    t.IluminarTecla(u'q', true);
    QCOMPARE(TeclasIluminadas(t), QStringList{"Shapeq"});
}

void TestGuias::soloSePintaLoQueCambia_data() {
    QTest::addColumn<QString>("cual");
    QTest::addColumn<QChar>("caracter");
    QTest::newRow("teclado, a") << "teclado" << QChar(u'a');
    QTest::newRow("teclado, Ú") << "teclado" << QChar(u'Ú');
    QTest::newRow("manos, a") << "manos" << QChar(u'a');
    QTest::newRow("manos, Ú") << "manos" << QChar(u'Ú');
}

// Showing the same character again changes nothing on screen, so no key or circle is painted
// again; another character repaints some.
void TestGuias::soloSePintaLoQueCambia() {
    QFETCH(QString, cual);
    QFETCH(QChar, caracter);
    const std::unique_ptr<TVentanaGuia> guia = CrearGuia(cual);
    auto *teclado = qobject_cast<TFTeclado *>(guia.get());
    auto *manos = qobject_cast<TfManos *>(guia.get());
    const auto mostrar = [&](QChar c) {
        if (teclado)
            teclado->IluminarTecla(c, true);
        else
            manos->MarcarDedo(c, true);
    };
    if (teclado) teclado->OpcionColores = [] { return true; };
    guia->show();
    QVERIFY(QTest::qWaitForWindowExposed(guia.get()));
    ContadorPintadas contador, debajo;
    contador.Vigilar(guia->findChildren<TFigura *>());
    if (teclado) debajo.Vigilar(QList<QWidget *>{teclado->Cliente, teclado->PanelTeclado});
    mostrar(caracter);
    QVERIFY(contador.Pintadas() > 0);
    mostrar(caracter);
    QCOMPARE(contador.Pintadas(), 0);
    if (teclado) {
        // The lit phase of the blink over a lit key.
        teclado->Timer1Timer();
        QCOMPARE(teclado->ColorTecla(TeclasDe(caracter).first()), ColorResaltado);
        QCOMPARE(contador.Pintadas(), 0);
    }
    debajo.Pintadas();
    mostrar(u'k');
    QVERIFY(contador.Pintadas() > 0);
    // A key that lights up paints its own ground: the panel under it is not painted again.
    QCOMPARE(debajo.Pintadas(), 0);
}

// The keys that paint the panel's colour around their corners look as they do over the panel;
// so do the two halves of Enter, which lie on each other and keep their corners clear.
void TestGuias::teclasSobreSuFondo() {
    TFTeclado t;
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    t.IluminarTecla(u'A', true); // lit keys as well as coloured ones
    const auto imagen = [&t] {
        return t.PanelTeclado->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage conSuFondo = imagen();
    for (int i = 0; i < NumTeclas; ++i)
        t.FormaTecla(i)->PonerFondoLiso(false);
    QCOMPARE(imagen(), conSuFondo);
}

void TestGuias::enterEsUnaSolaTecla() {
    TFTeclado t;
    t.IluminarTecla(QChar(13), true);
    QCOMPARE(t.ColorParche(), ColorResaltado);
    t.IluminarTecla(u'x', true);
    QCOMPARE(t.ColorParche(), ColorDedo(Dedo::Menique));

    // The patch covers the line between the two parts, inside the lower one, and stands over
    // both shapes.
    const QRect parche = t.LabelIntrotapar->geometry();
    const TDatosTecla &arriba = Teclas()[IndiceTecla("Shapeintro1")];
    const TDatosTecla &abajo = Teclas()[IndiceTecla("Shapeintro2")];
    const int costura = arriba.Arriba + arriba.Alto - 1;
    QVERIFY(parche.top() < costura && parche.bottom() > costura);
    QVERIFY(QRect(abajo.Izq, abajo.Arriba, abajo.Ancho, abajo.Alto).contains(parche));
    QCOMPARE(t.PanelTeclado->childAt(parche.center()), t.LabelIntrotapar);
    // The upper part lies over the lower one where they overlap.
    QCOMPARE(t.PanelTeclado->childAt(abajo.Izq + 2, arriba.Arriba + 2),
             t.FormaTecla(IndiceTecla("Shapeintro1")));
    QCOMPARE(t.PanelTeclado->childAt(abajo.Izq + 2, abajo.Arriba + abajo.Alto - 4),
             t.FormaTecla(IndiceTecla("Shapeintro2")));
}

void TestGuias::rotulos_data() {
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("rotulo");
    QTest::newRow("primera") << "Shapeprimera" << QString::fromUtf8("ª\nº  \\");
    QTest::newRow("2") << "Shape2"
                       << "\"\n2  @";
    QTest::newRow("6 con un solo &") << "Shape6" << QString::fromUtf8("&\n6  ¬");
    QTest::newRow("Bloq Mayús") << "ShapeBloq" << QString::fromUtf8("Bloq\nMayús");
    QTest::newRow("acento") << "Shapedieresis" << QString::fromUtf8("¨\n´   {");
    QTest::newRow("Ç") << "Shapecierrallave" << QString::fromUtf8("Ç\n    }");
    QTest::newRow("Ñ") << "Shapeenie" << QString::fromUtf8("Ñ");
    QTest::newRow("May derecha") << "Shapemayder"
                                 << "May";
    QTest::newRow("menos del teclado numérico") << "ShapeMenosN"
                                                << "_";
    QTest::newRow("punto del teclado numérico") << "ShapePuntoN" << QString::fromUtf8("·");
}

void TestGuias::rotulos() {
    QFETCH(QString, tecla);
    QFETCH(QString, rotulo);
    TFTeclado t;
    const int i = IndiceTecla(tecla.toLatin1().constData());
    QVERIFY(i >= 0);
    QCOMPARE(t.RotuloTecla(i), rotulo);
}

// A key writes its caption exactly as a label lying over the bare shape would: one line or two,
// wrapped or not, "&", in the key's own colour and lit.
void TestGuias::rotuloComoUnaEtiqueta_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<bool>("iluminada");
    for (int i = 0; i < NumTeclas; ++i)
        for (bool iluminada : {false, true})
            QTest::addRow("%s%s", Teclas()[i].Nombre, iluminada ? ", iluminada" : "")
                << i << iluminada;
}

void TestGuias::rotuloComoUnaEtiqueta() {
    QFETCH(int, indice);
    QFETCH(bool, iluminada);
    const TDatosTecla &d = Teclas()[indice];
    const QColor color = iluminada ? ColorResaltado : ColorDedo(d.dedo);
    const QFont fuente = Fuente(QStringLiteral("Arial"), d.Pixeles, d.Negrita);
    const int ancho = d.forma == Figura::Cuadrado ? 25 : d.Ancho - 4;
    const auto lienzo = [&d] {
        auto *fondo = new QWidget;
        fondo->resize(d.Ancho, d.Alto);
        fondo->setAutoFillBackground(true);
        QPalette p = fondo->palette();
        p.setColor(QPalette::Window, ColorVentana);
        fondo->setPalette(p);
        return std::unique_ptr<QWidget>(fondo);
    };
    const auto imagen = [](QWidget &w) {
        return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    const std::unique_ptr<QWidget> modelo = lienzo();
    auto *forma = new TFigura(modelo.get(), d.forma);
    forma->setGeometry(0, 0, d.Ancho, d.Alto);
    forma->PonerBrush(color);
    auto *etiqueta = new QLabel(TextoRotulo(d.Rotulo), modelo.get());
    etiqueta->setGeometry(4, 0, ancho, d.Alto);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setFont(fuente);
    etiqueta->setWordWrap(d.Pixeles == 11);
    QPalette negro = etiqueta->palette();
    negro.setColor(QPalette::WindowText, Qt::black);
    etiqueta->setPalette(negro);

    const std::unique_ptr<QWidget> propio = lienzo();
    auto *conRotulo = new TFigura(propio.get(), d.forma);
    conRotulo->setGeometry(0, 0, d.Ancho, d.Alto);
    conRotulo->PonerBrush(color);
    conRotulo->PonerRotulo(TextoRotulo(d.Rotulo), fuente, QRect(4, 0, ancho, d.Alto),
                           d.Pixeles == 11);
    QVERIFY(imagen(*propio) == imagen(*modelo));
}

void TestGuias::modoNumerico() {
    TFTeclado t;
    QCOMPARE(t.TamanoCliente(), QSize(552, 208));
    t.ModoTecladoNumerico(true);
    QVERIFY(t.ModoNumerico());
    QCOMPARE(t.TamanoCliente(), QSize(161, 208));
    QCOMPARE(t.PanelCerrar->geometry().right(), 160);
    // The keypad lies over the main block, so its 7 is the one seen lit.
    t.IluminarTecla(u'7', true);
    const int siete = IndiceTecla("Shape7N");
    QCOMPARE(t.ColorTecla(siete), ColorResaltado);
    const TDatosTecla &d = Teclas()[siete];
    const QPoint enCliente = t.PanelTecladoN->mapTo(t.Cliente, QPoint(d.Izq + 2, d.Arriba + 2));
    QCOMPARE(t.Cliente->childAt(enCliente), t.FormaTecla(siete));

    t.ModoTecladoNumerico(false);
    QVERIFY(!t.ModoNumerico());
    QCOMPARE(t.TamanoCliente(), QSize(553, 208));
}

// ---------------------------------------------------------------------------
// Hands

void TestGuias::circulos_data() {
    QTest::addColumn<QChar>("caracter");
    QTest::addColumn<QStringList>("marcas");
    QTest::addColumn<QString>("lectura"); // what a screen reader says after "Dedos marcados: "
    const auto fila = [](const char *nombre, QChar c, const QStringList &marcas,
                         const char *lectura) {
        QTest::newRow(nombre) << c << marcas << QString::fromUtf8(lectura);
    };
    const auto u = [](const char *s) { return QString::fromUtf8(s); };
    fila("f", u'f', {"Shape4=f"}, "índice izquierdo (f)");
    fila("F", u'F', {"Shape4=F", "Shape9=My"},
         "índice izquierdo (F), meñique derecho (mayúsculas)");
    fila("ñ", u'ñ', {u("Shape9=ñ")}, "meñique derecho (ñ)");
    fila("Ñ", u'Ñ', {"Shape1=My", u("Shape9=Ñ")},
         "meñique izquierdo (mayúsculas), meñique derecho (Ñ)");
    fila("á", u'á', {u("Shape1=á"), u("Shape9=´")},
         "meñique izquierdo (á), meñique derecho (acento)");
    fila("Ó", u'Ó', {"Shape1=My", u("Shape8=Ó"), u("Shape9=´")},
         "meñique izquierdo (mayúsculas), anular derecho (Ó), meñique derecho (acento)");
    fila("É: May gana al acento", u'É', {u("Shape3=É"), "Shape9=My"},
         "corazón izquierdo (É), meñique derecho (mayúsculas)");
    fila("espacio", u' ', {"Shape5=sp"}, "pulgares (espacio)");
    fila("5 en ambas manos", u'5', {"Shape4=5", "Shape7N=5"},
         "índice izquierdo (5), corazón derecho en el teclado numérico (5)");
    fila("Intro solo en el teclado numérico", QChar(13), {"Shape9N=\r"},
         "meñique derecho en el teclado numérico (Intro)");
    fila("menos", u'-', {"Shape9=-", "Shape9N=-"},
         "meñique derecho (-), meñique derecho en el teclado numérico (-)");
    fila("más en ambas manos", u'+', {"Shape9=+", "Shape9N=+"},
         "meñique derecho (+), meñique derecho en el teclado numérico (+)");
    fila("asterisco", u'*', {"Shape9=*", "Shape8N=*"},
         "meñique derecho (*), anular derecho en el teclado numérico (*)");
    fila("corchete", u'[', {"Shape9=["}, "meñique derecho ([)");
    fila("llave", u'}', {"Shape9=}"}, "meñique derecho (})");
    fila("euro con AltGr", u'€', {"Shape3=€", "Shape5=Gr"},
         "corazón izquierdo (€), pulgares (AltGr)");
    fila("NUL", QChar(0), {}, "");
    fila("Ç", u'Ç', {}, "");
}

void TestGuias::circulos() {
    QFETCH(QChar, caracter);
    QFETCH(QStringList, marcas);
    QFETCH(QString, lectura);
    TfManos m;
    m.MarcarDedo(u'x', true); // whatever was shown before goes away
    m.MarcarDedo(caracter, true);
    QCOMPARE(CirculosMostrados(m), marcas);
    for (int i = 0; i < NumCirculos; ++i)
        QCOMPARE(m.ColorCirculo(i), ColorDedo(Circulos()[i].dedo));
    for (int i = 0; i < NumCirculos; ++i)
        if (!m.CirculoVisible(i)) QVERIFY(m.TextoEtiqueta(i).isEmpty());
    QCOMPARE(m.accessibleDescription(),
             lectura.isEmpty() ? QString() : QStringLiteral("Dedos marcados: ") + lectura);
}

// The hands picture shows over the panel's colour as the picture drawn there directly, also after
// it changes size.
void TestGuias::dibujoDeLasManos() {
    TfManos m;
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    const QRect lugar(14, 21, 389, 177);
    const auto pantalla = [&] {
        return m.PanelManos->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QImage esperada = PanelConDibujo(m.PanelManos->size(), QStringLiteral(":/pictures/manos.svg"),
                                     lugar, m.PanelManos->devicePixelRatioF());
    QVERIFY(CasiIguales(pantalla(), esperada));
    // Marking and clearing a finger leaves the picture as it was.
    m.MarcarDedo(u'a', true);
    m.MarcarDedo(QChar(), true);
    QVERIFY(CasiIguales(pantalla(), esperada));

    auto *dibujo = m.PanelManos->findChild<TDibujo *>();
    QVERIFY(dibujo);
    dibujo->setGeometry(lugar.adjusted(20, 10, -40, -30));
    esperada = PanelConDibujo(m.PanelManos->size(), QStringLiteral(":/pictures/manos.svg"),
                              lugar.adjusted(20, 10, -40, -30), m.PanelManos->devicePixelRatioF());
    QVERIFY(CasiIguales(pantalla(), esperada));
}

void TestGuias::circulosSinColores() {
    TfManos m;
    m.MarcarDedo(u'Ó', false);
    QCOMPARE(CirculosMostrados(m).size(), 3);
    for (int i = 0; i < NumCirculos; ++i)
        QCOMPARE(m.ColorCirculo(i), QColor(0xDE, 0xE7, 0xF7));
    m.MarcarDedo(u'Ó', true);
    QCOMPARE(m.ColorCirculo(IndiceCirculo("Shape8")), QColor(0xA5, 0xCB, 0xF7));
    QCOMPARE(m.ColorCirculo(IndiceCirculo("Shape5")), QColor(0xF4, 0xAE, 0xB4));

    // Showing the window clears the circles.
    m.show();
    QVERIFY(CirculosMostrados(m).isEmpty());
}

// The circles are meant to sit on the fingertips: there is skin at the middle of each circle
// or just below it (a long finger ends at the top of the picture; the thumbs meet under theirs).
void TestGuias::circulosSobreLosDedos() {
    // Skin is light and warm; the panel behind the pictures is not.
    // The grab is in the screen's pixels; the circles are placed in the window's.
    const auto hayPiel = [](const QImage &img, QPoint centro) {
        const qreal escala = img.devicePixelRatio();
        for (int dy = 0; dy <= 14; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const QPoint q = (QPointF(centro + QPoint(dx, dy)) * escala).toPoint();
                if (!img.rect().contains(q)) continue;
                const QColor c = img.pixelColor(q);
                if (c.red() > 200 && c.green() > 160 && c.blue() < 200 && c.red() > c.blue() + 40)
                    return true;
            }
        return false;
    };
    TfManos m;
    m.ColorearDedos(true); // no circle in the way
    for (bool derecha : {false, true}) {
        m.ModoManoDerecha(derecha);
        QWidget *panel = derecha ? m.PanelManoDerecha : m.PanelManos;
        const QImage img = panel->grab().toImage();
        for (int i = 0; i < NumCirculos; ++i)
            if (Circulos()[i].Numerico == derecha)
                QVERIFY2(hayPiel(img, m.GeometriaCirculo(i).center()), Circulos()[i].Nombre);
    }
}

void TestGuias::modoManoDerecha() {
    TfManos m;
    QCOMPARE(m.TamanoCliente(), QSize(410, 208));
    m.ModoManoDerecha(true);
    QVERIFY(m.ModoDerecha());
    QCOMPARE(m.TamanoCliente(), QSize(209, 208));
    m.MarcarDedo(u'5', true);
    QVERIFY(m.CirculoVisible(IndiceCirculo("Shape7N")));
    m.ModoManoDerecha(false);
    QVERIFY(!m.ModoDerecha());
    QCOMPARE(m.TamanoCliente(), QSize(409, 208));
}

// Every character typed in a built-in text lights a key of the keyboard in view and marks a
// finger on the hands in view, and the key and the finger agree: same finger, same hand. The
// keypad pack is typed on the keypad with the right hand alone; the rest on the main block.
void TestGuias::textosDelCurso_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("numerico");
    TCurso curso;
    for (int pack = 0; pack < NumPacks; ++pack)
        for (int l = 0; l < LeccionesPorPack; ++l)
            QTest::addRow("pack %d lección %d", pack, l + 1)
                << curso.EjerciciosPack[pack][l] << (pack == plTecladoNumerico);
    for (int i = 0; i < NumExamenes; ++i)
        QTest::addRow("examen %d", i + 1) << curso.TextosExamen[i] << false;
}

void TestGuias::textosDelCurso() {
    QFETCH(QString, texto);
    QFETCH(bool, numerico);
    QStringList lineas = DividirEnLineas(texto);
    PrepararLineas(lineas);
    QVERIFY(!lineas.isEmpty());
    QSet<QChar> vistos;
    for (const QString &linea : lineas)
        for (QChar c : linea)
            vistos.insert(c);
    for (QChar c : vistos) {
        const QString que =
            QStringLiteral("«%1» (U+%2)").arg(c).arg(int(c.unicode()), 4, 16, QChar(u'0'));
        // The key that carries the character itself, not Shift, AltGr or the accent key.
        int tecla = -1;
        for (int i : TeclasDe(c))
            if (Teclas()[i].Numerico == numerico && QStringView(Teclas()[i].Caracteres).contains(c))
                tecla = i;
        QVERIFY2(tecla >= 0, qPrintable(QStringLiteral("ninguna tecla para ") + que));
        // The circle that carries the character (space is written "sp").
        int circulo = -1;
        const QString etiqueta = c == u' ' ? QStringLiteral("sp") : QString(c);
        for (const TMarca &m : CirculosDe(c))
            if (Circulos()[m.Circulo].Numerico == numerico && m.Texto == etiqueta)
                circulo = m.Circulo;
        QVERIFY2(circulo >= 0, qPrintable(QStringLiteral("ningún dedo para ") + que));
        const TDatosTecla &t = Teclas()[tecla];
        QVERIFY2(t.dedo == Circulos()[circulo].dedo,
                 qPrintable(QStringLiteral("la tecla y el dedo no coinciden para ") + que));
        const Mano mano =
            numerico ? Mano::Derecha
            : circulo == IndiceCirculo("Shape5")
                ? Mano::Ambas
                : (circulo < IndiceCirculo("Shape5") ? Mano::Izquierda : Mano::Derecha);
        QVERIFY2(t.mano == mano, qPrintable(QStringLiteral("la mano no coincide para ") + que));
    }
}

// ---------------------------------------------------------------------------
// Both windows

void TestGuias::colocacion_data() {
    QTest::addColumn<QRect>("pantalla");
    QTest::addColumn<QRect>("principal");
    QTest::addColumn<QPoint>("teclado");
    QTest::addColumn<QPoint>("manos");
    // Keyboard 554 x 210 and hands 412 x 210, outer sizes.
    const QRect normal(0, 0, 1280, 1024);
    QTest::newRow("debajo, centrados, 2 px entre ambos")
        << normal << QRect(100, 50, 783, 532) << QPoint(156, 583) << QPoint(712, 583);
    QTest::newRow("contra el fondo de la pantalla")
        << normal << QRect(100, 400, 783, 532) << QPoint(156, 814) << QPoint(712, 814);
    QTest::newRow("pantalla estrecha: a los bordes")
        << QRect(0, 0, 900, 700) << QRect(0, 0, 600, 400) << QPoint(0, 401) << QPoint(488, 401);
    QTest::newRow("segunda pantalla") << QRect(1280, 0, 1280, 1024) << QRect(1380, 50, 783, 532)
                                      << QPoint(1436, 583) << QPoint(1992, 583);
}

void TestGuias::colocacion() {
    QFETCH(QRect, pantalla);
    QFETCH(QRect, principal);
    QFETCH(QPoint, teclado);
    QFETCH(QPoint, manos);
    const QSize tamTeclado(554, 210), tamManos(412, 210);
    QCOMPARE(PosicionTeclado(principal, tamTeclado, tamManos.width(), pantalla), teclado);
    QCOMPARE(PosicionManos(principal, tamManos, tamTeclado.width(), pantalla), manos);
}

void TestGuias::cerrarConLaX_data() {
    QTest::addColumn<QString>("cual");
    QTest::newRow("teclado") << "teclado";
    QTest::newRow("manos") << "manos";
}

void TestGuias::cerrarConLaX() {
    QFETCH(QString, cual);
    auto guia = CrearGuia(cual);
    QSignalSpy cerrado(guia.get(), &TVentanaGuia::cerrado);
    guia->show();
    QVERIFY(QTest::qWaitForWindowExposed(guia.get()));
    QCOMPARE(guia->PanelCerrar->text(), QStringLiteral("x"));
    QCOMPARE(guia->PanelCerrar->geometry(), QRect(guia->TamanoCliente().width() - 17, 0, 17, 17));

    // A press that leaves the box before it is released does not close.
    QTest::mousePress(guia->PanelCerrar, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseRelease(guia->PanelCerrar, Qt::LeftButton, {}, QPoint(40, 8));
    QVERIFY(guia->isVisible());
    QCOMPARE(cerrado.count(), 0);

    QTest::mouseClick(guia->PanelCerrar, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(!guia->isVisible());
    QCOMPARE(cerrado.count(), 1);

    // A screen reader reads the box as the button "Cerrar" and closes the window with it.
    guia->show();
    QAccessibleInterface *caja = QAccessible::queryAccessibleInterface(guia->PanelCerrar);
    QVERIFY(caja && caja->actionInterface());
    QCOMPARE(caja->role(), QAccessible::Button);
    QCOMPARE(caja->text(QAccessible::Name), QStringLiteral("Cerrar"));
    caja->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!guia->isVisible());
    QCOMPARE(cerrado.count(), 2);
}

void TestGuias::xEnNegritaDentro_data() {
    QTest::addColumn<QString>("cual");
    QTest::addColumn<QPoint>("punto");
    QTest::addColumn<bool>("negrita");
    QTest::newRow("teclado, en medio") << "teclado" << QPoint(8, 8) << true;
    QTest::newRow("manos, en medio") << "manos" << QPoint(8, 8) << true;
    QTest::newRow("ultima columna dentro") << "teclado" << QPoint(16, 16) << true;
    QTest::newRow("primera columna") << "teclado" << QPoint(0, 8) << false;
    QTest::newRow("primera fila") << "manos" << QPoint(8, 0) << false;
    QTest::newRow("pasado el ancho") << "teclado" << QPoint(17, 8) << false;
}

void TestGuias::xEnNegritaDentro() {
    QFETCH(QString, cual);
    QFETCH(QPoint, punto);
    QFETCH(bool, negrita);
    auto guia = CrearGuia(cual);
    guia->show();
    QVERIFY(QTest::qWaitForWindowExposed(guia.get()));
    QLabel *x = guia->PanelCerrar;
    const QPoint medio(8, 8);
    QMouseEvent entra(QEvent::MouseMove, medio, x->mapToGlobal(medio), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(x, &entra);
    QVERIFY(x->font().bold());

    QMouseEvent mueve(QEvent::MouseMove, punto, x->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(x, &mueve);
    QCOMPARE(x->font().bold(), negrita);

    // Leaving the box always takes the bold off.
    QEvent sale(QEvent::Leave);
    QCoreApplication::sendEvent(x, &sale);
    QVERIFY(!x->font().bold());
}

void TestGuias::teclasAlDestino_data() {
    QTest::addColumn<QString>("cual");
    QTest::newRow("teclado") << "teclado";
    QTest::newRow("manos") << "manos";
}

void TestGuias::teclasAlDestino() {
    QFETCH(QString, cual);
    auto guia = CrearGuia(cual);
    Receptor destino;
    guia->Destino = &destino;
    guia->show();

    QTest::keyClick(guia.get(), Qt::Key_A, Qt::NoModifier);
    QTest::keyClick(guia.get(), Qt::Key_Tab);
    QInputMethodEvent compuesto;
    compuesto.setCommitString(QString::fromUtf8("é"));
    QCoreApplication::sendEvent(guia.get(), &compuesto);

    const QStringList esperado{
        QStringLiteral("pulsa:%1:a").arg(int(Qt::Key_A)),
        QStringLiteral("suelta:%1").arg(int(Qt::Key_A)),
        QStringLiteral("pulsa:%1:\t").arg(int(Qt::Key_Tab)),
        QStringLiteral("suelta:%1").arg(int(Qt::Key_Tab)),
        QString::fromUtf8("compone:é"),
    };
    QCOMPARE(destino.recibido, esperado);
}

QTEST_MAIN(TestGuias)
#include "tst_guias.moc"
