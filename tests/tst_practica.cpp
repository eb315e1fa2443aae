// Rules of the practice: line preparation and layout, judging keys, the flow through segments,
// lines and the end of a text, statistics and the typed row.
#include "practice/disposicion_lineas.h"
#include "practice/escrito.h"
#include "practice/estadisticas.h"
#include "practice/motor_practica.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace velotip;

namespace {

// Every character is 10 pixels wide.
int MedirFijo(QStringView t) {
    // Widths are plain multiples of 10, so cuts and arrow positions can be worked out by hand. For
    // example "uno do" measures 60 and a frame of 101 holds 10 characters.
    return int(t.size()) * 10;
}

// Records what the practice asks of its window.
class TVistaFalsa : public TVistaPractica {
  public:
    // Each string keeps the last value the practice passed in. explicacion and leccion start out
    // non-empty so that clearing them through VaciarExplicacion can be seen.
    QString aCopiar, siguiente, error, explicacion = QStringLiteral("explicación");
    QString leccion = QStringLiteral("Lección 1");
    QStringList sonidos;
    QString guias;
    // -1 means the practice never placed the arrow. restaurarPosicion resets it to -1 to prove
    // that a restore placed it again.
    int flecha = -1;
    bool flechaVisible = true;
    bool timer = false;
    QString examenAlFinal;
    // These are call counters. A test reads them to learn how often a window action was requested,
    // for example exactly one MostrarResultados at the end of a lesson text.
    int resultados = 0, resultadosExamen = 0, siguientes = 0, pausas = 0, estadisticas = 0;
    // Runs inside PasarALeccionSiguiente. This lets a test capture the counts and the error text
    // at the moment the practice asks to move on, before anything that follows that call.
    std::function<void()> alPasar;

    void FijarACopiar(const QString &t) override { aCopiar = t; }
    void FijarSiguiente(const QString &t) override { siguiente = t; }
    void FijarError(const QString &t) override { error = t; }
    void LimpiarEscrito() override {}
    void PintarEscrito() override {}
    void ColocarFlecha(int x) override { flecha = x; }
    void MostrarFlecha(bool v) override { flechaVisible = v; }
    void SonarRecurso(const QString &n) override { sonidos << n; }
    // A null character is recorded as '0', so the expected string shows where the practice passed
    // "no key". For example "aab0c" at the end of a line.
    void GuiarTecla(QChar c) override { guias.append(c.isNull() ? QChar(u'0') : c); }
    void ActivarTimerPPM(bool a) override { timer = a; }
    void MostrarEstadisticas() override { ++estadisticas; }
    void VaciarExplicacion() override {
        explicacion.clear();
        leccion.clear();
    }
    QString NombreLeccion() const override { return leccion; }
    void MostrarResultados() override { ++resultados; }
    void MostrarResultadosExamen() override {
        ++resultadosExamen;
        // Takes a snapshot of both exam texts joined by "|", through estado. estado must therefore
        // be set before an exam can end, which TBanco's constructor does.
        examenAlFinal = estado->ExamenEscrito + "|" + estado->ExamenOriginal;
    }
    // Null until TBanco points it at its own state. MostrarResultadosExamen dereferences it.
    const TEstadoPractica *estado = nullptr;
    void PasarALeccionSiguiente() override {
        ++siguientes;
        if (alPasar) alPasar();
    }
    void Pausa() override { ++pausas; }
};

// Bundles state, options, fake window and engine. motor is declared last so that the three objects
// it takes by reference are already built when it is constructed.
struct TBanco {
    TEstadoPractica estado;
    TOpcionesPractica opciones;
    TVistaFalsa vista;
    TMotorPractica motor{estado, opciones, vista};

    // The default frame of 1000 holds 99 characters of MedirFijo. Every short test text therefore
    // fits in one segment.
    explicit TBanco(int anchoMarco = 1000) {
        vista.estado = &estado;
        // The measure and the frame width are set before any text is loaded, because loading lays
        // out the first segment with them.
        motor.FijarMedida(MedirFijo);
        motor.FijarAnchoMarco(anchoMarco);
    }
    // Resets first, then sets the lesson number and exam flag, then loads the raw split lines.
    // Preparation such as dropping blank lines is left to CargarLines; cambioDeLineaSinEnter sees
    // 2 lines from 3.
    void Cargar(const QString &texto, bool examen = false, int leccion = 0) {
        motor.ReiniciarPractica();
        estado.NLeccion = leccion;
        estado.Examen = examen;
        motor.CargarLineas(DividirEnLineas(texto), [] {});
    }
    // Each character becomes one key press, in order. Escape, Enter and NUL go through the same
    // path as letters.
    void Teclear(const QString &teclas) {
        for (QChar c : teclas)
            motor.FormKeyPress(c);
    }
};

} // namespace

// Each slot ending in _data adds rows that QTest feeds to the slot of the same name without the
// suffix. That slot runs once per row.
class TstPractica : public QObject {
    Q_OBJECT

  private slots:
    void restaurarPosicion_data();
    void restaurarPosicion();
    void dividirEnLineas_data();
    void dividirEnLineas();
    void prepararLineas_data();
    void prepararLineas();
    void partirLinea_data();
    void partirLinea();
    void partirLineaMiraLaSiguiente();
    void partirLineaConFuenteReal();

    void teclaValida_data();
    void teclaValida();
    void nombreTecla_data();
    void nombreTecla();

    void errorEnLeccionNombraLasTeclas();
    void tresErroresNoAvanzan();
    void examenAvanzaYMarcaEnRojo();
    void examenGuardaLoTecleadoTalCual();
    void cambioDeLineaSinEnter();
    void cambioDeSegmento();
    void recolocarTrasCambioDeAncho();
    void recolocarBuscaPrimeraAparicion();
    void finDeTextoCuentaTodo();
    void finDeTextoSinLineas();
    void finDeTextoPasaALaSiguienteLeccion_data();
    void finDeTextoPasaALaSiguienteLeccion();
    void escapePausaSoloConTexto();
    void guiasRecibenLaTeclaSiguiente();
    void fuenteMayorVaciaElEscrito();

    void estadisticas_data();
    void estadisticas();
    void textosDeEstadisticas();
    void caras_data();
    void caras();
    void barrasDeProgreso();

    void escritoSoloGuardaAciertosEnLeccion();
    void pintarEscrito();
    void escritoSigueALaFila_data();
    void escritoSigueALaFila();
    void escritoTrasOtrasFilas();
    void escritoPorPartes_data();
    void escritoPorPartes();
    void escritoComoTexto_data();
    void escritoComoTexto();
    void medidaRecordada();
};

// CRLF counts as one break, and a lone CR or LF counts as one each. A trailing break adds no empty
// line, and a NUL ends the text there.
void TstPractica::dividirEnLineas_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("lineas");
    QTest::newRow("crlf") << "uno\r\ndos" << QStringList{"uno", "dos"};
    QTest::newRow("cr y lf sueltos") << "uno\rdos\ntres" << QStringList{"uno", "dos", "tres"};
    QTest::newRow("final sin línea vacía") << "uno\r\n" << QStringList{"uno"};
    QTest::newRow("líneas vacías dentro") << "a\n\nb" << QStringList{"a", "", "b"};
    // LF followed by CR is not a pair, so it gives two breaks and an empty line between them.
    QTest::newRow("lf cr son dos saltos") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("termina en NUL")
        << QString("ab\ncd") + QChar(0) + "ef" << QStringList{"ab", "cd"};
    // An empty text gives an empty list, not a list holding one empty line.
    QTest::newRow("vacío") << "" << QStringList{};
}

