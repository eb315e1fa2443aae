// The three typing games: the shared letter operations, the rules of each game driven tick
// by tick and key by key, and the wiring of their windows.

#include "course/curso.h"
#include "games/juego_agua.h"
#include "games/juegos_comun.h"
#include "games/letra_escurridiza.h"
#include "games/letra_navegante.h"
#include "ui/fuentes.h"

#include <QCheckBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSvgRenderer>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace velotip;

// Lets TNivel be a column type in the _data tables, since QTest::addColumn<TNivel> and QFETCH need
// a registered metatype.
Q_DECLARE_METATYPE(velotip::TNivel)

namespace {

// What a game called out to: sounds in order and messages shown.
struct Registro {
    // Sounds keep their order and their repeats, so a test can compare the whole sequence; Cuantos
    // counts exact matches of one sound name.
    QStringList sonidos;
    QStringList mensajes;
    int Cuantos(const QString &sonido) const { return int(sonidos.count(sonido)); }
};

// Works for any rules type with Sonar and Mensaje callbacks. The lambdas hold reg by reference, so
// reg must outlive every call the rules make through them.
template <class Reglas> void Escuchar(Reglas &r, Registro &reg) {
    r.Sonar = [&reg](const QString &s) { reg.sonidos.append(s); };
    r.Mensaje = [&reg](const QString &m) { reg.mensajes.append(m); };
}

// The sound names the rules pass to Sonar. In the rain game every key gives kAcierto and a lost
// group gives kFallo; in the other two games a wrong key gives kFallo.
const QString kAcierto = QStringLiteral("ACIERTO");
const QString kFallo = QStringLiteral("FALLO");

// Rain rules on their own generator, with a fixed "clock" seed and all letters.
struct Agua {
    QRandomGenerator generador{1};
    TReglasAgua r{generador};
    Registro reg;
    explicit Agua(quint32 semilla = 7) {
        Escuchar(r, reg);
        r.SemillaReloj = [semilla] { return semilla; };
    }
};

// Keys that yield the given characters, sent to a widget one by one (QTest can only
// spell out ASCII).
void Escribir(QWidget *w, const QString &texto) {
    for (QChar c : texto) {
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &suelta);
    }
}

// A timer's tick, delivered at once.
void Disparar(QTimer *t) {
    // Invoking the timeout signal by name runs the connected slots at once, without waiting for
    // the interval. If the call fails, QVERIFY returns from this helper only; the failure is still
    // recorded for the test.
    QVERIFY(QMetaObject::invokeMethod(t, "timeout"));
}

// Feeds the rules directly, one Tecla call per character, with no widget or event in between.
void Teclear(TReglasAgua &r, const QString &teclas) {
    for (QChar c : teclas)
        r.Tecla(c);
}

} // namespace

// Each private slot is one test, run in declaration order; slots with a _data twin run once per
// row.
class TstJuegos : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    // Shared operations.
    void letrasDistintas_data();
    void letrasDistintas();
    void mismaLetra_data();
    void mismaLetra();
    void conjuntoDeLetras_data();
    void conjuntoDeLetras();
    void letraAlAzar();
    void generadorCompartido();
    void pintarMosaico_data();
    void pintarMosaico();
    void dibujos_data();
    void dibujos();

    // Letter rain.
    void separarPalabras_data();
    void separarPalabras();
    void aceleracion_data();
    void aceleracion();
    void desvanecido_data();
    void desvanecido();
    void grupoEscritoTrasTeclasErroneas();
    void mismoGrupoEnDosColumnas();
    void tecleoSinPartida();
    void grupoPerdidoAlTocarElAgua();
    void aceleracionMueveLasColumnas();
    void vigesimoSeptimoPerdidoTerminaElJuego();
    void velocidadPorNivel_data();
    void velocidadPorNivel();
    void comienzoReiniciaTodo();
    void letrasPropiasRechazadas_data();
    void letrasPropiasRechazadas();
    void gruposConLetrasPropias();
    void palabrasReales_data();
    void palabrasReales();
    void ola();

    // Sailing letter.
    void intervaloNavegante_data();
    void intervaloNavegante();
    void primeraTeclaTraeDosLetras();
    void filaDeUnaLetra();
    void comparacionNavegante_data();
    void comparacionNavegante();
    void maximoNoBajaConTotalNegativo();
    void balanceoSigueEntrePartidas();
    void filaLlenaPierde();
    void letrasPropiasNavegante();
    void teclaSinPartidaNavegante();

    // Slippery letter.
    void intervaloEscurridiza_data();
    void intervaloEscurridiza();
    void juicioPorColor();
    void comparacionEscurridiza_data();
    void comparacionEscurridiza();
    void letraDentroDeLaVentana();
    void letrasPropiasEscurridiza();

    // Windows.
    void aguaTeclasYBotones();
    void aguaTeclasPorElEditor();
    void aguaOpciones_data();
    void aguaOpciones();
    void aguaFinDelJuegoEnPantalla();
    void naveganteVentana();
    void naveganteFilaAlInstante_data();
    void naveganteFilaAlInstante();
    void escurridizaVentana();
};

// Runs once before the first test, so what AplicarSustitucionesFuentes sets up is in place before
// any window is created or any SVG drawn.
void TstJuegos::initTestCase() {
    AplicarSustitucionesFuentes();
}

// ---------------------------------------------------------------------------
// Shared operations

void TstJuegos::letrasDistintas_data() {
    // The first occurrence of a letter is kept in its own case, and later ones that differ only in
    // ASCII case are dropped, so "Qwqwe" gives "Qwe". ñ and Ñ, and é and É, stay apart. Only the
    // space is skipped, so tabs and punctuation count as letters.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("vacio") << ""
                           << "";
    QTest::newRow("solo espacios") << "    "
                                   << "";
    QTest::newRow("mayusculas y espacios") << "aAbB cc"
                                           << "abc";
    QTest::newRow("primera aparicion conserva su caja") << "Qwqwe"
                                                        << "Qwe";
    QTest::newRow("enie no se pliega") << "ñÑñ"
                                       << "ñÑ";
    QTest::newRow("acentos no se pliegan") << "éÉe"
                                           << "éÉe";
    QTest::newRow("solo el espacio se salta") << "a\tb\t"
                                              << "a\tb";
    QTest::newRow("signos") << "a,a;b,"
                            << "a,;b";
}

void TstJuegos::letrasDistintas() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(LetrasDistintas(texto), esperado);
}

void TstJuegos::mismaLetra_data() {
    // Besides { and [, the characters ` and @ also differ by 32, like a and A, so folding by that
    // bit alone would match them. The rows require a match only for pairs within a–z and A–Z.
    QTest::addColumn<QChar>("a");
    QTest::addColumn<QChar>("b");
    QTest::addColumn<bool>("igual");
    QTest::newRow("a A") << QChar(u'a') << QChar(u'A') << true;
    QTest::newRow("Z z") << QChar(u'Z') << QChar(u'z') << true;
    QTest::newRow("ñ Ñ") << QChar(u'ñ') << QChar(u'Ñ') << false;
    QTest::newRow("é É") << QChar(u'é') << QChar(u'É') << false;
    // Only a-z is folded: the characters after z are not moved onto [ \ ] ^ _.
    QTest::newRow("{ [") << QChar(u'{') << QChar(u'[') << false;
    QTest::newRow("` @") << QChar(u'`') << QChar(u'@') << false;
    QTest::newRow("a b") << QChar(u'a') << QChar(u'b') << false;
}

// Checked in both orders, so the comparison must be symmetric.
void TstJuegos::mismaLetra() {
    QFETCH(QChar, a);
    QFETCH(QChar, b);
    QFETCH(bool, igual);
    QCOMPARE(MismaLetra(a, b), igual);
    QCOMPARE(MismaLetra(b, a), igual);
}

// With todas set, the editor text is not read and the result is TodasLasLetras. Otherwise the
// distinct letters are counted as in LetrasDistintas: none gives MsgSinLetras, one to seven give
// MsgPocasLetras, and in both cases Letras is empty. Eight is the least accepted, and repeats and
// case pairs count once, so 17 characters still give eight letters.
void TstJuegos::conjuntoDeLetras_data() {
    QTest::addColumn<bool>("todas");
    QTest::addColumn<QString>("propias");
    QTest::addColumn<QString>("letras");
    QTest::addColumn<QString>("error");
    QTest::newRow("todas, sin mirar el editor") << true << "" << TodasLasLetras << "";
    QTest::newRow("editor vacio") << false << ""
                                  << "" << MsgSinLetras;
    QTest::newRow("solo espacios") << false << "     "
                                   << "" << MsgSinLetras;
    QTest::newRow("tres distintas") << false << "aAbB cc"
                                    << "" << MsgPocasLetras;
    QTest::newRow("siete") << false << "abcdefg"
                           << "" << MsgPocasLetras;
    QTest::newRow("ocho") << false << "abcdefgh"
                          << "abcdefgh"
                          << "";
    QTest::newRow("ocho con repetidas") << false << "aAbBcC dDeEfFgGhH"
                                        << "abcdefgh"
                                        << "";
}

void TstJuegos::conjuntoDeLetras() {
    QFETCH(bool, todas);
    QFETCH(QString, propias);
    QFETCH(QString, letras);
    QFETCH(QString, error);
    const TConjuntoLetras c = ConjuntoDeLetras(todas, propias);
    QCOMPARE(c.Letras, letras);
    QCOMPARE(c.Error, error);
    // Valido() must agree with an empty error string in every row.
    QCOMPARE(c.Valido(), error.isEmpty());
    // letraAlAzar relies on this count of 27 when it expects about 200 draws for each position.
    QCOMPARE(TodasLasLetras.size(), 27);
}