void TstPractica::dividirEnLineas() {
    QFETCH(QString, texto);
    QFETCH(QStringList, lineas);
    QCOMPARE(DividirEnLineas(texto), lineas);
}

// Lines are trimmed at both ends, inner tabs become single spaces, and lines left empty are
// dropped. Control characters such as 0x01 and 0x1F count as blank. The non-breaking space is kept
// as a letter.
void TstPractica::prepararLineas_data() {
    QTest::addColumn<QStringList>("entrada");
    QTest::addColumn<QStringList>("salida");
    QTest::newRow("tabuladores y blancos")
        << QStringList{"\tHola\tmundo "} << QStringList{"Hola mundo"};
    // Inner runs of spaces are not collapsed; only tabs are turned into spaces.
    QTest::newRow("dos espacios se quedan") << QStringList{"a  b"} << QStringList{"a  b"};
    QTest::newRow("solo blancos") << QStringList{" ", "\t", "", "\x01\x1f"} << QStringList{};
    QTest::newRow("mezcla") << QStringList{"", " uno ", "  ", "dos\t"} << QStringList{"uno", "dos"};
    QTest::newRow("espacio duro es letra")
        << QStringList{QString(QChar(0xA0)) + "x"} << QStringList{QString(QChar(0xA0)) + "x"};
    QTest::newRow("acentos intactos")
        << QStringList{" ¿Qué tal, Ñandú? "} << QStringList{"¿Qué tal, Ñandú?"};
}

void TstPractica::prepararLineas() {
    QFETCH(QStringList, entrada);
    QFETCH(QStringList, salida);
    PrepararLineas(entrada);
    QCOMPARE(entrada, salida);
}

void TstPractica::partirLinea_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<bool>("noRomper");
    QTest::addColumn<QString>("segmento");
    QTest::addColumn<QString>("resto");
    // With 10 pixels a character and W = 101 a segment holds at most 10 characters.
    QTest::newRow("cabe entera") << "hola mundo" << 200 << true << "hola mundo"
                                 << "";
    // The first 10 characters are "uno dos tr". With words kept whole, the cut moves back to the
    // last space. The space stays at the head of the rest, so segment plus rest rebuild the line.
    QTest::newRow("corta antes del último espacio")
        << "uno dos tres cuatro" << 101 << true << "uno dos"
        << " tres cuatro";
    // A word wider than the whole frame cannot be kept whole. It is cut at the 10-character limit
    // even with noRomper set.
    QTest::newRow("palabra más larga que el marco")
        << "abcdefghijklmno pq" << 101 << true << "abcdefghij"
        << "klmno pq";
    // Without word keeping the cut falls exactly at the width limit, inside "tres".
    QTest::newRow("sin guardar palabras") << "uno dos tres cuatro" << 101 << false << "uno dos tr"
                                          << "es cuatro";
    // When the 11th character is a space the 10-character word fits exactly. No moving back is
    // needed, and the rest starts with that space.
    QTest::newRow("corte justo en un espacio") << "abcdefghij klm" << 101 << true << "abcdefghij"
                                               << " klm";
    // The only space is at position 0, and moving back there would leave an empty segment. The cut
    // stays at the limit instead: " abcdefghi" is 10 characters.
    QTest::newRow("solo espacio al principio") << " abcdefghijkl" << 101 << true << " abcdefghi"
                                               << "jkl";
    // A segment must measure strictly less than the frame. 10 characters measure 100, which equals
    // the frame of 100, so only 9 are taken.
    QTest::newRow("mayor o igual: nunca llega al marco")
        << "abcdefghijk" << 100 << false << "abcdefghi"
        << "jk";
    QTest::newRow("vacío") << "" << 100 << true << ""
                           << "";
}

// With frame W a segment is the longest prefix narrower than W, moved back to a space when
// noRomper allows it.
void TstPractica::partirLinea() {
    QFETCH(QString, texto);
    QFETCH(int, ancho);
    QFETCH(bool, noRomper);
    QFETCH(QString, segmento);
    QFETCH(QString, resto);
    TCorteLinea corte{ancho, noRomper, MedirFijo};
    QString s, r;
    // The current line is the last one, so there is no look-ahead.
    PartirLinea(texto, corte, QStringList{"x"}, 1, s, r);
    QCOMPARE(s, segmento);
    QCOMPARE(r, resto);
}

void TstPractica::partirLineaMiraLaSiguiente() {
    TCorteLinea corte{200, true, MedirFijo};
    QString s, r;
    PartirLinea(u"hola", corte, QStringList{"hola", "  siguiente  "}, 1, s, r);
    QCOMPARE(s, QString("hola"));
    QCOMPARE(r, QString("siguiente"));
    // An empty current line gives no look-ahead, even though a following line exists.
    PartirLinea(u"", corte, QStringList{"hola", "siguiente"}, 1, s, r);
    QCOMPARE(r, QString());
}

// Needs the named font to be installed. QVERIFY2 fails the test if the font falls back to a
// proportional face, since the width check below assumes fixed pitch.
void TstPractica::partirLineaConFuenteReal() {
    QFont fuente(QStringLiteral("Liberation Mono"));
    fuente.setPixelSize(37);
    fuente.setBold(true);
    QVERIFY2(QFontInfo(fuente).fixedPitch(), "la fuente de práctica debe ser de ancho fijo");
    const QFontMetrics fm(fuente);
    TCorteLinea corte{700, true, [&](QStringView t) { return fm.horizontalAdvance(t.toString()); }};
    const QString linea = QStringLiteral("asdf ñlkj fdsa jklñ asdf ñlkj fdsa jklñ asdf ñlkj");
    QString s, r;
    PartirLinea(linea, corte, QStringList{linea}, 1, s, r);
    // The real-font cut must keep the same rules as MedirFijo. It stays under 700, ends before a
    // space, loses no characters, and leaves the space at the head of the rest.
    QVERIFY(fm.horizontalAdvance(s) < 700);
    QVERIFY(!s.endsWith(u' '));
    QCOMPARE(s + r, linea);
    QVERIFY(r.startsWith(u' '));
    // Every character has the same width, so the segment plus the next word would not fit.
    const int ancho = fm.horizontalAdvance(QStringLiteral("a"));
    // Every word in the line has 4 letters. s.size() + 5 is the segment plus a space and the next
    // word, which must reach the frame or it would have been taken.
    QVERIFY((s.size() + 5) * ancho >= 700);
}

// Without Diferenciar, case is ignored for a/A and ñ/Ñ but not for á/Á. With NoLetrasEspeciales a
// plain key stands for an accented or ñ character and is rewritten to the expected one. ü is still
// checked.
void TstPractica::teclaValida_data() {
    QTest::addColumn<bool>("diferenciar");
    QTest::addColumn<bool>("noEspeciales");
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QString>("queda");
    QTest::newRow("a por A diferenciando") << true << false << "a"
                                           << "A" << false << "a";
    QTest::newRow("a por A sin diferenciar") << false << false << "a"
                                             << "A" << true << "a";
    QTest::newRow("A por a sin diferenciar") << false << false << "A"
                                             << "a" << true << "A";
    QTest::newRow("ñ por Ñ sin diferenciar") << false << false << "ñ"
                                             << "Ñ" << true << "ñ";
    QTest::newRow("á por Á sin diferenciar") << false << false << "á"
                                             << "Á" << false << "á";
    QTest::newRow("n por ñ sin comprobar") << true << true << "n"
                                           << "ñ" << true << "ñ";
    QTest::newRow("x por é sin comprobar") << true << true << "x"
                                           << "é" << true << "é";
    QTest::newRow("u por ü se comprueba") << true << true << "u"
                                          << "ü" << false << "u";
    QTest::newRow("n por ñ comprobando") << true << false << "n"
                                         << "ñ" << false << "n";
    QTest::newRow("igual") << true << false << "k"
                           << "k" << true << "k";
}

void TstPractica::teclaValida() {
    QFETCH(bool, diferenciar);
    QFETCH(bool, noEspeciales);
    QFETCH(QString, tecla);
    QFETCH(QString, esperado);
    QFETCH(bool, valida);
    QFETCH(QString, queda);
    TBanco b;
    b.opciones.Diferenciar = diferenciar;
    b.opciones.NoLetrasEspeciales = noEspeciales;
    // The key is kept in a local variable because TeclaValida can rewrite it in place. queda is
    // what the key must hold afterwards.
    QChar key = tecla[0];
    QCOMPARE(b.motor.TeclaValida(key, esperado[0]), valida);
    QCOMPARE(QString(key), queda);
}

// Tab, CR and space get spelled-out names for error messages. Any other character is named as
// itself.
void TstPractica::nombreTecla_data() {
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("tab") << "\t"
                         << "TAB";
    QTest::newRow("enter") << "\r"
                           << "RETURN";
    QTest::newRow("espacio") << " "
                             << "ESPACIO";
    QTest::newRow("letra") << "ñ"
                           << "ñ";
}

void TstPractica::nombreTecla() {
    QFETCH(QString, tecla);
    QFETCH(QString, nombre);
    QCOMPARE(NombreTecla(tecla[0]), nombre);
}

// In a lesson a wrong key does not advance: PosEnLinea stays 1. The message names both keys
// through NombreTecla. A right key clears the message and plays ACIERTO, and by then the timer for
// words per minute is running.
void TstPractica::errorEnLeccionNombraLasTeclas() {
    TBanco b;
    b.Cargar("Abc");
    b.Teclear("a");
    QCOMPARE(b.vista.error, QString("Error: Ha pulsado \"a\" Pulse \"A\""));
    QCOMPARE(b.estado.NErrores, 1);
    QCOMPARE(b.estado.PosEnLinea, 1);
    QCOMPARE(b.vista.sonidos.last(), QString("FALLO"));
    b.Teclear(" ");
    QCOMPARE(b.vista.error, QString("Error: Ha pulsado \"ESPACIO\" Pulse \"A\""));
    b.Teclear("A");
    QCOMPARE(b.vista.error, QString());
    QCOMPARE(b.vista.sonidos.last(), QString("ACIERTO"));
    QVERIFY(!b.estado.Guardado);
    QVERIFY(b.vista.timer);
}

// Three wrong keys leave the position and Escrito untouched. The right key is stored as "ba" (a
// 'b' marker then the letter) and moves the 1-based position to 2.
void TstPractica::tresErroresNoAvanzan() {
    TBanco b;
    b.Cargar("abc");
    b.Teclear("xyz");
    QCOMPARE(b.estado.NErrores, 3);
    QCOMPARE(b.estado.PosEnLinea, 1);
    QCOMPARE(b.estado.Escrito, QString());
    b.Teclear("a");
    QCOMPARE(b.estado.PosEnLinea, 2);
    QCOMPARE(b.estado.Escrito, QString("ba"));
}

// In an exam a wrong key advances with no message and counts one error. ExamenEscrito wraps it in
// red/lime markup and closes the line with "</>". ExamenOriginal keeps each line followed by "\r".
void TstPractica::examenAvanzaYMarcaEnRojo() {
    TBanco b;
    b.Cargar("casa\nsol", true);
    b.Teclear("caxa");
    QCOMPARE(b.vista.error, QString());
    QCOMPARE(b.estado.NErrores, 1);
    QCOMPARE(b.estado.NAciertos, 3);
    QCOMPARE(b.estado.ExamenEscrito, QString("ca<C:red>x<C:lime>a</>"));
    QCOMPARE(b.estado.ExamenOriginal, QString("casa\r"));
    // Escrito only holds the current line, so after "casa" ends it restarts with "so".
    b.Teclear("so");
    QCOMPARE(b.estado.Escrito, QString("bsbo"));
    // 'k' for the last 'l' is wrong but still ends the text. The exam results are shown instead of
    // the lesson results.
    b.Teclear("k");
    QCOMPARE(b.vista.examenAlFinal,
             QString("ca<C:red>x<C:lime>a</>so<C:red>k<C:lime></>|casa\rsol\r"));
    QCOMPARE(b.vista.resultadosExamen, 1);
    QCOMPARE(b.vista.resultados, 0);
}

// A typed '<' is written into ExamenEscrito as "<<>", whether it was right or wrong. A typed '&'
// is written as is. ExamenOriginal keeps the line raw. The five keys finish the 5-character first
// line, so the exam goes on and nothing is shown yet.
void TstPractica::examenGuardaLoTecleadoTalCual() {
    TBanco b;
    b.Cargar("a<b>c\nfin", true);
    b.Teclear("a<b");
    b.Teclear("<"); // wrong: ">" expected
    b.Teclear("&");
    QCOMPARE(b.vista.examenAlFinal, QString());
    b.Teclear("fin");
    QCOMPARE(b.vista.examenAlFinal,
             QString("a<<>b<C:red><<><C:lime><C:red>&<C:lime></>fin</>|a<b>c\rfin\r"));
}

void TstPractica::cambioDeLineaSinEnter() {
    TBanco b;
    b.Cargar("ab\n  \ncd");
    QCOMPARE(b.estado.Lineas.size(), 2);
    b.Teclear("ab");
    QCOMPARE(b.estado.NLinea, 2);
    QCOMPARE(b.estado.PosEnLinea, 1);
    QCOMPARE(b.estado.LineaActual, QString("cd"));
    QCOMPARE(b.vista.aCopiar, QString("cd"));
    QCOMPARE(b.estado.Escrito, QString());
    QCOMPARE(b.vista.flecha, 1);
    // Enter is a character like any other, and no line contains it.
    b.Teclear("\r");
    QCOMPARE(b.estado.NErrores, 1);
    QCOMPARE(b.vista.error, QString("Error: Ha pulsado \"RETURN\" Pulse \"c\""));
}

// At 101 the first segment is "uno dos". siguiente is the rest " tres cuatro" cut by the same
// rule: " tres cuat" moves back to " tres".
void TstPractica::cambioDeSegmento() {
    TBanco b(101); // ten characters at most
    b.Cargar("uno dos tres cuatro\nfin");
    QCOMPARE(b.vista.aCopiar, QString("uno dos"));
    QCOMPARE(b.vista.siguiente, QString(" tres"));
    b.Teclear("uno do");
    QCOMPARE(b.vista.aCopiar, QString("uno dos"));
    // The arrow sits at the typed width plus 1: 6 characters × 10 + 1 = 61.
    QCOMPARE(b.vista.flecha, 61);
    // Typing the segment's last character moves on at once. The rest becomes the segment to copy,
    // Escrito empties and the arrow returns to 1.
    b.Teclear("s");
    QCOMPARE(b.vista.aCopiar, QString(" tres"));
    QCOMPARE(b.vista.siguiente, QString(" cuatro"));
    QCOMPARE(b.estado.Escrito, QString());
    QCOMPARE(b.vista.flecha, 1);
    // On the last segment of a line, siguiente looks ahead to the next line.
    b.Teclear(" tres");
    QCOMPARE(b.vista.aCopiar, QString(" cuatro"));
    QCOMPARE(b.vista.siguiente, QString("fin"));
}