void TstJuegos::letraAlAzar() {
    // 27 × 200 = 5400 draws from a fixed seed, and every draw must come from the set.
    QRandomGenerator g(3);
    QHash<QChar, int> veces;
    for (int i = 0; i < 27 * 200; ++i) {
        const QChar c = LetraAlAzar(TodasLasLetras, g);
        QVERIFY(TodasLasLetras.contains(c));
        ++veces[c];
    }
    // Every position is reachable, the first and the last included, and none is favoured
    // grossly (200 expected for each).
    QCOMPARE(veces.size(), 27);
    for (auto it = veces.cbegin(); it != veces.cend(); ++it)
        QVERIFY2(it.value() > 120 && it.value() < 280, qPrintable(QString(it.key())));
    // An empty set gives a null QChar instead of a draw.
    QVERIFY(LetraAlAzar(QString(), g).isNull());
}

void TstJuegos::generadorCompartido() {
    // The rules draw from the program's generator unless given another, so reseeding it
    // repeats a game.
    QCOMPARE(&GeneradorJuegos(), &GeneradorJuegos());
    // A whole start on the shared generator at the Experto level, flattened into the groups
    // followed by the speeds, so two starts can be compared in one QCOMPARE.
    auto partida = [] {
        TReglasAgua r;
        r.SemillaReloj = [] { return 42u; };
        r.Sonar = [](const QString &) {};
        r.Nivel = TNivel::Experto;
        r.Comenzar();
        QStringList grupos(r.Grupo.begin(), r.Grupo.end());
        for (int v : r.Velocidad)
            grupos.append(QString::number(v));
        return grupos;
    };
    GeneradorJuegos().seed(1);
    const QStringList primera = partida();
    // Seeding 1 and then 99 still gives the same start because Comenzar seeds from SemillaReloj,
    // which is fixed at 42. The sailing letter below is instead seeded 5 before each run, and five
    // ticks must then build the same row.
    GeneradorJuegos().seed(99);
    QCOMPARE(partida(), primera);

    TReglasNavegante n;
    n.Sonar = [](const QString &) {};
    GeneradorJuegos().seed(5);
    n.Comenzar();
    for (int i = 0; i < 5; ++i)
        n.Tick();
    const QString fila = n.Fila;
    GeneradorJuegos().seed(5);
    n.Comenzar();
    for (int i = 0; i < 5; ++i)
        n.Tick();
    QCOMPARE(n.Fila, fila);
}

void TstJuegos::pintarMosaico_data() {
    // A 3×2 tile over a 7×5 box ends in partial tiles, 4×4 over 8×12 fits exactly, and a 5×5 tile
    // over 3×2 shows only its top-left part.
    QTest::addColumn<QSize>("tesela");
    QTest::addColumn<QSize>("caja");
    QTest::newRow("no multiplo") << QSize(3, 2) << QSize(7, 5);
    QTest::newRow("exacta") << QSize(4, 4) << QSize(8, 12);
    QTest::newRow("caja menor que la tesela") << QSize(5, 5) << QSize(3, 2);
}

void TstJuegos::pintarMosaico() {
    QFETCH(QSize, tesela);
    QFETCH(QSize, caja);
    QImage dibujo(tesela, QImage::Format_RGB32);
    for (int y = 0; y < tesela.height(); ++y)
        for (int x = 0; x < tesela.width(); ++x)
            dibujo.setPixel(x, y, qRgb(10 + 40 * x, 10 + 60 * y, 200));
    // Two extra pixels each way, filled black, so paint that spills past the box can be seen.
    QImage lienzo(caja + QSize(2, 2), QImage::Format_RGB32);
    lienzo.fill(Qt::black);
    {
        QPainter p(&lienzo);
        PintarMosaico(p, caja, QPixmap::fromImage(dibujo));
    }
    // Inside the box, pixel (x, y) must equal tile pixel (x mod width, y mod height): the tiles
    // start at the box's corner and repeat with no gap.
    for (int y = 0; y < caja.height(); ++y)
        for (int x = 0; x < caja.width(); ++x)
            QCOMPARE(lienzo.pixel(x, y), dibujo.pixel(x % tesela.width(), y % tesela.height()));
    // Tiles start only inside the box; the last ones may overhang it, by less than a tile.
    const int ultimaX = ((caja.width() - 1) / tesela.width() + 1) * tesela.width();
    if (ultimaX < lienzo.width()) QCOMPARE(lienzo.pixel(ultimaX, 0), qRgb(0, 0, 0));
}

void TstJuegos::dibujos_data() {
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QSize>("tam");
    // Resource paths with the size each SVG declares.
    QTest::newRow("marmol") << ":/pictures/marmol.svg" << QSize(128, 128);
    QTest::newRow("olas") << ":/pictures/olas.svg" << QSize(600, 14);
    QTest::newRow("juego terminado") << ":/pictures/juego_terminado.svg" << QSize(150, 60);
}

void TstJuegos::dibujos() {
    QFETCH(QString, ruta);
    QFETCH(QSize, tam);
    QSvgRenderer svg(ruta);
    QVERIFY(svg.isValid());
    // The declared size is checked first, since DibujoSvg is then asked for that same size.
    QCOMPARE(svg.defaultSize(), tam);
    // Drawn in the screen's pixels; `en` reads a point given in the picture's own units.
    const QImage img = DibujoSvg(ruta, tam).toImage();
    const qreal escala = img.devicePixelRatio();
    const auto en = [&](int x, int y) { return img.pixel(int(x * escala), int(y * escala)); };
    // Opaque all over: the pictures cover what lies behind them.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(qAlpha(img.pixel(x, y)), 255);
    if (ruta.endsWith(QLatin1String("marmol.svg"))) {
        // Seamless: opposite edges of the tile meet without a visible step.
        auto diferencia = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                   qAbs(qBlue(a) - qBlue(b));
        };
        // Sums, along every row and column, the colour jump across the wrapped edges and the jump
        // across the middle of the tile. The edges pass when their jump is under twice the
        // interior one plus 256.
        int saltoBorde = 0;
        int saltoInterior = 0;
        const int lado = img.width(), medio = lado / 2; // a square tile
        for (int i = 0; i < lado; ++i) {
            saltoBorde += diferencia(img.pixel(lado - 1, i), img.pixel(0, i)) +
                          diferencia(img.pixel(i, lado - 1), img.pixel(i, 0));
            saltoInterior += diferencia(img.pixel(medio - 1, i), img.pixel(medio, i)) +
                             diferencia(img.pixel(i, medio - 1), img.pixel(i, medio));
        }
        QVERIFY2(saltoBorde < 2 * saltoInterior + 256,
                 qPrintable(QStringLiteral("%1 / %2").arg(saltoBorde).arg(saltoInterior)));
    }
    if (ruta.endsWith(QLatin1String("olas.svg"))) {
        // Aqua above the waves, blue at the bottom, so the strip joins the play area and
        // the water.
        QCOMPARE(QColor(en(300, 0)), ColorAgua);
        QCOMPARE(QColor(en(300, 13)), ColorAzul);
        // The waves repeat every 25 pixels, the swing of the strip.
        for (int x = 0; x + 25 < 600; x += 7)
            for (int y = 0; y < 14; ++y)
                QVERIFY(qAbs(qBlue(en(x, y)) - qBlue(en(x + 25, y))) < 8);
    }
}

// ---------------------------------------------------------------------------
// Letter rain

void TstJuegos::separarPalabras_data() {
    // Only space, CR and LF separate words. A tab inside a word stays part of it but is trimmed at
    // either end. Repeats keep their places, and punctuation and accents stay with the word.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("palabras");
    QTest::newRow("vacio") << "" << QStringList();
    QTest::newRow("solo separadores") << " \r\n \t " << QStringList();
    QTest::newRow("espacios de sobra") << "  hola   mundo  " << QStringList{"hola", "mundo"};
    QTest::newRow("lineas") << "libres,\r\nsoftware\r\nlibre."
                            << QStringList{"libres,", "software", "libre."};
    QTest::newRow("el tabulador no separa") << "a\tb c" << QStringList{"a\tb", "c"};
    QTest::newRow("tabulador en el borde se recorta") << "\tuno dos\t" << QStringList{"uno", "dos"};
    QTest::newRow("repetidas se quedan") << "uno dos uno" << QStringList{"uno", "dos", "uno"};
    QTest::newRow("signos y acentos") << "¿Qué? ¡Sí!" << QStringList{"¿Qué?", "¡Sí!"};
}

void TstJuegos::separarPalabras() {
    QFETCH(QString, texto);
    QFETCH(QStringList, palabras);
    QCOMPARE(SepararPalabras(texto), palabras);
}

void TstJuegos::aceleracion_data() {
    // Rows are named by d = escritos − perdidos. Below 50, negatives included, the acceleration is
    // 1; it rises by one at 50, 80, 110 and 140, with each row on one side of an edge. "d=79" is
    // 80 written less 1 lost.
    QTest::addColumn<int>("escritos");
    QTest::addColumn<int>("perdidos");
    QTest::addColumn<int>("esperada");
    QTest::newRow("d=0") << 0 << 0 << 1;
    QTest::newRow("d negativo") << 3 << 20 << 1;
    QTest::newRow("d=-29") << 0 << 29 << 1;
    QTest::newRow("d=49") << 49 << 0 << 1;
    QTest::newRow("d=50") << 50 << 0 << 2;
    QTest::newRow("d=79") << 80 << 1 << 2;
    QTest::newRow("d=80") << 90 << 10 << 3;
    QTest::newRow("d=109") << 109 << 0 << 3;
    QTest::newRow("d=110") << 110 << 0 << 4;
    QTest::newRow("d=139") << 139 << 0 << 4;
    QTest::newRow("d=140") << 140 << 0 << 5;
}