// Widening the frame and re-laying puts the whole line on display. The 5 correct keys already in
// Escrito are kept.
void TstPractica::recolocarTrasCambioDeAncho() {
    TBanco b(101);
    b.Cargar("uno dos tres cuatro");
    b.Teclear("uno d");
    b.motor.FijarAnchoMarco(1000);
    b.motor.RecolocarSegmentoActual();
    QCOMPARE(b.vista.aCopiar, QString("uno dos tres cuatro"));
    QCOMPARE(b.estado.Escrito, QString("bubnbob bd")); // the typed row stays
    // Second segment on display: toggling word keeping re-lays from that segment's start.
    b.motor.FijarAnchoMarco(101);
    b.Cargar("uno dos tres cuatro");
    b.Teclear("uno dos");
    QCOMPARE(b.vista.aCopiar, QString(" tres"));
    // With word keeping off, the re-lay starts from the displayed segment's start and takes a full
    // 10 characters, " tres cuat".
    b.opciones.NoRomperPalabras = false;
    b.motor.RecolocarSegmentoActual();
    QCOMPARE(b.vista.aCopiar, QString(" tres cuat"));
}

// At 61 a segment holds 6 characters. The text repeats "asdf", so the segment's text occurs more
// than once in the line.
void TstPractica::recolocarBuscaPrimeraAparicion() {
    TBanco b(61); // six characters at most
    b.opciones.NoRomperPalabras = false;
    b.Cargar("asdfasdfasdfasdf");
    // Six correct keys finish "asdfas", so "dfasdf" is shown after the last one.
    b.Teclear("asdfa");
    b.Teclear("s");
    QCOMPARE(b.vista.aCopiar, QString("dfasdf"));
    b.motor.RecolocarSegmentoActual();
    // "dfasdf" first occurs at position 3, which is where it is on display.
    QCOMPARE(b.vista.aCopiar, QString("dfasdf"));
    b.Teclear("dfasdf");
    QCOMPARE(b.vista.aCopiar, QString("asdf"));
    b.motor.RecolocarSegmentoActual();
    // "asdf" first occurs at the start of the line: the re-lay goes back there.
    QCOMPARE(b.vista.aCopiar, QString("asdfas"));
}

// The prepared lines are "uno dos tres cuatro", "cinco  seis" and "siete": 19 + 11 + 5 = 35
// characters. Lines join without separators because line changes need no Enter.
void TstPractica::finDeTextoCuentaTodo() {
    TBanco b(101);
    const QString texto = "uno dos tres cuatro\n\tcinco  seis \nsiete";
    b.Cargar(texto, false, 3);
    QStringList preparadas = DividirEnLineas(texto);
    PrepararLineas(preparadas);
    int total = 0;
    for (const QString &l : preparadas)
        total += int(l.size());
    QString todo = preparadas.join(QString());
    // The wrong '#' is slipped in after 5 keys. In a lesson it does not advance, so the remaining
    // keys still match.
    b.Teclear(todo.left(5));
    b.Teclear("#");
    b.Teclear(todo.mid(5));
    QCOMPARE(b.vista.resultados, 1);
    // Without a user name the results are shown but the practice does not move to another lesson.
    QCOMPARE(b.vista.siguientes, 0);
    // Without a user the practice is reset and waits for a new text.
    QCOMPARE(b.estado.PosEnLinea, 0);
    QCOMPARE(b.estado.NAciertos, 0);
    QCOMPARE(b.estado.NLeccion, 3);
    QVERIFY(!b.vista.timer);
    QVERIFY(!b.vista.flechaVisible);
    // The counts at the moment the results were shown are checked through the callback below.
    TBanco c(101);
    // Set to -1 so that an unrun callback cannot pass the comparisons.
    int aciertosAlFinal = -1, erroresAlFinal = -1;
    QString mensaje;
    c.estado.NombreUsuario = "ana";
    c.vista.alPasar = [&] {
        aciertosAlFinal = c.estado.NAciertos;
        erroresAlFinal = c.estado.NErrores;
        mensaje = c.vista.error;
    };
    c.Cargar(texto, false, 3);
    // Set after Cargar, so it is the name NombreLeccion returns when the text ends.
    c.vista.leccion = "Lección 3";
    c.Teclear(todo.left(5));
    c.Teclear("#");
    c.Teclear(todo.mid(5));
    // At the moment of moving on, the counts are complete: 35 correct keys and 1 error. NLinea
    // points at the last line, 3.
    QCOMPARE(aciertosAlFinal, total);
    QCOMPARE(erroresAlFinal, 1);
    QCOMPARE(mensaje, QString("Ha finalizado. Lección 3"));
    QCOMPARE(c.estado.NLinea, int(preparadas.size()));
}

// Every line is blank, so nothing remains after preparation. Loading goes straight to the results,
// with line and position at 0.
void TstPractica::finDeTextoSinLineas() {
    TBanco b;
    b.Cargar(" \n\t\n");
    QCOMPARE(b.vista.resultados, 1);
    QCOMPARE(b.estado.NLinea, 0);
    QCOMPARE(b.estado.PosEnLinea, 0);
    // The same "0 of 0" wording as an untouched state is used when a loaded text had no lines.
    const TTextosEstadisticas t = CalcularEstadisticas(b.estado, 105, 105);
    QCOMPARE(t.NLinea, QString("Línea nº0 de 0"));
}

// With a user, the rows show moving on for lessons 5 and 19 but not for 20. There is no moving on
// without a user, for lesson 0 (own file), or for an exam.
void TstPractica::finDeTextoPasaALaSiguienteLeccion_data() {
    QTest::addColumn<int>("leccion");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<bool>("examen");
    QTest::addColumn<bool>("pasa");
    QTest::newRow("lección 5 con usuario") << 5 << "ana" << false << true;
    QTest::newRow("lección 19 con usuario") << 19 << "ana" << false << true;
    QTest::newRow("lección 20 con usuario") << 20 << "ana" << false << false;
    QTest::newRow("sin usuario") << 5 << "" << false << false;
    QTest::newRow("archivo propio") << 0 << "ana" << false << false;
    QTest::newRow("examen") << 0 << "ana" << true << false;
}

void TstPractica::finDeTextoPasaALaSiguienteLeccion() {
    QFETCH(int, leccion);
    QFETCH(QString, usuario);
    QFETCH(bool, examen);
    QFETCH(bool, pasa);
    TBanco b;
    b.estado.NombreUsuario = usuario;
    b.Cargar("ab", examen, leccion);
    b.Teclear("ab");
    QCOMPARE(b.vista.siguientes, pasa ? 1 : 0);
    // Position 0 marks the reset that follows results. Moving on leaves the position as the next
    // lesson's load sets it.
    QCOMPARE(b.estado.PosEnLinea == 0, !pasa);
}

// With no text loaded, Escape does not pause and other keys count nothing. The timer stays off.
void TstPractica::escapePausaSoloConTexto() {
    TBanco b;
    b.Teclear("\x1b");
    b.Teclear("a");
    QCOMPARE(b.vista.pausas, 0);
    QCOMPARE(b.estado.NErrores + b.estado.NAciertos, 0);
    QVERIFY(!b.vista.timer);
    // With text loaded, Escape pauses without counting a key and sets Guardado.
    b.Cargar("abc");
    b.Teclear("\x1b");
    QCOMPARE(b.vista.pausas, 1);
    QCOMPARE(b.estado.NErrores + b.estado.NAciertos, 0);
    QVERIFY(b.estado.Guardado);
}

// Loading sends the first expected key. A wrong key resends it, and a right key sends the next
// one. After a line's last key a null key is sent, then the new line's first character.
void TstPractica::guiasRecibenLaTeclaSiguiente() {
    TBanco b;
    b.Cargar("ab\ncd");
    QCOMPARE(b.vista.guias, QString("a"));
    b.Teclear("x"); // wrong: still a
    b.Teclear("a"); // next: b
    b.Teclear("b"); // last of the line: NUL, then the new line's c
    QCOMPARE(b.vista.guias, QString("aab0c"));
}

// At 201 the first segment holds 20 characters, and 5 of them are typed.
void TstPractica::fuenteMayorVaciaElEscrito() {
    TBanco b(201);
    b.Cargar("abcdefghijklmnopqrstuvwxyz");
    b.Teclear("abcde");
    QCOMPARE(b.vista.aCopiar, QString("abcdefghijklmnopqrst"));
    // A font twice as wide: the typed row no longer fits under the row to copy.
    b.motor.FijarMedida([](QStringView t) { return int(t.size()) * 20; });
    // The panel is the frame plus its borders: 201 - 2 + 2 * 10.
    QVERIFY(b.motor.AjustarAFuente(219));
    QCOMPARE(b.estado.Escrito, QString());
    QCOMPARE(b.vista.aCopiar, QString("fghijklmno"));
    // A smaller font leaves the segment as it is.
    b.Teclear("fg");
    b.motor.FijarMedida(MedirFijo);
    // With the narrower measure the typed row still fits. AjustarAFuente reports false and keeps
    // "bfbg".
    QVERIFY(!b.motor.AjustarAFuente(219));
    QCOMPARE(b.estado.Escrito, QString("bfbg"));
}

// From the rows: ppm = aciertos × 60 / segundos, truncated, for example 150 × 60 / 90 = 100.
// Errors are truncated to a percent, 30 / 180 = 16, and hits are 100 minus that, 84. With 0 keys
// both are 0, and with 0 seconds ppm is 0.
void TstPractica::estadisticas_data() {
    QTest::addColumn<int>("aciertos");
    QTest::addColumn<int>("errores");
    QTest::addColumn<int>("segundos");
    QTest::addColumn<int>("pErrores");
    QTest::addColumn<int>("pAciertos");
    QTest::addColumn<int>("ppm");
    QTest::addColumn<int>("puntosErrores");
    QTest::addColumn<int>("puntosPPM");
    QTest::addColumn<int>("nota");
    // With no keys the grade is 70, even though PuntosPPM is 0.
    QTest::newRow("nada") << 0 << 0 << 0 << 0 << 0 << 0 << 100 << 0 << 70;
    QTest::newRow("100/0/60") << 100 << 0 << 60 << 0 << 100 << 100 << 100 << 58 << 87;
    QTest::newRow("98/2/60") << 98 << 2 << 60 << 2 << 98 << 98 << 93 << 57 << 82;
    QTest::newRow("90/10/60") << 90 << 10 << 60 << 10 << 90 << 90 << 42 << 54 << 45;
    QTest::newRow("150/30/90") << 150 << 30 << 90 << 16 << 84 << 100 << 17 << 58 << 29;
    QTest::newRow("200/0/60") << 200 << 0 << 60 << 0 << 100 << 200 << 100 << 100 << 100;
    QTest::newRow("41/0/60") << 41 << 0 << 60 << 0 << 100 << 41 << 100 << 1 << 70;
    // 1 error in 3 keys is 33%, which already gives 0 error points and a grade of 0.
    QTest::newRow("2/1") << 2 << 1 << 0 << 33 << 67 << 0 << 0 << 0 << 0;
    QTest::newRow("muy rápido") << 1000 << 0 << 60 << 0 << 100 << 1000 << 100 << 100 << 100;
    QTest::newRow("todo errores") << 0 << 50 << 60 << 100 << 0 << 0 << 0 << 0 << 0;
    // Counts as large as a hand-edited progress file can hold.
    QTest::newRow("errores enormes") << 0 << 2147483647 << 60 << 100 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("suma enorme") << 2000000000 << 1000000000 << 0 << 33 << 67 << 0 << 0 << 0 << 0;
    // All at the maximum: equal counts give 50/50, and aciertos equal to segundos give 60 ppm.
    QTest::newRow("máximos") << 2147483647 << 2147483647 << 2147483647 << 50 << 50 << 60 << 0 << 25
                             << 7;
}

// The scores are chained. PuntosErrores takes the error percent, PuntosPPM the ppm, and
// CalcularNota both.
void TstPractica::estadisticas() {
    QFETCH(int, aciertos);
    QFETCH(int, errores);
    QFETCH(int, segundos);
    QFETCH(int, pErrores);
    QFETCH(int, pAciertos);
    QFETCH(int, ppm);
    QFETCH(int, puntosErrores);
    QFETCH(int, puntosPPM);
    QFETCH(int, nota);
    QCOMPARE(PorcentajeErrores(aciertos, errores), pErrores);
    QCOMPARE(PorcentajeAciertos(aciertos, errores), pAciertos);
    QCOMPARE(CalcularPPM(aciertos, segundos), ppm);
    QCOMPARE(PuntosErrores(pErrores), puntosErrores);
    QCOMPARE(PuntosPPM(ppm), puntosPPM);
    QCOMPARE(CalcularNota(pErrores, ppm), nota);
}

// An empty state uses compact wordings ("0m. 0sg.", "Nota 0", "Línea nº0 de 0"). A state with a
// line uses spaced ones.
void TstPractica::textosDeEstadisticas() {
    TEstadoPractica e;
    TTextosEstadisticas t = CalcularEstadisticas(e, 105, 105);
    QVERIFY(!t.HayLinea);
    QCOMPARE(t.Tiempo, QString("Tiempo: 0m. 0sg."));
    QCOMPARE(t.PPM, QString("PPM: 0"));
    QCOMPARE(t.NErrores, QString("Nº de errores: 0 (0%)"));
    QCOMPARE(t.NAciertos, QString("Nº de aciertos: 0 (0%)"));
    QCOMPARE(t.Nota, QString("Nota 0 (sobre 100)"));
    QCOMPARE(t.NLinea, QString("Línea nº0 de 0"));
    QCOMPARE(t.AnchoTotal, 0);

    // A line loaded but no key yet gives the text "Nota: " with no number. The grade is 70, which
    // shows the smiling face.
    e.Lineas = QStringList{"a", "b", "c"};
    e.NLinea = 1;
    e.LineaActual = "a";
    e.PosEnLinea = 1;
    t = CalcularEstadisticas(e, 105, 105);
    QCOMPARE(t.Nota, QString("Nota: "));
    QCOMPARE(t.Cara, TCara::Sonrie);
    QCOMPARE(t.Calificacion, 70);

    e.NAciertos = 98;
    e.NErrores = 2;
    e.NSegundos = 65;
    // 98 keys in 65 seconds give 98 × 60 / 65 = 90.46, shown as 90. 65 seconds show as 1 m. 5 sg.
    t = CalcularEstadisticas(e, 105, 105);
    QCOMPARE(t.Tiempo, QString("Tiempo: 1 m. 5 sg."));
    QCOMPARE(t.PPM, QString("PPM: 90"));
    QCOMPARE(t.NErrores, QString("Nº de errores: 2 (2%)"));
    QCOMPARE(t.NAciertos, QString("Nº de aciertos: 98 (98%)"));
    QCOMPARE(t.Nota, QString("Nota: %1 (sobre 100)").arg(CalcularNota(2, 90)));
    QCOMPARE(t.NLinea, QString("Línea nº 1 de 3"));
}