void TstJuegos::aceleracion() {
    QFETCH(int, escritos);
    QFETCH(int, perdidos);
    QFETCH(int, esperada);
    QCOMPARE(TReglasAgua::CalcularAceleracion(escritos, perdidos), esperada);
}

void TstJuegos::desvanecido_data() {
    // k is the length of the shortest tail of tecleado that equals the start of the group. "xas"
    // against "asdfg" fails at k 1 ("s" against "a") and matches at k 2. "aab" with "xaa" already
    // matches at k 1, so that shade wins over k 2. Each k has its own shade, 85, 136, 170, 204 and
    // 238 in red and green with full blue. No match, a case difference or an empty side gives
    // ColorAzul.
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QColor>("color");
    QTest::newRow("k=1") << "asdfg"
                         << "xa" << QColor(85, 85, 255);
    QTest::newRow("k=2") << "asdfg"
                         << "xas" << QColor(136, 136, 255);
    QTest::newRow("k=3") << "asdfg"
                         << "asd" << QColor(170, 170, 255);
    QTest::newRow("k=4") << "asdfg"
                         << "zzasdf" << QColor(204, 204, 255);
    QTest::newRow("k=5") << "asdfgh"
                         << "asdfg" << QColor(238, 238, 255);
    QTest::newRow("sin coincidencia") << "asdfg"
                                      << "asx" << ColorAzul;
    QTest::newRow("mayuscula no vale") << "asdfg"
                                       << "A" << ColorAzul;
    QTest::newRow("se toma el k menor") << "aab"
                                        << "xaa" << QColor(85, 85, 255);
    QTest::newRow("grupo entero como cola") << "abc"
                                            << "zabc" << QColor(170, 170, 255);
    QTest::newRow("tecleado vacio") << "abc"
                                    << "" << ColorAzul;
    QTest::newRow("grupo vacio") << ""
                                 << "abc" << ColorAzul;
}

void TstJuegos::desvanecido() {
    QFETCH(QString, grupo);
    QFETCH(QString, tecleado);
    QFETCH(QColor, color);
    QCOMPARE(TReglasAgua::ColorDesvanecido(grupo, tecleado), color);
}

void TstJuegos::grupoEscritoTrasTeclasErroneas() {
    // Groups of three are set by hand, and twenty ticks of column 1 bring "asd" into view. The two
    // x keys before "as" do not stop the match, and the fade shows k 2.
    Agua a;
    a.r.NLetras = 3;
    QVERIFY(a.r.Comenzar());
    a.r.Grupo = {"qwe", "asd", "zxc", "rty", "fgh"};
    for (int i = 0; i < 20; ++i)
        a.r.Tick(1);
    QVERIFY(a.r.Top[1] > -TReglasAgua::AltoGrupo);

    Teclear(a.r, QStringLiteral("xxas"));
    QCOMPARE(a.r.Color[1], QColor(136, 136, 255));
    QCOMPARE(a.r.Escritos, 0);
    // Completing "asd" writes the group. Escritos rises, Tecleado is emptied, and the column goes
    // back to the top in ColorAzul with a new three-letter group from the full set.
    a.r.Tecla(u'd');
    QCOMPARE(a.r.Escritos, 1);
    QCOMPARE(a.r.Perdidos, 0);
    QVERIFY(a.r.Tecleado.isEmpty());
    QCOMPARE(a.r.Top[1], -TReglasAgua::AltoGrupo);
    QCOMPARE(a.r.Color[1], ColorAzul);
    QCOMPARE(a.r.Grupo[1].size(), 3);
    for (QChar c : a.r.Grupo[1])
        QVERIFY(TodasLasLetras.contains(c));
    // The other groups keep their texts; every key sounds once and nothing else sounds.
    QCOMPARE(a.r.Grupo[0], QStringLiteral("qwe"));
    QCOMPARE(a.reg.sonidos, QStringList(5, kAcierto));
    // A group found anywhere in what was typed is written, not only at its end: a new
    // group already typed goes at the next key, whatever the key.
    Teclear(a.r, QStringLiteral("ñpoiu"));
    a.r.Grupo[4] = QStringLiteral("poi");
    // When this key arrives Tecleado is "ñpoiu7", with "poi" in the middle, so the freshly set
    // group 4 counts as written.
    a.r.Tecla(u'7');
    QCOMPARE(a.r.Escritos, 2);
    QCOMPARE(a.r.Grupo[4].size(), 3);
}

void TstJuegos::mismoGrupoEnDosColumnas() {
    Agua a;
    QVERIFY(a.r.Comenzar());
    a.r.Grupo = {"jkl", "uio", "uio", "jkl", "mnb"};
    // One tick per column moves every group, so all five are in play when the keys arrive.
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c)
        a.r.Tick(c);
    Teclear(a.r, QStringLiteral("ui"));
    QCOMPARE(a.r.Color[1], QColor(136, 136, 255));
    QCOMPARE(a.r.Color[2], QColor(136, 136, 255));
    a.r.Tecla(u'o');
    // Only the first column in order is written; the later one finds Tecleado empty.
    QCOMPARE(a.r.Escritos, 1);
    QCOMPARE(a.r.Top[1], -TReglasAgua::AltoGrupo);
    QVERIFY(a.r.Top[2] > -TReglasAgua::AltoGrupo);
    QCOMPARE(a.r.Grupo[2], QStringLiteral("uio"));
    QCOMPARE(a.r.Color[2], ColorAzul);
    // Column 2 kept its text, so typing the group again from the start writes it.
    Teclear(a.r, QStringLiteral("uio"));
    QCOMPARE(a.r.Escritos, 2);
    QVERIFY(a.r.Tecleado.isEmpty());
}

void TstJuegos::tecleoSinPartida() {
    Agua a;
    // Reiniciar leaves no game running, yet keys still go to Tecleado and each one still sounds
    // kAcierto.
    a.r.Reiniciar();
    QVERIFY(!a.r.Corriendo);
    a.r.Grupo = {"abc", "", "", "", ""};
    Teclear(a.r, QStringLiteral("zzab"));
    QCOMPARE(a.r.Tecleado, QStringLiteral("zzab"));
    QCOMPARE(a.reg.Cuantos(kAcierto), 4);
    // A group out of sight is still written by its text.
    a.r.Tecla(u'c');
    QCOMPARE(a.r.Escritos, 1);
    // Ticks do nothing while the column timers are off.
    const auto antes = a.r.Top;
    a.r.Tick(0);
    QCOMPARE(a.r.Top, antes);
    // The next start resets the counters; what was typed since stays.
    a.r.Tecla(u'q');
    QVERIFY(a.r.Comenzar());
    QCOMPARE(a.r.Escritos, 0);
    QCOMPARE(a.r.Tecleado, QStringLiteral("q"));
}

void TstJuegos::grupoPerdidoAlTocarElAgua() {
    Agua a;
    a.r.Nivel = TNivel::Novato;
    a.r.NLetras = 5;
    QVERIFY(a.r.Comenzar());
    // Five p's, so the group drawn after the loss can be told apart from this one.
    a.r.Grupo[0] = QStringLiteral("ppppp");
    // Speed 1 plus acceleration 1: 2 pixels a tick from -45. The group is lost once its
    // middle (top + 22) reaches the water at 289 - 25 = 264, so at top 243 on tick 144.
    for (int i = 0; i < 143; ++i)
        a.r.Tick(0);
    QCOMPARE(a.r.Top[0], 241);
    QCOMPARE(a.r.Perdidos, 0);
    QVERIFY(a.reg.sonidos.isEmpty());
    a.r.Tick(0);
    QCOMPARE(a.r.Perdidos, 1);
    // One lost group raises the water by 10, here from 25 to 35, which moves the loss line up by
    // the same amount.
    QCOMPARE(a.r.AltoAgua, 35);
    QCOMPARE(a.r.Top[0], -TReglasAgua::AltoGrupo);
    QCOMPARE(a.r.Grupo[0].size(), 5);
    QVERIFY(a.r.Grupo[0] != QStringLiteral("ppppp"));
    QCOMPARE(a.reg.sonidos, QStringList{kFallo});
    QVERIFY(a.r.Corriendo);
    // What was typed survives a lost group.
    a.r.Tecla(u'x');
    // From -45 again at 2 pixels a tick, the line is now at 289 - 35 = 254. After 138 ticks the
    // top is 231 and the middle 253; the 139th tick brings the middle to 255 and loses the group.
    for (int i = 0; i < 138; ++i) // the water is 10 pixels higher now
        a.r.Tick(0);
    QCOMPARE(a.r.Perdidos, 1);
    a.r.Tick(0);
    QCOMPARE(a.r.Perdidos, 2);
    QCOMPARE(a.r.Tecleado, QStringLiteral("x"));

    // Touching the water exactly is enough: the line is now at 289 - 45 = 244.
    a.r.Velocidad[1] = 1;
    a.r.Top[1] = 219; // 221 + 22 = 243: still above
    a.r.Tick(1);
    QCOMPARE(a.r.Top[1], 221);
    QCOMPARE(a.r.Perdidos, 2);
    a.r.Top[1] = 220; // 222 + 22 = 244: lost
    a.r.Tick(1);
    QCOMPARE(a.r.Perdidos, 3);
    QCOMPARE(a.r.Top[1], -TReglasAgua::AltoGrupo);
}