// The face thresholds are 40 or below sad, 41 to 65 normal, 66 or above smiling.
void TstPractica::caras_data() {
    QTest::addColumn<int>("nota");
    QTest::addColumn<int>("cara");
    QTest::newRow("0") << 0 << int(TCara::Triste);
    QTest::newRow("40") << 40 << int(TCara::Triste);
    QTest::newRow("41") << 41 << int(TCara::Normal);
    QTest::newRow("65") << 65 << int(TCara::Normal);
    QTest::newRow("66") << 66 << int(TCara::Sonrie);
    QTest::newRow("100") << 100 << int(TCara::Sonrie);
}

void TstPractica::caras() {
    QFETCH(int, nota);
    QFETCH(int, cara);
    QCOMPARE(int(CaraDeNota(nota)), cara);
}

void TstPractica::barrasDeProgreso() {
    TEstadoPractica e;
    e.Lineas = QStringList{"abc", "de", "f"};
    e.NLinea = 2;
    e.LineaActual = "de";
    e.PosEnLinea = 1;
    TTextosEstadisticas t = CalcularEstadisticas(e, 105, 105);
    QCOMPARE(t.AnchoTotal, 70);
    QCOMPARE(t.AnchoLinea, 52);
    // On the last character of the last line both bars are full at 105.
    e.NLinea = 3;
    e.LineaActual = "f";
    t = CalcularEstadisticas(e, 105, 105);
    QCOMPARE(t.AnchoTotal, 105);
    QCOMPARE(t.AnchoLinea, 105);
}

// Wrong keys in a lesson leave no trace in Escrito, only the three right letters with their 'b'
// markers. AnchoEscrito measures the letters alone: 3 × 10 = 30.
void TstPractica::escritoSoloGuardaAciertosEnLeccion() {
    TBanco b;
    b.Cargar("abcdef");
    b.Teclear("axbyc");
    QCOMPARE(b.estado.Escrito, QString("babbbc"));
    QCOMPARE(LetrasEscritas(b.estado.Escrito), QString("abc"));
    QCOMPARE(b.motor.AnchoEscrito(), 30);
}

// 'b' paints the following letter navy and 'm' paints it red. "bHmX" gives a navy H and a red X
// after it.
void TstPractica::pintarEscrito() {
    QImage imagen(200, 40, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    QFont fuente(QStringLiteral("Liberation Mono"));
    fuente.setPixelSize(30);
    fuente.setBold(true);
    {
        QPainter p(&imagen);
        PintarEscrito(p, imagen.rect(), QStringLiteral("bHmX"), fuente);
    }
    // The edge columns are left alone, the rest is white with a navy and a red letter.
    QCOMPARE(imagen.pixelColor(0, 20), QColor(Qt::black));
    QCOMPARE(imagen.pixelColor(199, 20), QColor(Qt::black));
    QCOMPARE(imagen.pixelColor(150, 5), QColor(Qt::white));
    const int ancho = QFontMetrics(fuente).horizontalAdvance(u'H');
    bool marino = false, rojo = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) {
            const QColor c = imagen.pixelColor(x, y);
            // The first letter starts at x = 2. Navy must appear before 2 plus H's advance, and
            // red from there on.
            if (c == ColorMarino && x < 2 + ancho) marino = true;
            if (c == ColorRojo && x >= 2 + ancho) rojo = true;
        }
    QVERIFY(marino);
    QVERIFY(rojo);
}

namespace {

// Leftmost column holding red ink (antialiased edges included), or -1.
int PrimeraColumnaRoja(const QImage &imagen) {
    for (int x = 0; x < imagen.width(); ++x)
        for (int y = 0; y < imagen.height(); ++y) {
            const QColor c = imagen.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 128 && c.blue() < 128) return x;
        }
    return -1;
}

} // namespace

void TstPractica::escritoSigueALaFila_data() {
    QTest::addColumn<QString>("familia");
    QTest::addColumn<int>("pixeles");
    QTest::addColumn<double>("anchoFalso"); // 0: measured in the font itself
    QTest::addColumn<int>("antes");         // characters typed before the red one
    // The practice font (37 px bold Courier New is 22.2 px a character) and a measure of 22.2 px.
    QTest::newRow("real, 1") << "Courier New" << 37 << 0.0 << 1;
    QTest::newRow("real, 20") << "Courier New" << 37 << 0.0 << 20;
    QTest::newRow("real, 55") << "Courier New" << 37 << 0.0 << 55;
    QTest::newRow("real, 23 px, 70") << "Courier New" << 23 << 0.0 << 70;
    QTest::newRow("falso 22.2, 5") << "Courier New" << 37 << 22.2 << 5;
    QTest::newRow("falso 22.2, 55") << "Courier New" << 37 << 22.2 << 55;
    QTest::newRow("falso 10.6, 80") << "Courier New" << 37 << 10.6 << 80;
}

// The n-th typed character starts where the n-th character of the row to copy does, however long
// the row: the row to copy is laid out at the exact width of its prefix.
void TstPractica::escritoSigueALaFila() {
    QFETCH(QString, familia);
    QFETCH(int, pixeles);
    QFETCH(double, anchoFalso);
    QFETCH(int, antes);
    QFont fuente(familia);
    fuente.setStyleHint(QFont::TypeWriter);
    fuente.setPixelSize(pixeles);
    fuente.setBold(true);
    const QString frase = QStringLiteral("El veloz murciélago hindú comía feliz cardillo y kiwi; ");
    QString letras;
    while (letras.size() < antes)
        letras += frase;
    // The phrase is repeated to reach antes characters. A 'k' is added as the last letter.
    letras = letras.left(antes) + u'k';
    QString escrito;
    for (qsizetype i = 0; i < letras.size(); ++i)
        escrito += QString(i + 1 == letras.size() ? u'm' : u'b') + letras[i];

    const QFontMetricsF fm(fuente);
    // Where the row to copy would put 'k': 2 plus the prefix width. With the fake measure and 5
    // before, that is 2 + 22.2 × 5 = 113.
    const double inicio =
        2 + (anchoFalso > 0 ? anchoFalso * antes : fm.horizontalAdvance(letras.left(antes)));
    // Four of the widest characters leave room after the red glyph, however it is drawn.
    const int ancho = int(inicio + 4 * fm.maxWidth());
    QImage escrita(ancho, int(fm.height()) + 2, QImage::Format_RGB32);
    QImage copia(escrita.size(), QImage::Format_RGB32);
    escrita.fill(Qt::white);
    copia.fill(Qt::white);
    {
        QPainter p(&escrita);
        TMedirTexto medir;
        if (anchoFalso > 0)
            medir = [anchoFalso](QStringView t) { return qRound(double(t.size()) * anchoFalso); };
        PintarEscrito(p, escrita.rect(), escrito, fuente, medir);
    }
    {
        QPainter p(&copia);
        p.setFont(fuente);
        p.setPen(ColorRojo);
        p.drawText(QPointF(inicio, fm.ascent()), QStringLiteral("k"));
    }
    const int esperado = PrimeraColumnaRoja(copia);
    QVERIFY(esperado > 0);
    // One pixel of slack absorbs antialiasing at the glyph's left edge.
    QVERIFY2(qAbs(PrimeraColumnaRoja(escrita) - esperado) <= 1,
             qPrintable(QStringLiteral("typed at %1, to copy at %2")
                            .arg(PrimeraColumnaRoja(escrita))
                            .arg(esperado)));
}

// The text is "uno dos", "tres", "cuatro", with line and position both 1-based. A restore is taken
// only when the line is 1 to 3 and the position lies within that line. Position 3 on "tres"
// expects 'e', so "es" finishes the line.
void TstPractica::restaurarPosicion_data() {
    QTest::addColumn<bool>("cargado");
    QTest::addColumn<int>("linea");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("tomada");
    QTest::addColumn<int>("lineaFinal");
    QTest::addColumn<int>("posFinal");
    QTest::addColumn<QString>("teclas"); // typed after the restore, all correct
    QTest::newRow("dentro de una línea") << true << 2 << 3 << true << 2 << 3 << "es";
    QTest::newRow("último carácter de la última") << true << 3 << 6 << true << 3 << 6 << "";
    QTest::newRow("primera posición") << true << 1 << 1 << true << 1 << 1 << "uno";
    QTest::newRow("línea 0") << true << 0 << 1 << false << 1 << 1 << "uno";
    QTest::newRow("línea tras el texto") << true << 4 << 1 << false << 1 << 1 << "uno";
    QTest::newRow("posición 0") << true << 2 << 0 << false << 1 << 1 << "uno";
    QTest::newRow("posición tras la línea") << true << 2 << 5 << false << 1 << 1 << "uno";
    // With no text loaded nothing can be restored and the position stays 0.
    QTest::newRow("sin texto") << false << 1 << 1 << false << 0 << 0 << "";
}

void TstPractica::restaurarPosicion() {
    QFETCH(bool, cargado);
    QFETCH(int, linea);
    QFETCH(int, pos);
    QFETCH(bool, tomada);
    QFETCH(int, lineaFinal);
    QFETCH(int, posFinal);
    QFETCH(QString, teclas);
    TBanco b;
    if (cargado) {
        b.Cargar(QStringLiteral("uno dos\r\ntres\r\ncuatro"), false, 1);
        // "un" leaves PosEnLinea at 3 and Escrito at 4 characters. A refused restore must keep
        // both.
        b.Teclear(QStringLiteral("un")); // some typing that the restore must leave behind
    }
    // Reset to -1 so that flecha == 1 below proves the restore placed the arrow.
    b.vista.flecha = -1;
    const int aciertos = b.estado.NAciertos;
    QCOMPARE(b.motor.RestaurarPosicion(linea, pos), tomada);
    if (!cargado) {
        QCOMPARE(b.estado.PosEnLinea, 0);
        return;
    }
    if (!tomada) {
        // Untouched: the two characters typed are still there.
        QCOMPARE(b.estado.PosEnLinea, 3);
        QCOMPARE(b.estado.Escrito.size(), 4);
        b.Cargar(QStringLiteral("uno dos\r\ntres\r\ncuatro"), false, 1);
    } else {
        QCOMPARE(b.estado.NLinea, lineaFinal);
        QCOMPARE(b.estado.PosEnLinea, posFinal);
        QVERIFY(b.estado.Escrito.isEmpty());
        QCOMPARE(b.vista.flecha, 1);
        QCOMPARE(b.estado.NAciertos, aciertos); // counts are the caller's
        // The restore sends the guide key for the restored position, that is the character at
        // posFinal − 1 in the 0-based line.
        QCOMPARE(b.vista.guias.back(), b.estado.LineaActual[posFinal - 1]);
    }
    QCOMPARE(b.estado.NLinea, lineaFinal);
    const int antes = b.estado.NAciertos;
    // Keys typed after the restore must all match, which shows the position really moved.
    b.Teclear(teclas);
    QCOMPARE(b.estado.NErrores, 0);
    QCOMPARE(b.estado.NAciertos, antes + int(teclas.size()));
}

// Rows drawn one after another (growing, shrinking, another text, another font) each come out as
// the row drawn with the prefix widths measured afresh.
void TstPractica::escritoTrasOtrasFilas() {
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPixelSize(37);
    mono.setBold(true);
    QFont proporcional(QStringLiteral("DejaVu Sans"));
    proporcional.setPixelSize(23);
    // Builds a lesson row: every letter marked correct with a 'b'.
    const auto escrito = [](const QString &letras) {
        QString e;
        for (QChar c : letras)
            e += QString(u'b') + c;
        return e;
    };
    const struct {
        QString letras;
        QFont fuente;
    } filas[] = {{"Ta", proporcional},      {"TaVo", proporcional},   {"TaVoWa yo", proporcional},
                 {"Ta", proporcional},      {"AVATAR", proporcional}, {"AVATAR", mono},
                 {"AVATARES", proporcional}};
    for (const auto &f : filas) {
        const QFontMetrics fm(f.fuente);
        QImage imagen(400, fm.height(), QImage::Format_RGB32),
            esperada(imagen.size(), QImage::Format_RGB32);
        imagen.fill(Qt::black);
        esperada.fill(Qt::black);
        {
            QPainter p(&imagen);
            PintarEscrito(p, imagen.rect(), escrito(f.letras), f.fuente);
        }
        {
            QPainter p(&esperada);
            // The reference is painted with a measure built directly from QFontMetrics. The
            // default painting has to match it pixel for pixel.
            PintarEscrito(p, esperada.rect(), escrito(f.letras), f.fuente,
                          [&fm](QStringView t) { return fm.horizontalAdvance(t.toString()); });
        }
        QVERIFY2(imagen == esperada, qPrintable(f.letras));
    }
}

// A typed row painted whole over black.
static QImage FilaPintada(QSize tam, const QString &escrito, const QFont &fuente) {
    // Black fill, so anything PintarEscrito leaves untouched stays black in the comparison.
    QImage fila(tam, QImage::Format_RGB32);
    fila.fill(Qt::black);
    {
        QPainter p(&fila);
        PintarEscrito(p, fila.rect(), escrito, fuente);
    }
    return fila;
}

void TstPractica::escritoComoTexto_data() {
    QTest::addColumn<QString>("familia");
    QTest::addColumn<int>("pixeles");
    QTest::addColumn<bool>("negrita");
    QTest::addColumn<bool>("cursiva");
    QTest::newRow("fija, negrita") << "Courier New" << 37 << true << false;
    QTest::newRow("fija, negrita cursiva") << "Courier New" << 27 << true << true;
    QTest::newRow("proporcional, pequeña") << "Arial" << 13 << false << false;
    QTest::newRow("con remates, cursiva") << "DejaVu Serif" << 40 << false << true;
    // This face has no italic, so asking for italics makes the engine slant the regular glyphs.
    QTest::newRow("inclinada a falta de cursiva") << "DejaVu Math TeX Gyre" << 31 << false << true;
}