void TstJuegos::aceleracionMueveLasColumnas() {
    Agua a;
    a.r.Nivel = TNivel::Novato;
    QVERIFY(a.r.Comenzar());
    // Acceleration is recomputed at each tick from the counters. Only the ticked column 3 moves,
    // by its speed 1 plus 3, while column 2 stays at -45.
    a.r.Escritos = 80; // d = 80: three extra pixels a tick
    a.r.Tick(3);
    QCOMPARE(a.r.Aceleracion, 3);
    QCOMPARE(a.r.Top[3], -45 + 1 + 3);
    QCOMPARE(a.r.Top[2], -45);
}

void TstJuegos::vigesimoSeptimoPerdidoTerminaElJuego() {
    Agua a;
    a.r.Nivel = TNivel::Experto;
    QVERIFY(a.r.Comenzar());
    int columna = 0;
    // Ticks go round the columns until 26 groups are lost. The water then stands at 25 + 26 × 10 =
    // 285, and the game is still on.
    while (a.r.Perdidos < 26) {
        a.r.Tick(columna);
        columna = (columna + 1) % TReglasAgua::NumColumnas;
    }
    QCOMPARE(a.r.AltoAgua, 285);
    QVERIFY(a.r.Corriendo);
    QVERIFY(!a.r.JuegoTerminadoVisible);
    // The 27th loss ends the game; the Corriendo condition keeps the loop finite should the game
    // end another way.
    while (a.r.Perdidos < 27 && a.r.Corriendo)
        a.r.Tick(0);
    QCOMPARE(a.r.Perdidos, 27);
    QVERIFY(!a.r.Corriendo);
    QVERIFY(a.r.JuegoTerminadoVisible);
    // At the end the water fills the play area and the strip above it, rather than rising one more
    // step of 10.
    QCOMPARE(a.r.AltoAgua, TReglasAgua::AltoJuego + TReglasAgua::AltoCenefa);
    QCOMPARE(a.reg.Cuantos(kFallo), 27);
    QCOMPARE(a.reg.sonidos.last(), kFallo); // the sound still comes after the flood
    // The wave keeps moving, the columns stop, the result stays on view.
    QVERIFY(a.r.OlaActiva);
    // With the game over, ticks no longer move any column.
    const auto tops = a.r.Top;
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c)
        a.r.Tick(c);
    QCOMPARE(a.r.Top, tops);
    QCOMPARE(a.r.Perdidos, 27);
    // The next start empties the water.
    QVERIFY(a.r.Comenzar());
    QCOMPARE(a.r.AltoAgua, TReglasAgua::AltoAguaInicial);
    QVERIFY(!a.r.JuegoTerminadoVisible);
    QCOMPARE(a.r.Perdidos, 0);
}

void TstJuegos::velocidadPorNivel_data() {
    // Each level's highest speed: a start draws each column's speed from 1 up to this value.
    QTest::addColumn<TNivel>("nivel");
    QTest::addColumn<int>("maxima");
    QTest::newRow("Novato") << TNivel::Novato << 1;
    QTest::newRow("Normal") << TNivel::Normal << 5;
    QTest::newRow("Experto") << TNivel::Experto << 10;
}

void TstJuegos::velocidadPorNivel() {
    QFETCH(TNivel, nivel);
    QFETCH(int, maxima);
    QSet<int> vistas;
    // Sixty seeds give five speeds each. Since the least speed seen is 1, the greatest is maxima,
    // and maxima different values were seen, every speed from 1 to maxima occurs.
    for (quint32 semilla = 1; semilla <= 60; ++semilla) {
        Agua a(semilla);
        a.r.Nivel = nivel;
        QVERIFY(a.r.Comenzar());
        for (int v : a.r.Velocidad)
            vistas.insert(v);
        // A written group draws its column's speed again, with the level of that moment.
        a.r.Grupo[4] = QStringLiteral("ooo");
        // Switching to Novato only now makes the redrawn speed of column 4 exactly 1, whatever
        // level the game began at.
        a.r.Nivel = TNivel::Novato;
        Teclear(a.r, QStringLiteral("ooo"));
        QCOMPARE(a.r.Velocidad[4], 1);
    }
    QCOMPARE(*std::min_element(vistas.begin(), vistas.end()), 1);
    QCOMPARE(*std::max_element(vistas.begin(), vistas.end()), maxima);
    QCOMPARE(int(vistas.size()), maxima);
}

void TstJuegos::comienzoReiniciaTodo() {
    Agua a(1234);
    QVERIFY(a.r.Comenzar());
    // Thirty ticks per column, a key and Terminar leave moved groups, a typed key and a stopped
    // game for Comenzar to reset.
    for (int i = 0; i < 30; ++i)
        for (int c = 0; c < TReglasAgua::NumColumnas; ++c)
            a.r.Tick(c);
    a.r.Tecla(u'x');
    a.r.Terminar();
    QVERIFY(!a.r.Corriendo);
    const auto quietos = a.r.Top;
    QVERIFY(a.r.Comenzar());
    QVERIFY(a.r.Corriendo);
    // The stopped tops must differ from the fresh ones, which are each at -AltoGrupo with a
    // four-letter group, since NLetras is left unset.
    QVERIFY(quietos != a.r.Top);
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c) {
        QCOMPARE(a.r.Top[c], -TReglasAgua::AltoGrupo);
        QCOMPARE(a.r.Grupo[c].size(), 4);
        QCOMPARE(a.r.Color[c], ColorAzul);
    }
    QCOMPARE(a.r.AltoAgua, TReglasAgua::AltoAguaInicial);
    QCOMPARE(a.r.Aceleracion, 1);
    QCOMPARE(a.r.Escritos + a.r.Perdidos, 0);

    // The reset seeds the generator from the clock: the same clock gives the same game.
    Agua b(1234);
    QVERIFY(b.r.Comenzar());
    QCOMPARE(b.r.Grupo, a.r.Grupo);
    QCOMPARE(b.r.Velocidad, a.r.Velocidad);
}

void TstJuegos::letrasPropiasRechazadas_data() {
    // Too few letters and no letters each give their own message, as in conjuntoDeLetras.
    QTest::addColumn<QString>("propias");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("tres letras") << "aAbB cc" << MsgPocasLetras;
    QTest::newRow("solo espacios") << "   " << MsgSinLetras;
    QTest::newRow("vacio") << "" << MsgSinLetras;
}

void TstJuegos::letrasPropiasRechazadas() {
    QFETCH(QString, propias);
    QFETCH(QString, mensaje);
    Agua a;
    a.r.Reiniciar();
    // Values unlike those of a fresh start, so a refused start can be shown to leave them
    // untouched.
    a.r.Escritos = 5;
    a.r.AltoAgua = 105;
    a.r.ConTodasLasLetras = false;
    a.r.LetrasPropias = propias;
    QVERIFY(!a.r.Comenzar());
    QCOMPARE(a.reg.mensajes, QStringList{mensaje});
    QVERIFY(!a.r.Corriendo);
    QCOMPARE(a.r.Escritos, 5);
    QCOMPARE(a.r.AltoAgua, 105);
    // Real words need no letters at all.
    a.r.ConPalabras = true;
    QVERIFY(a.r.Comenzar());
    // Still one message: the start with words adds none.
    QCOMPARE(a.reg.mensajes.size(), 1);
}

void TstJuegos::gruposConLetrasPropias() {
    Agua a;
    a.r.ConTodasLasLetras = false;
    // Each a–z case pair merges into the first one seen, here the capital, while Ñ and ñ stay two,
    // so nine letters remain.
    a.r.LetrasPropias = QStringLiteral("AaSsDdFfJjKkLlÑñ");
    a.r.NLetras = 6;
    QVERIFY(a.r.Comenzar());
    QCOMPARE(a.r.LetrasJuego, QStringLiteral("ASDFJKLÑñ"));
    QSet<QChar> usadas;
    // Forty writes of group 0 draw forty new groups. Every letter seen must be one of the nine,
    // and all nine must turn up.
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        for (const QString &g : a.r.Grupo) {
            QCOMPARE(g.size(), 6);
            for (QChar c : g) {
                QVERIFY(a.r.LetrasJuego.contains(c));
                usadas.insert(c);
            }
        }
        // Write the first group to bring in a new one.
        Teclear(a.r, a.r.Grupo[0]);
    }
    QCOMPARE(a.r.Escritos, 40);
    QCOMPARE(int(usadas.size()), 9);
}

void TstJuegos::palabrasReales_data() {
    QTest::addColumn<int>("n");
    // One row per word length, from 3 to 6.
    for (int n = 3; n <= 6; ++n)
        QTest::addRow("%d", n) << n;
}

void TstJuegos::palabrasReales() {
    QFETCH(int, n);
    // Course text 160 is the word source, the same text the windows below are given.
    const QString fuente = TextosCurso().value(160);
    QVERIFY(!fuente.isEmpty());
    const QStringList palabras = SepararPalabras(fuente);
    Agua a;
    a.r.TextoPalabras = fuente;
    a.r.ConPalabras = true;
    a.r.ConTodasLasLetras = false; // not looked at with real words
    a.r.NLetras = n;
    QVERIFY(a.r.Comenzar());
    QVERIFY(a.reg.mensajes.isEmpty());
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        for (const QString &g : a.r.Grupo) {
            QCOMPARE(g.size(), n);
            QVERIFY2(palabras.contains(g), qPrintable(g));
        }
        // Writes one column per round, going round all five, so every column draws new words.
        Teclear(a.r, a.r.Grupo[vuelta % TReglasAgua::NumColumnas]);
    }
    QCOMPARE(a.r.Escritos, 10);
    // Words are typed exactly: capitals and accents count.
    a.r.Grupo = {QStringLiteral("Qué"), "", "", "", ""};
    Teclear(a.r, QStringLiteral("que"));
    Teclear(a.r, QStringLiteral("QUÉ"));
    // Neither "que" nor "QUÉ" wrote the group, so the count is still 10.
    QCOMPARE(a.r.Escritos, 10);
    Teclear(a.r, QStringLiteral("Qué"));
    QCOMPARE(a.r.Escritos, 11);
    // A text without a word of the length asked for gives an empty group instead of
    // drawing for ever.
    a.r.TextoPalabras = QStringLiteral("uno dos tres");
    QCOMPARE(a.r.GrupoNuevo(6), QString());
}

void TstJuegos::ola() {
    Agua a;
    a.r.TickOla();
    QCOMPARE(a.r.IzqCenefa, TReglasAgua::IzqCenefaInicial); // still before the first showing
    // PasoOla is a static member shared by every rules object. It is set to 2 here and reverses at
    // the ends of the swing.
    TReglasAgua::PasoOla = 2;
    a.r.Reiniciar();
    QList<int> posiciones;
    // Forty ticks starting from -25: up by 2 to +1 on the 13th, back down to -25 on the 26th, and
    // up again from the 27th.
    for (int i = 0; i < 40; ++i) {
        a.r.TickOla();
        posiciones.append(a.r.IzqCenefa);
    }
    // -23, -21, ..., -1, +1, then back down to -25 and up again.
    QCOMPARE(posiciones.mid(0, 14),
             (QList<int>{-23, -21, -19, -17, -15, -13, -11, -9, -7, -5, -3, -1, 1, -1}));
    QCOMPARE(*std::min_element(posiciones.begin(), posiciones.end()), -25);
    QCOMPARE(*std::max_element(posiciones.begin(), posiciones.end()), 1);
    QCOMPARE(posiciones.at(25), -25);
    QCOMPARE(posiciones.at(26), -23);
    // The step belongs to the program: a new game window goes on in the same direction.
    a.r.TickOla();
    const int paso = TReglasAgua::PasoOla;
    Agua b;
    b.r.Reiniciar();
    b.r.IzqCenefa = -10;
    b.r.TickOla();
    QCOMPARE(b.r.IzqCenefa, -10 + paso);
    // Cerrar turns the waves off, after which ticks leave IzqCenefa where it was.
    a.r.Cerrar();
    QVERIFY(!a.r.OlaActiva);
    const int quieta = a.r.IzqCenefa;
    a.r.TickOla();
    QCOMPARE(a.r.IzqCenefa, quieta);
}

// ---------------------------------------------------------------------------
// Sailing letter

namespace {

struct Navegante {
    // Seed 11 makes every game here repeatable, and AnchoFila gives 80 pixels a letter, so widths
    // do not depend on a font.
    QRandomGenerator generador{11};
    TReglasNavegante r{generador};
    Registro reg;
    Navegante() {
        Escuchar(r, reg);
        r.AnchoFila = [](const QString &t) { return int(t.size()) * 80; };
    }
};

} // namespace

void TstJuegos::intervaloNavegante_data() {
    // Novato adds 1000 to each band's value, Normal adds 300 and Experto subtracts 200. At total
    // 100, Normal gives 250 + 300 = 550; at 61, Experto gives 250 − 200 = 50. Each band is tried
    // at both ends. -1 marks a total outside -100..100, where the interval must stay as it was.
    QTest::addColumn<TNivel>("nivel");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("intervalo");
    // Every edge of the table with "Novato" (+1000).
    const QList<std::array<int, 3>> tramos{
        {-100, 4, 1000}, {5, 10, 800},  {11, 15, 650}, {16, 20, 550}, {21, 30, 500},
        {31, 35, 450},   {36, 40, 400}, {41, 50, 350}, {51, 60, 300}, {61, 100, 250}};
    for (const auto &t : tramos) {
        QTest::addRow("Novato %d", t[0]) << TNivel::Novato << t[0] << t[2] + 1000;
        QTest::addRow("Novato %d", t[1]) << TNivel::Novato << t[1] << t[2] + 1000;
    }
    QTest::newRow("Normal -100") << TNivel::Normal << -100 << 1300;
    QTest::newRow("Normal 100") << TNivel::Normal << 100 << 550;
    QTest::newRow("Experto -100") << TNivel::Experto << -100 << 800;
    QTest::newRow("Experto 61") << TNivel::Experto << 61 << 50;
    QTest::newRow("Experto 100") << TNivel::Experto << 100 << 50;
    // Beyond the table the interval keeps its last value.
    QTest::newRow("Experto 101") << TNivel::Experto << 101 << -1;
    QTest::newRow("Novato -101") << TNivel::Novato << -101 << -1;
}

void TstJuegos::intervaloNavegante() {
    QFETCH(TNivel, nivel);
    QFETCH(int, total);
    QFETCH(int, intervalo);
    Navegante n;
    n.r.Nivel = nivel;
    // Points are set after Comenzar so the start cannot reset them. 777 is in no band, so an
    // unchanged interval shows up.
    n.r.Comenzar();
    n.r.Intervalo = 777;
    n.r.PuntosPositivos = qMax(total, 0);
    n.r.PuntosNegativos = qMax(-total, 0);
    n.r.Tick();
    QCOMPARE(n.r.Intervalo, intervalo < 0 ? 777 : intervalo);
}

void TstJuegos::primeraTeclaTraeDosLetras() {
    Navegante n;
    n.r.Comenzar();
    QVERIFY(n.r.OpcionesVisibles); // until the first tick
    QVERIFY(n.r.Fila.isEmpty());
    // A copy of the generator predicts the two letters the first key will make the rules draw.
    QRandomGenerator sombra = n.generador;
    const QChar primera = LetraAlAzar(TodasLasLetras, sombra);
    const QChar segunda = LetraAlAzar(TodasLasLetras, sombra);
    const int ola = TReglasNavegante::ContadorOla;
    // Before any tick the row is empty. The key, in ASCII upper case, draws two letters, matches
    // the first and removes it, leaving only the second. The static ContadorOla rises by 2.
    n.r.Tecla(MayusculaAscii(primera));
    QCOMPARE(TReglasNavegante::ContadorOla, ola + 2);
    QCOMPARE(n.r.Fila, QString(segunda));
    QCOMPARE(n.r.PuntosPositivos, 1);
    QCOMPARE(n.r.PuntosNegativos, 0);
    QCOMPARE(n.reg.sonidos, QStringList{kAcierto});
    QVERIFY(!n.r.OpcionesVisibles);
    QCOMPARE(n.r.TextoPuntuacion, QStringLiteral("Puntos positivos:\t1"));
    QCOMPARE(n.r.TextoNeg, QStringLiteral("Puntos negativos:")); // untouched by this key
    QCOMPARE(n.r.TextoTotal, QStringLiteral("Total:\t1"));
    QCOMPARE(n.r.TextoMax, QStringLiteral("Puntación máxima alcanzada: 1"));
}

void TstJuegos::filaDeUnaLetra() {
    Navegante n;
    n.r.Comenzar();
    n.r.Tick();
    // After one tick the row holds one letter. Typing it would empty the row, so a new letter,
    // predicted by the copied generator, takes its place.
    QCOMPARE(n.r.Fila.size(), 1);
    QRandomGenerator sombra = n.generador;
    const QChar nueva = LetraAlAzar(TodasLasLetras, sombra);
    n.r.Tecla(n.r.Fila.at(0));
    QCOMPARE(n.r.Fila, QString(nueva));
    QCOMPARE(n.r.PuntosPositivos, 1);
    // A wrong key with two letters or more brings none and removes none.
    n.r.Tick();
    const QString fila = n.r.Fila;
    QChar mala = u'1';
    n.r.Tecla(mala);
    QCOMPARE(n.r.Fila, fila);
    QCOMPARE(n.r.PuntosNegativos, 1);
}

void TstJuegos::comparacionNavegante_data() {
    // Only the first letter of the row counts. ASCII letters match in either case, while ñ matches
    // only itself.
    QTest::addColumn<QString>("fila");
    QTest::addColumn<QChar>("tecla");
    QTest::addColumn<bool>("acierto");
    QTest::newRow("A por a") << "ax" << QChar(u'A') << true;
    QTest::newRow("a por A") << "Ax" << QChar(u'a') << true;
    QTest::newRow("Ñ por ñ") << "ñx" << QChar(u'Ñ') << false;
    QTest::newRow("ñ por ñ") << "ñx" << QChar(u'ñ') << true;
    QTest::newRow("segunda letra no vale") << "ax" << QChar(u'x') << false;
}

void TstJuegos::comparacionNavegante() {
    QFETCH(QString, fila);
    QFETCH(QChar, tecla);
    QFETCH(bool, acierto);
    Navegante n;
    n.r.Comenzar();
    // The row is set by hand after Comenzar, so the key is judged against it directly.
    n.r.Fila = fila;
    n.r.Tecla(tecla);
    QCOMPARE(n.r.Fila, acierto ? fila.mid(1) : fila);
    QCOMPARE(n.r.PuntosPositivos, acierto ? 1 : 0);
    QCOMPARE(n.r.PuntosNegativos, acierto ? 0 : 1);
    QCOMPARE(n.reg.sonidos, QStringList{acierto ? kAcierto : kFallo});
    if (acierto)
        QCOMPARE(n.r.TextoPuntuacion, QStringLiteral("Puntos positivos:\t1"));
    else
        QCOMPARE(n.r.TextoNeg, QStringLiteral("Puntos negativos:\t1"));
}