// The typed row shows each character as the painter writes a text of that one character over its
// cell, in navy, or in red for a wrong key of an exam; characters the face lacks included.
void TstPractica::escritoComoTexto() {
    QFETCH(QString, familia);
    QFETCH(int, pixeles);
    QFETCH(bool, negrita);
    QFETCH(bool, cursiva);
    QFont fuente(familia);
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    fuente.setItalic(cursiva);
    // Every letter is marked 'b' except the 'j', which has 'm' and is drawn red. The set includes
    // a space and characters that may come from a fallback face.
    const QString escrito = QStringLiteral("bTbAbVb bñbábÜbfmjb@b€b¿b,b;bWb ");
    const QFontMetrics fm(fuente);
    // 40 × pixels wide comfortably holds the 16 letters at any of the sizes used.
    const QSize tam(40 * pixeles, fm.height());
    const QImage fila = FilaPintada(tam, escrito, fuente);
    QImage esperada(tam, QImage::Format_RGB32);
    esperada.fill(Qt::black);
    {
        QPainter p(&esperada);
        // The white band leaves column 0 and the last column black.
        p.fillRect(esperada.rect().adjusted(1, 0, -1, 0), Qt::white);
        p.setFont(fuente);
        const QString letras = LetrasEscritas(escrito);
        for (qsizetype n = 0; n < letras.size(); ++n) {
            // Cell n runs from 2 plus the advance of the first n letters to 2 plus the advance of
            // the first n + 1. The cells tile exactly even where kerning makes prefix widths
            // differ from sums.
            const int x = 2 + (n ? fm.horizontalAdvance(letras.left(n)) : 0);
            p.fillRect(QRect(x, 0, 2 + fm.horizontalAdvance(letras.left(n + 1)) - x, fm.height()),
                       Qt::white);
            // The marker for letter n sits at position 2n of the typed row.
            p.setPen(escrito[2 * n] == u'm' ? ColorRojo : ColorMarino);
            p.drawText(x, fm.ascent(), QString(letras[n]));
        }
    }
    // Exact equality: the typed row must be drawn just like these single-character texts.
    QVERIFY(fila == esperada);
}

// A row painted again only where ZonaEscritoNueva says, after the row before it, comes out as the
// whole row painted at once.
void TstPractica::escritoPorPartes_data() {
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("ahora");
    QTest::addColumn<QString>("familia");
    QTest::addColumn<int>("pixeles");
    // Italic glyphs reach past their cells, so the zone must cover neighbours whose ink changes.
    QTest::addColumn<bool>("cursiva"); // glyphs that reach past their cells
    const QString fija = QStringLiteral("Courier New"),
                  proporcional = QStringLiteral("DejaVu Sans");
    QTest::newRow("una letra más") << "basbdbf"
                                   << "basbdbfbj" << fija << 37 << false;
    QTest::newRow("la primera") << ""
                                << "ba" << fija << 37 << false;
    QTest::newRow("con pares que se ajustan") << "bTbabV"
                                              << "bTbabVbo" << proporcional << 31 << true;
    QTest::newRow("fallo de examen en rojo") << "bebnb "
                                             << "bebnb mx" << proporcional << 31 << true;
    QTest::newRow("dos de golpe") << "bAbV"
                                  << "bAbVbAbW" << proporcional << 31 << true;
    // A wholly different row: the zone must cover everything that differs from the old row.
    QTest::newRow("otra fila") << "bhbobl"
                               << "bmbabr" << proporcional << 31 << true;
    // An emptied row: the old letters must be erased within the zone.
    QTest::newRow("fila vaciada") << "bhbobl"
                                  << "" << fija << 37 << false;
    // Letters whose slanted strokes reach far over both neighbours.
    QTest::newRow("efe cursiva entre jotas")
        << "bjbj"
        << "bjbjbf" << QStringLiteral("DejaVu Serif") << 40 << true;
    QTest::newRow("jota cursiva tras efe")
        << "bfbf"
        << "bfbfbj" << QStringLiteral("DejaVu Serif") << 40 << true;
    QTest::newRow("negrita cursiva fija") << "bWbM"
                                          << "bWbMb@" << fija << 40 << true;
    // A face without italics, sloped by the font engine.
    QTest::newRow("inclinada a falta de cursiva")
        << "bWbHbl"
        << "bWbHblbf" << QStringLiteral("DejaVu Math TeX Gyre") << 40 << true;
}

void TstPractica::escritoPorPartes() {
    QFETCH(QString, antes);
    QFETCH(QString, ahora);
    QFETCH(QString, familia);
    QFETCH(int, pixeles);
    QFETCH(bool, cursiva);
    QFont fuente(familia);
    fuente.setPixelSize(pixeles);
    fuente.setItalic(cursiva);
    // Bold is used only with the fixed-width italic rows.
    fuente.setBold(familia == QStringLiteral("Courier New") && cursiva);
    const QSize tam(500, QFontMetrics(fuente).height());
    // The reference is the new row painted whole over black.
    const QImage entera = FilaPintada(tam, ahora, fuente);
    QImage porPartes = FilaPintada(tam, antes, fuente);
    {
        // The zone is computed from the old row, the new row, the font and the size. The painter
        // is clipped to it and PintarEscrito is told the zone as well. Whatever lies outside must
        // already be right from the old painting.
        const QRect zona = ZonaEscritoNueva(antes, ahora, fuente, tam);
        QPainter p(&porPartes);
        p.setClipRect(zona); // as a widget's painter is clipped to the area to repaint
        PintarEscrito(p, porPartes.rect(), ahora, fuente, {}, zona);
    }
    QVERIFY(entera == porPartes);
}

// Remembering what was measured never gives a width the font does not: texts taking turns, the
// font changed in place, and an empty text.
void TstPractica::medidaRecordada() {
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPixelSize(31);
    // medir is built from fuente, which is then changed in place. The checks require each measure
    // to follow the font as it stands at call time.
    TMedidaRecordada medir(fuente);
    const auto real = [&fuente](const QString &t) {
        return QFontMetrics(fuente).horizontalAdvance(t);
    };
    // Texts alternate and repeat, so a remembered width for one text is asked for again after
    // other texts.
    const QString textos[] = {QStringLiteral("La cigüeña"), QStringLiteral("AVo"),
                              QStringLiteral("La cigüeña"), QStringLiteral("iii"),
                              QStringLiteral("AVo"),        QStringLiteral("AVo")};
    for (const QString &t : textos)
        QCOMPARE(medir(t), real(t));
    const int antes = medir(textos[0]);
    fuente.setBold(true);
    fuente.setPixelSize(37);
    // Bold and a larger size must change the width of "La cigüeña", so no stale width may be
    // returned.
    QVERIFY(medir(textos[0]) != antes);
    for (const QString &t : textos)
        QCOMPARE(medir(t), real(t));
    // An empty text measures 0.
    QCOMPARE(medir(QString()), 0);

    // A row typed a key at a time and painted after each, measured between the measures of the
    // row to copy, as a keystroke does; then another row, and the font changed in place.
    QImage lienzo(700, 60, QImage::Format_RGB32);
    // Each key extends the typed row. The row's letters are measured, then the row to copy, then
    // the letters again, then the row is painted, in that order like a keystroke. Every measure
    // must match the font's own.
    const auto teclear = [&](const QString &fila) {
        QString escrito;
        for (const QChar c : fila) {
            escrito += u'b';
            escrito += c;
            const QString letras = LetrasEscritas(escrito);
            QCOMPARE(medir(letras), real(letras));
            QCOMPARE(medir(textos[0]), real(textos[0]));
            QCOMPARE(medir(letras), real(letras));
            QPainter p(&lienzo);
            PintarEscrito(p, lienzo.rect(), escrito, fuente);
        }
    };
    teclear(QStringLiteral("Tu cigüeña AVo"));
    teclear(QStringLiteral("Tu AV"));
    fuente.setItalic(true);
    teclear(QStringLiteral("Tu cigüeña"));
    // The font changes after the last row was typed. A text never measured before must follow the
    // new font.
    fuente.setBold(true); // in the middle of the row
    QCOMPARE(medir(QStringLiteral("Tu cigüeñas")), real(QStringLiteral("Tu cigüeñas")));
}

// QTEST_MAIN provides main and an application object, which the fonts and painters used above
// need.
QTEST_MAIN(TstPractica)
#include "tst_practica.moc"