void TstJuegos::maximoNoBajaConTotalNegativo() {
    Navegante n;
    n.r.PuntuacionMaxima = 9; // left from an earlier game
    n.r.Comenzar();
    n.r.Fila = QStringLiteral("abcd");
    n.r.Tecla(u'z');
    n.r.Tecla(u'z');
    // Comenzar reset the maximum to 0. Two wrong keys bring the total to -2 without pulling the
    // maximum below 0.
    QCOMPARE(n.r.PuntuacionMaxima, 0);
    QCOMPARE(n.r.TextoTotal, QStringLiteral("Total:\t-2"));
    QCOMPARE(n.r.TextoMax, QStringLiteral("Puntación máxima alcanzada: 0"));
    for (QChar c : QStringLiteral("abc"))
        n.r.Tecla(c);
    // Three right keys from -2 give 1, a new maximum. The wrong key after it lowers the total to 0
    // but not the maximum.
    QCOMPARE(n.r.Total(), 1);
    QCOMPARE(n.r.PuntuacionMaxima, 1);
    n.r.Tecla(u'z');
    QCOMPARE(n.r.PuntuacionMaxima, 1);
    QCOMPARE(n.r.TextoTotal, QStringLiteral("Total:\t0"));
}

void TstJuegos::balanceoSigueEntrePartidas() {
    Navegante n;
    // ContadorOla is static and shared by every game, so it is zeroed first to make the heights
    // predictable.
    TReglasNavegante::ContadorOla = 0;
    n.r.Comenzar();
    QList<int> alturas;
    for (int i = 0; i < 4; ++i) {
        n.r.Tick();
        alturas.append(n.r.TopFila);
    }
    n.r.Terminar();
    n.r.Comenzar();
    for (int i = 0; i < 4; ++i) {
        n.r.Tick();
        alturas.append(n.r.TopFila);
    }
    // The row swings by 20 between 50 and -10. The first game ended at 30 on its way down, so the
    // second goes 10, -10, 10, 30 instead of repeating 10, 30, 50, 30.
    QCOMPARE(alturas, (QList<int>{10, 30, 50, 30, 10, -10, 10, 30}));
}

void TstJuegos::filaLlenaPierde() {
    Navegante n; // 80 pixels a letter: 8 letters reach 640 >= 616
    n.r.Comenzar();
    // Each tick adds one letter. Seven letters make 560 pixels, short of 616; the eighth ends the
    // game with no sound and shows the options again.
    for (int i = 0; i < 7; ++i)
        n.r.Tick();
    QVERIFY(n.r.Corriendo);
    QVERIFY(!n.r.OpcionesVisibles);
    n.r.Tick();
    QVERIFY(!n.r.Corriendo);
    QVERIFY(n.r.OpcionesVisibles);
    QCOMPARE(n.r.Fila.size(), 8);
    QVERIFY(n.reg.sonidos.isEmpty());
    // Keys are ignored once the game is over.
    n.r.Tecla(n.r.Fila.at(0));
    QCOMPARE(n.r.Fila.size(), 8);
    QCOMPARE(n.r.PuntosPositivos, 0);
    // Exactly as wide as the window also loses.
    Navegante m;
    m.r.AnchoFila = [](const QString &t) { return t.size() == 4 ? 616 : 100; };
    m.r.Comenzar();
    for (int i = 0; i < 4; ++i)
        m.r.Tick();
    QVERIFY(!m.r.Corriendo);
}

void TstJuegos::letrasPropiasNavegante() {
    Navegante n;
    n.r.ConTodasLasLetras = false;
    // Three distinct letters, as in conjuntoDeLetras, are too few.
    n.r.LetrasPropias = QStringLiteral("aAbB cc");
    n.r.Comenzar();
    // The first key runs the tick, which stops the game: one message, the key ignored.
    n.r.Tecla(u'a');
    QCOMPARE(n.reg.mensajes, QStringList{MsgPocasLetras});
    QVERIFY(n.reg.sonidos.isEmpty());
    QVERIFY(!n.r.Corriendo);
    QVERIFY(n.r.OpcionesVisibles);
    QVERIFY(n.r.Fila.isEmpty());
    // Good letters: every letter of the row comes from them.
    n.r.LetrasPropias = QStringLiteral("qwertyui");
    n.r.Comenzar();
    for (int i = 0; i < 6; ++i)
        n.r.Tick();
    for (QChar c : n.r.Fila)
        QVERIFY(QStringLiteral("qwertyui").contains(c));
    // The valid start adds no message.
    QCOMPARE(n.reg.mensajes.size(), 1);
}

void TstJuegos::teclaSinPartidaNavegante() {
    Navegante n;
    // Without Comenzar the key is ignored: no sound, no point, and the row is unchanged.
    n.r.Fila = QStringLiteral("ab");
    n.r.Tecla(u'a');
    QCOMPARE(n.r.Fila, QStringLiteral("ab"));
    QVERIFY(n.reg.sonidos.isEmpty());
    QCOMPARE(n.r.PuntosPositivos + n.r.PuntosNegativos, 0);
    // The row stays after "Terminar partida"; showing the window empties it.
    n.r.Mostrado();
    QVERIFY(n.r.Fila.isEmpty());
}

// ---------------------------------------------------------------------------
// Slippery letter

namespace {

struct Escurridiza {
    // Seed 21 and a fixed 70 × 112 letter size make positions and limits exact numbers.
    QRandomGenerator generador{21};
    TReglasEscurridiza r{generador};
    Registro reg;
    Escurridiza() {
        Escuchar(r, reg);
        r.TamLetra = [](const QString &) { return QSize(70, 112); };
    }
};

} // namespace

void TstJuegos::intervaloEscurridiza_data() {
    // Experto subtracts 200 from each band's value, Novato adds 1000 and Normal adds 300. Total 0
    // under Normal gives 2000 + 300 = 2300, and total 56 gives 1000 + 300 = 1300. Totals outside
    // -10..100 must leave the interval as set.
    QTest::addColumn<TNivel>("nivel");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("intervalo");
    const QList<std::array<int, 3>> tramos{{-10, 4, 2000}, {5, 10, 1900},  {11, 15, 1800},
                                           {16, 20, 1700}, {21, 30, 1600}, {31, 35, 1500},
                                           {36, 40, 1400}, {41, 45, 1300}, {46, 50, 1200},
                                           {51, 55, 1100}, {56, 100, 1000}};
    for (const auto &t : tramos) {
        QTest::addRow("Experto %d", t[0]) << TNivel::Experto << t[0] << t[2] - 200;
        QTest::addRow("Experto %d", t[1]) << TNivel::Experto << t[1] << t[2] - 200;
    }
    QTest::newRow("Novato -10") << TNivel::Novato << -10 << 3000;
    QTest::newRow("Novato 4") << TNivel::Novato << 4 << 3000;
    QTest::newRow("Novato 100") << TNivel::Novato << 100 << 2000;
    QTest::newRow("Normal 0") << TNivel::Normal << 0 << 2300;
    QTest::newRow("Normal 56") << TNivel::Normal << 56 << 1300;
    QTest::newRow("Normal -11") << TNivel::Normal << -11 << -1;
    QTest::newRow("Normal 101") << TNivel::Normal << 101 << -1;
}

void TstJuegos::intervaloEscurridiza() {
    QFETCH(TNivel, nivel);
    QFETCH(int, total);
    QFETCH(int, intervalo);
    Escurridiza e;
    e.r.Nivel = nivel;
    e.r.Comenzar(); // the first tick judges nothing, so the total stays as set
    // 1234 is in no band, so an unchanged interval can be seen.
    e.r.Intervalo = 1234;
    e.r.PuntosPositivos = qMax(total, 0);
    e.r.PuntosNegativos = qMax(-total, 0);
    e.r.Tick();
    // The tick must not have judged a letter, or the total would differ from the one set.
    QCOMPARE(e.r.Total(), total);
    QCOMPARE(e.r.Intervalo, intervalo < 0 ? 1234 : intervalo);
}

void TstJuegos::juicioPorColor() {
    Escurridiza e;
    e.r.Mostrado();
    e.r.ColorLetra = ColorRojo; // left red by an earlier game
    e.r.Comenzar();
    // The first tick judges nothing even though the colour was red, and it shows the first letter
    // in navy.
    e.r.Tick();
    QCOMPARE(e.r.PuntosPositivos + e.r.PuntosNegativos, 0);
    QVERIFY(e.reg.sonidos.isEmpty());
    QCOMPARE(e.r.ColorLetra, ColorMarino);
    QCOMPARE(e.r.Letra.size(), 1);
    QVERIFY(!e.r.OpcionesVisibles);
    QCOMPARE(e.r.TextoPositivos, QStringLiteral("Puntos positivos:\t0"));

    // Typed in time, then a wrong key: still red, one point at the next tick.
    e.r.Tecla(e.r.Letra.at(0));
    QCOMPARE(e.r.ColorLetra, ColorRojo);
    e.r.Tecla(u'9');
    QCOMPARE(e.r.ColorLetra, ColorRojo);
    QCOMPARE(e.reg.sonidos, (QStringList{kAcierto, kFallo}));
    // The verdict waits for the tick, which reads the colour. Red gives a positive point with no
    // further sound, whatever keys came after the right one.
    e.r.Tick();
    QCOMPARE(e.r.PuntosPositivos, 1);
    QCOMPARE(e.r.PuntosNegativos, 0);
    QCOMPARE(e.reg.sonidos.size(), 2);

    // Not typed: a negative point and a "FALLO" when it jumps away.
    e.r.Tick();
    QCOMPARE(e.r.PuntosNegativos, 1);
    QCOMPARE(e.reg.sonidos.last(), kFallo);
    QCOMPARE(e.reg.sonidos.size(), 3);
    // One more untyped letter: 1 positive, 2 negative, total -1. The maximum keeps the 1 reached
    // earlier.
    e.r.Tick();
    QCOMPARE(e.r.TextoPositivos, QStringLiteral("Puntos positivos:\t1"));
    QCOMPARE(e.r.TextoNegativos, QStringLiteral("Puntos negativos:\t2"));
    QCOMPARE(e.r.TextoTotal, QStringLiteral("Total:\t-1"));
    QCOMPARE(e.r.TextoMax, QStringLiteral("Puntuación máxima alcanzada: 1"));

    // The letter stays after "Terminar partida"; showing the window empties it, and then
    // no key can match it.
    e.r.Terminar();
    QVERIFY(e.r.OpcionesVisibles);
    QCOMPARE(e.r.Letra.size(), 1);
    e.r.Mostrado();
    e.r.Tecla(u'a');
    QVERIFY(e.r.ColorLetra != ColorRojo);
}

void TstJuegos::comparacionEscurridiza_data() {
    // The same case rule as the sailing letter: ASCII letters in either case, ñ only as itself.
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QChar>("tecla");
    QTest::addColumn<bool>("acierto");
    QTest::newRow("A por a") << "a" << QChar(u'A') << true;
    QTest::newRow("a por a") << "a" << QChar(u'a') << true;
    QTest::newRow("Ñ por ñ") << "ñ" << QChar(u'Ñ') << false;
    QTest::newRow("ñ por ñ") << "ñ" << QChar(u'ñ') << true;
    QTest::newRow("otra") << "a" << QChar(u's') << false;
}

void TstJuegos::comparacionEscurridiza() {
    QFETCH(QString, letra);
    QFETCH(QChar, tecla);
    QFETCH(bool, acierto);
    Escurridiza e;
    e.r.Letra = letra;
    e.r.ColorLetra = ColorMarino;
    e.r.Tecla(tecla);
    QCOMPARE(e.r.ColorLetra, acierto ? ColorRojo : ColorMarino);
    QCOMPARE(e.reg.sonidos, QStringList{acierto ? kAcierto : kFallo});
}

void TstJuegos::letraDentroDeLaVentana() {
    Escurridiza e;
    e.r.Comenzar();
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    // Six thousand ticks give every position time to appear, so the exact least and greatest
    // values show that both ends are reached.
    for (int i = 0; i < 6000; ++i) {
        e.r.Tick();
        minX = qMin(minX, e.r.PosLetra.x());
        maxX = qMax(maxX, e.r.PosLetra.x());
        minY = qMin(minY, e.r.PosLetra.y());
        maxY = qMax(maxY, e.r.PosLetra.y());
    }
    // 617 - 70 - 1 and 283 - 112 - 83 - 1.
    QCOMPARE(minX, 0);
    // A 70 × 112 letter at x 546 ends at column 615, and at y 87 it ends at row 198. Both lie
    // inside the 617 × 200 area checked in escurridizaVentana.
    QCOMPARE(maxX, 546);
    QCOMPARE(minY, 0);
    QCOMPARE(maxY, 87);
}

void TstJuegos::letrasPropiasEscurridiza() {
    Escurridiza e;
    e.r.ConTodasLasLetras = false;
    // Only spaces: the first tick ends the game with MsgSinLetras and shows no letter.
    e.r.LetrasPropias = QStringLiteral("    ");
    e.r.Comenzar();
    e.r.Tick();
    QCOMPARE(e.reg.mensajes, QStringList{MsgSinLetras});
    QVERIFY(!e.r.Corriendo);
    QVERIFY(e.r.OpcionesVisibles);
    QVERIFY(e.r.Letra.isEmpty());
    // Steps before the choice of the letter took effect.
    QCOMPARE(e.r.TextoTotal, QStringLiteral("Total:\t0"));
    // 3000 is also the interval the window test sees after its first tick at total 0.
    QCOMPARE(e.r.Intervalo, 3000);

    // Sixteen characters that fold to nine, zxcvbnm plus comma and period, which is enough to
    // start.
    e.r.LetrasPropias = QStringLiteral("zZxXcCvVbBnNmM,.");
    e.r.Comenzar();
    for (int i = 0; i < 50; ++i) {
        e.r.Tick();
        QVERIFY(QStringLiteral("zxcvbnm,.").contains(e.r.Letra));
    }
    QCOMPARE(e.reg.mensajes.size(), 1);
}

// ---------------------------------------------------------------------------
// Windows

void TstJuegos::aguaTeclasYBotones() {
    // Course text 160 feeds the real-word option. The window opens with the wave timer running and
    // the column timers stopped.
    TFJuegoAgua v(TextosCurso().value(160));
    Registro reg;
    Escuchar(v.Reglas, reg);
    QCOMPARE(v.size(), QSize(597, 418));
    QCOMPARE(v.windowTitle(), QStringLiteral("Lluvia de letras"));
    QVERIFY(v.windowFlags() & Qt::WindowStaysOnTopHint);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QVERIFY(v.TimerAgua->isActive());
    QVERIFY(!v.Timers[0]->isActive());

    // Enter presses "Comenzar (ENTER)".
    QTest::keyClick(&v, Qt::Key_Return);
    QVERIFY(v.Reglas.Corriendo);
    for (QTimer *t : v.Timers)
        QVERIFY(t->isActive());
    QCOMPARE(v.Timers[2]->interval(), 360);
    QVERIFY(v.BtnTerminar->isVisible());
    QVERIFY(!v.BtnComenzar->isVisible());
    QVERIFY(!v.PanelConLetras->isVisible());
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c)
        QCOMPARE(v.Labels[c]->text(), v.Reglas.Grupo[c]);

    // Keys reach the rules; a written group shows in the counter.
    v.Reglas.Grupo[3] = QStringLiteral("ghj");
    QTest::keyClicks(&v, QStringLiteral("xghj"));
    QCOMPARE(v.LabelPuntos->text(), QStringLiteral("1"));
    QCOMPARE(reg.Cuantos(kAcierto), 4);
    // A character composed with a dead key arrives as an input-method commit.
    v.Reglas.Grupo[0] = QStringLiteral("Qué");
    QTest::keyClicks(&v, QStringLiteral("Qu"));
    // Q and u arrive as key clicks and é as an input-method commit. Together they write "Qué", and
    // the three keys bring the count of sounds to 7.
    QInputMethodEvent compuesto;
    compuesto.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(&v, &compuesto);
    QCOMPARE(v.LabelPuntos->text(), QStringLiteral("2"));
    QCOMPARE(reg.Cuantos(kAcierto), 7);
    // A Return while the start button is hidden is a character like any other.
    QTest::keyClick(&v, Qt::Key_Return);
    // Writing "Qué" emptied Tecleado, so the Return is all it holds.
    QCOMPARE(v.Reglas.Tecleado, QStringLiteral("\r"));

    // Escape presses "Terminar partida"; it does not close the window.
    QTest::keyClick(&v, Qt::Key_Escape);
    QVERIFY(!v.Reglas.Corriendo);
    QVERIFY(v.isVisible());
    QVERIFY(!v.Timers[0]->isActive());
    QVERIFY(v.BtnComenzar->isVisible());
    QVERIFY(v.PanelConLetras->isVisible());
    QCOMPARE(v.LabelPuntos->text(), QStringLiteral("2")); // counters keep their values

    // Closing stops the waves; showing again resets and starts them.
    v.close();
    QVERIFY(!v.TimerAgua->isActive());
    v.show();
    QVERIFY(v.TimerAgua->isActive());
    // Showing the window again resets the counters to 0.
    QCOMPARE(v.LabelPuntos->text(), QStringLiteral("0"));
}

void TstJuegos::aguaTeclasPorElEditor() {
    TFJuegoAgua v(TextosCurso().value(160));
    Registro reg;
    Escuchar(v.Reglas, reg);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // Unchecking "all letters" shows the editor.
    v.CheckLetras->setChecked(false);
    QVERIFY(v.EditLetras->isVisible());
    // The window sees the keys typed into the editor before the editor has them.
    QTest::keyClicks(v.EditLetras, QStringLiteral("abc"));
    QCOMPARE(v.EditLetras->text(), QStringLiteral("abc"));
    QVERIFY(v.Reglas.Tecleado.endsWith(QStringLiteral("abc")));
    QCOMPARE(reg.Cuantos(kAcierto), 3);
    // Enter from the editor: the letters are too few, so the message and no game.
    QTest::keyClick(v.EditLetras, Qt::Key_Return);
    QCOMPARE(reg.mensajes, QStringList{MsgPocasLetras});
    QVERIFY(!v.Reglas.Corriendo);
    QVERIFY(v.BtnComenzar->isVisible());
    QTest::keyClicks(v.EditLetras, QStringLiteral("defgh"));
    // Key_Enter acts like Return, and eight letters now start the game with exactly those letters.
    QTest::keyClick(v.EditLetras, Qt::Key_Enter);
    QVERIFY(v.Reglas.Corriendo);
    QCOMPARE(v.Reglas.LetrasJuego, QStringLiteral("abcdefgh"));
    // Options chosen in the window reach the rules.
    v.BtnTerminar->click();
    // Index 3 gives groups of six, and the first mode gives speed 1 in every column, as Novato
    // does in velocidadPorNivel.
    v.RadiosNLetras[3]->setChecked(true);
    v.RadiosModalidad[0]->setChecked(true);
    v.BtnComenzar->click();
    QCOMPARE(v.Reglas.Grupo[0].size(), 6);
    for (int s : v.Reglas.Velocidad)
        QCOMPARE(s, 1);
}

void TstJuegos::aguaOpciones_data() {
    // With real words, the all-letters box and the editor are hidden. With letters, the box shows,
    // and the editor and its label show only when the box is unchecked.
    QTest::addColumn<bool>("todas");
    QTest::addColumn<bool>("palabras");
    QTest::addColumn<bool>("checkVisible");
    QTest::addColumn<bool>("letrasVisibles");
    QTest::newRow("todas, letras") << true << false << true << false;
    QTest::newRow("propias, letras") << false << false << true << true;
    QTest::newRow("todas, palabras") << true << true << false << false;
    QTest::newRow("propias, palabras") << false << true << false << false;
}

void TstJuegos::aguaOpciones() {
    QFETCH(bool, todas);
    QFETCH(bool, palabras);
    QFETCH(bool, checkVisible);
    QFETCH(bool, letrasVisibles);
    TFJuegoAgua v(TextosCurso().value(160));
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    v.CheckLetras->setChecked(todas);
    v.CBConPalabras->setChecked(palabras);
    QCOMPARE(v.CheckLetras->isVisible(), checkVisible);
    QCOMPARE(v.EditLetras->isVisible(), letrasVisibles);
    QCOMPARE(v.LabelLetras->isVisible(), letrasVisibles);
    // Back to letters: the editor comes back exactly when "all letters" is unchecked.
    v.CBConPalabras->setChecked(false);
    QVERIFY(v.CheckLetras->isVisible());
    QCOMPARE(v.EditLetras->isVisible(), !todas);
}

void TstJuegos::aguaFinDelJuegoEnPantalla() {
    TFJuegoAgua v(TextosCurso().value(160));
    Registro reg;
    Escuchar(v.Reglas, reg);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    v.BtnComenzar->click();
    // One loss from the end: 26 lost, water at 285, and column 1 far below the loss line at 289 -
    // 285 = 4, so the next tick of its timer loses a group.
    v.Reglas.Perdidos = 26;
    v.Reglas.AltoAgua = 285;
    v.Reglas.Top[1] = 300;
    Disparar(v.Timers[1]);
    QVERIFY(!v.Reglas.Corriendo);
    QVERIFY(v.ImgJuegoTerminado->isVisibleTo(&v));
    QCOMPARE(v.LabelErrores->text(), QStringLiteral("27"));
    QVERIFY(v.BtnComenzar->isVisible());
    // Once it has risen, the water covers the whole play area.
    QTRY_VERIFY(v.PanelAgua->geometry().top() <= 0);
    QVERIFY(v.PanelAgua->geometry().bottom() >= TReglasAgua::AltoJuego - 3);
}

void TstJuegos::naveganteVentana() {
    TFLetraNavegante v;
    Registro reg;
    Escuchar(v.Reglas, reg);
    QCOMPARE(v.size(), QSize(616, 303));
    QCOMPARE(v.windowTitle(), QStringLiteral("El juego de la letra navegante"));
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QTest::keyClick(&v, Qt::Key_Return);
    QVERIFY(v.Timer1->isActive());
    QVERIFY(v.PanelNLetras->isVisible()); // until the first tick
    Disparar(v.Timer1);
    QVERIFY(!v.PanelNLetras->isVisible());
    QVERIFY(v.ButtonTerminar->isVisible());
    // Each tick shows the row at once in StaticText1.
    QCOMPARE(v.StaticText1->text(), v.Reglas.Fila);
    // The row keeps its right edge one pixel past the window.
    v.Timer1->stop();
    QCOMPARE(v.StaticText1->geometry().right() + 1, TReglasNavegante::BordeDerecho);
    QCOMPARE(v.StaticText1->width(), v.Reglas.AnchoFila(v.Reglas.Fila));
    const QChar primera = v.Reglas.Fila.at(0);
    Escribir(&v, QString(primera));
    QCOMPARE(v.Reglas.PuntosPositivos, 1);
    QCOMPARE(v.LabelPuntuacion->text(), QStringLiteral("Puntos positivos:\t1"));
    QCOMPARE(v.Timer1->interval(), 2000);
    QTest::keyClick(&v, Qt::Key_Escape);
    QVERIFY(!v.Timer1->isActive());
    QVERIFY(v.isVisible());
    QVERIFY(v.PanelNLetras->isVisible());
    // The interval stays for the next game.
    v.Reglas.Intervalo = 950;
    v.ButtonComenzar->click();
    QCOMPARE(v.Timer1->interval(), 950);
    v.close();
    QVERIFY(!v.Timer1->isActive());
}

void TstJuegos::naveganteFilaAlInstante_data() {
    // t: a tick; k: the right key; x: a wrong key.
    QTest::addColumn<QString>("pasos");
    QTest::newRow("primer tick") << "t";
    QTest::newRow("primera tecla, dos letras") << "k";
    QTest::newRow("tres ticks") << "ttt";
    QTest::newRow("ticks y aciertos") << "ttkktk";
    QTest::newRow("fallo") << "ttx";
}

// What a tick or a key leaves in the row is on view at once, with the row's right edge in its
// place: the player reads the letters that are being judged.
void TstJuegos::naveganteFilaAlInstante() {
    QFETCH(QString, pasos);
    TFLetraNavegante v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QTest::keyClick(&v, Qt::Key_Return);
    QVERIFY(v.Timer1->isActive());
    for (QChar paso : pasos) {
        // With the row empty, 'k' sends "a". The first key draws two letters, so the row still
        // holds at least one afterwards, as the check below requires.
        if (paso == u't')
            Disparar(v.Timer1);
        else if (paso == u'k')
            Escribir(&v, v.Reglas.Fila.isEmpty() ? QStringLiteral("a") : v.Reglas.Fila.left(1));
        else
            Escribir(&v, QStringLiteral("1"));
        QVERIFY(!v.Reglas.Fila.isEmpty());
        QCOMPARE(v.StaticText1->text(), v.Reglas.Fila);
        QCOMPARE(v.StaticText1->width(), v.Reglas.AnchoFila(v.Reglas.Fila));
        QCOMPARE(v.StaticText1->geometry().right() + 1, TReglasNavegante::BordeDerecho);
    }
}

void TstJuegos::escurridizaVentana() {
    TFLetraEscurridiza v;
    Registro reg;
    Escuchar(v.Reglas, reg);
    QCOMPARE(v.size(), QSize(617, 283));
    QCOMPARE(v.windowTitle(), QStringLiteral("El juego de la letra escurridiza"));
    QCOMPARE(v.LabelMensaje->text(),
             QStringLiteral("Finaliza el juego cuando quieras pulsando la tecla ESC\n\r"
                            "Cuantos más puntos consigas, mayor será la dificultad"));
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // The marble is tiled from the top-left corner of the play area.
    // Both are in the screen's pixels.
    const QImage pantalla = v.grab().toImage();
    const QImage tesela = Marmol().toImage();
    const qreal escala = pantalla.devicePixelRatio();
    for (QPoint p : {QPoint(600, 120), QPoint(300, 70), QPoint(5, 199)}) {
        const QPoint q = (QPointF(p) * escala).toPoint();
        QCOMPARE(pantalla.pixel(q), tesela.pixel(q.x() % tesela.width(), q.y() % tesela.height()));
    }
    // 1500 before any game; the first tick sets 3000.
    QCOMPARE(v.Timer1->interval(), 1500);
    QTest::keyClick(&v, Qt::Key_Return);
    QVERIFY(v.Timer1->isActive());
    Disparar(v.Timer1);
    QCOMPARE(v.Timer1->interval(), 3000);
    QCOMPARE(v.LabelLetra->text(), v.Reglas.Letra);
    // The label sits at PosLetra, in navy until a key is judged.
    QCOMPARE(v.LabelLetra->geometry().topLeft(), v.Reglas.PosLetra);
    QCOMPARE(v.LabelLetra->palette().color(QPalette::WindowText), ColorMarino);
    // The whole letter lies in the play area above the bottom strip.
    QVERIFY(QRect(0, 0, 617, 200).contains(v.LabelLetra->geometry()));
    // The upper case of an a–z letter still matches and turns it red. An ñ becomes Ñ, which does
    // not match, so the letter stays navy.
    Escribir(&v, v.Reglas.Letra.toUpper());
    QCOMPARE(v.LabelLetra->palette().color(QPalette::WindowText),
             v.Reglas.Letra == QStringLiteral("ñ") ? ColorMarino : ColorRojo);
    QTest::keyClick(&v, Qt::Key_Escape);
    QVERIFY(!v.Timer1->isActive());
    QVERIFY(v.isVisible());
    QVERIFY(v.ButtonComenzar->isVisible());
    // Showing the window again clears the letter.
    v.close();
    v.show();
    QVERIFY(v.LabelLetra->text().isEmpty());
}

// Runs every private slot in declaration order inside the application object that the windows
// need.
QTEST_MAIN(TstJuegos)
#include "tst_juegos.moc"
