// The weak-key lesson: which keys count as weak, the keys taught so far, where words come from,
// and the lessons built from a simulated typist's record.
#include "course/curso.h"
#include "history/registro.h"
#include "history/teclas_debiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace velotip;

namespace {

// A record given as "key:presses:misses:ms" items, ms being the mean time to a hit.
QHash<QChar, TResumenTecla> Registro(const QStringList &items) {
    // Builds a key summary from items such as "a:100:20:200", which gives 80 hits, 20 misses and
    // 80 timed hits totalling 16000 ms. A later item for the same key replaces an earlier one.
    QHash<QChar, TResumenTecla> teclas;
    for (const QString &item : items) {
        const QStringList p = item.split(u':');
        TResumenTecla t;
        // An empty key field stands for the space, so ":100:50:200" records the space bar.
        t.Tecla = p[0].isEmpty() ? QChar(u' ') : p[0][0];
        const int pulsaciones = p[1].toInt();
        t.Cifras.Fallos = p[2].toInt();
        // Presses include misses, so hits are presses minus misses. For example, 100 presses with
        // 20 misses gives 80 hits.
        t.Cifras.Aciertos = pulsaciones - t.Cifras.Fallos;
        // Every hit counts as timed, so the mean time to a hit is MsAciertos / AciertosMedidos,
        // which is the item's ms again.
        t.Cifras.AciertosMedidos = t.Cifras.Aciertos;
        // The total is stored as mean times hits: 200 ms over 80 hits gives 16000.
        t.Cifras.MsAciertos = qint64(p[3].toInt()) * t.Cifras.Aciertos;
        teclas.insert(t.Tecla, t);
    }
    return teclas;
}

// A typist who copies `texto` `veces` times, missing each character at its own rate (a miss is
// another key of the text, then the right one), 180 ms a key and 400 ms for the `lentas`.
QHash<QChar, TResumenTecla> Mecanografo(const QString &texto, int veces,
                                        const QHash<QChar, double> &fallos, double resto,
                                        const QString &lentas, quint32 semilla) {
    // A seeded generator makes the simulated record the same on every run for a given seed.
    QRandomGenerator azar(semilla);
    TRegistroIntento r;
    r.Empezar({}, QString(), QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
    for (int v = 0; v < veces; ++v)
        for (QChar c : texto) {
            // Line breaks in the exercise text are not keys and produce no keystrokes.
            if (c == u'\r' || c == u'\n') continue;
            // Misses repeat until a draw reaches the key's rate (its own, else `resto`), so misses
            // per hit follow a geometric count: at 0.25 about one miss every three hits.
            while (azar.generateDouble() < fallos.value(c, resto))
                r.Tecla(c, c == u'x' ? u'y' : u'x', false, 180);
            // After its misses, every character ends with exactly one hit, timed at 400 ms for the
            // `lentas` and 180 ms otherwise.
            r.Tecla(c, c, true, lentas.contains(c) ? 400 : 180);
        }
    QHash<QChar, TResumenTecla> teclas;
    // Repackages the attempt's per-key figures into the same map shape that Registro produces, so
    // both feed TeclasDebiles alike.
    for (const auto &[c, cifras] : r.Teclas()) {
        TResumenTecla t;
        t.Tecla = c;
        t.Cifras = cifras;
        teclas.insert(c, t);
    }
    return teclas;
}

// Joins the weak keys in their ranked order, so a test row can compare both the choice and the
// order as one string.
QString Cadena(const QList<TTeclaDebil> &debiles) {
    QString s;
    for (const TTeclaDebil &d : debiles)
        s.append(d.Tecla);
    return s;
}

// Splits every line on spaces and drops empty pieces, giving the lesson's words in order with
// repeats kept.
QStringList Palabras(const TLeccionDebiles &l) {
    QStringList todas;
    for (const QString &linea : l.Lineas)
        todas += linea.split(u' ', Qt::SkipEmptyParts);
    return todas;
}

// Gives the share of words containing `c`; 3 of 4 words gives 0.75. An empty list gives 0 rather
// than dividing by zero.
double ParteCon(const QStringList &palabras, QChar c) {
    int con = 0;
    for (const QString &p : palabras)
        if (p.contains(c)) ++con;
    return palabras.isEmpty() ? 0 : double(con) / palabras.size();
}

// The home-row letters of lesson 1 with the same figures each.
QStringList Iguales(const QString &menos, int pulsaciones, int fallos, int ms) {
    // Each of the eight home-row letters not listed in `menos` gets the same figures. For example,
    // Iguales("as", …) yields six items for d f j k l ñ.
    QStringList items;
    for (QChar c : QStringLiteral("asdfjklñ"))
        if (!menos.contains(c))
            items << QStringLiteral("%1:%2:%3:%4").arg(c).arg(pulsaciones).arg(fallos).arg(ms);
    return items;
}

// With this path, a word source has no dictionary, so only the course's own words are available
// (checked in diccionario).
const QString kNoExiste = QStringLiteral("/nonexistent/es_ES.dic");

} // namespace

// Each `_data` slot fills a table whose rows are run through the slot of the same name.
class TstDebiles : public QObject {
    Q_OBJECT

  private slots:
    void ensenadas_data();
    void ensenadas();
    void ranking_data();
    void ranking();
    void sinDatos_data();
    void sinDatos();
    void explicacion_data();
    void explicacion();
    void vecinas_data();
    void vecinas();
    void diccionario();
    void mecanografo_data();
    void mecanografo();
    void soloCurso();
    void semilla();
    void todasLasLecciones();
};

void TstDebiles::ensenadas_data() {
    QTest::addColumn<int>("pack");
    QTest::addColumn<int>("leccion");
    QTest::addColumn<QString>("teclas");
    // Expected key sets are written in code-point order with the space first, so ñ comes after s.
    QTest::newRow("lesson 1") << int(plTecladoNormal) << 1 << QStringLiteral(" adfjklsñ");
    QTest::newRow("lesson 2 adds g h")
        << int(plTecladoNormal) << 2 << QStringLiteral(" adfghjklsñ");
    // Lesson 3 is expected to teach no keys beyond lesson 2's set.
    QTest::newRow("review adds nothing")
        << int(plTecladoNormal) << 3 << QStringLiteral(" adfghjklsñ");
    QTest::newRow("keypad") << int(plTecladoNumerico) << 1 << QStringLiteral(" 45");
    QTest::newRow("keypad 3") << int(plTecladoNumerico) << 3 << QStringLiteral(" 0456");
    // Lesson 1 of this pack is expected to include g but not h, unlike plTecladoNormal.
    QTest::newRow("third method") << int(plTercerMetodo) << 1 << QStringLiteral(" adfgjklsñ");
}

void TstDebiles::ensenadas() {
    QFETCH(int, pack);
    QFETCH(int, leccion);
    QFETCH(QString, teclas);
    QCOMPARE(TeclasEnsenadas(pack, leccion).Caracteres(), teclas);
}

void TstDebiles::ranking_data() {
    QTest::addColumn<QStringList>("registro");
    QTest::addColumn<QString>("debiles");
    // a at 20 % and s at 10 % both exceed the other keys' 2 %, and the higher rate comes first.
    QTest::newRow("by error rate")
        << (QStringList{"a:100:20:200", "s:100:10:200"} + Iguales("as", 100, 2, 200))
        << QStringLiteral("as");
    // Both keys miss 5 %; a, at 400 ms against 200 ms, is expected to rank before s.
    QTest::newRow("slowness breaks a tie")
        << (QStringList{"s:100:5:200", "a:100:5:400"} + Iguales("as", 100, 0, 200))
        << QStringLiteral("as");
    // d misses like every other key (2 %) yet is expected to be weak because it is three times
    // slower.
    QTest::newRow("slow but accurate")
        << (QStringList{"d:100:2:600"} + Iguales("d", 100, 2, 200)) << QStringLiteral("d");
    // Four keys stand out, but only the three worst, in order, are expected.
    QTest::newRow("at most three")
        << (QStringList{"a:100:30:200", "s:100:25:200", "d:100:20:200", "f:100:15:200"} +
            Iguales("asdf", 100, 0, 200))
        << QStringLiteral("asd");
    // The mean error rate over the eight keys is (12 + 7·3)/8 ≈ 4.1 %, so only k, at 12 %, lies
    // above it.
    QTest::newRow("only keys above the average")
        << (QStringList{"k:100:12:200"} + Iguales("k", 100, 3, 200)) << QStringLiteral("k");
    // The space is among lesson 1's taught keys and z is not; neither is expected, despite both
    // having 50 % misses.
    QTest::newRow("space and untaught keys aside")
        << (QStringList{":100:50:200", "z:100:50:200", "a:100:10:200"} + Iguales("a", 100, 2, 200))
        << QStringLiteral("a");
    // ñ has 100 % misses but only 9 presses, so it is expected to be ignored, leaving the
    // eight-key tie case below.
    QTest::newRow("fewer than ten presses aside")
        << (QStringList{"ñ:9:9:200"} + Iguales("ñ", 100, 2, 200)) << QStringLiteral("a");
    // With all eight keys equal, the expected result is the single key a.
    QTest::newRow("all alike: the first") << Iguales("", 100, 3, 200) << QStringLiteral("a");
}

void TstDebiles::ranking() {
    QFETCH(QStringList, registro);
    QFETCH(QString, debiles);
    // Keys are ranked against lesson 1 of the normal keyboard, so that set decides which keys
    // count as taught.
    QCOMPARE(Cadena(TeclasDebiles(Registro(registro), TeclasEnsenadas(plTecladoNormal, 1))),
             debiles);
}

void TstDebiles::sinDatos_data() {
    QTest::addColumn<QStringList>("registro");
    QTest::addColumn<bool>("suficientes");
    QTest::newRow("empty") << QStringList{} << false;
    // 50 + 49 presses is one short of the 100 that the next row shows to be enough.
    QTest::newRow("99 keystrokes") << QStringList{"a:50:5:200", "s:49:5:200"} << false;
    QTest::newRow("100 keystrokes") << QStringList{"a:50:5:200", "s:50:5:200"} << true;
    // Twelve keys of 9 presses make 108 presses, which passes the total, yet no key reaches ten
    // presses, so the record is expected to fall short.
    QTest::newRow("no key with ten presses")
        << QStringList{"a:9:1:200", "s:9:1:200", "d:9:1:200", "f:9:1:200", "j:9:1:200", "k:9:1:200",
                       "l:9:1:200", "ñ:9:1:200", "g:9:1:200", "h:9:1:200", "e:9:1:200", "i:9:1:200"}
        << false;
    // 120 presses, but only on keys outside lesson 1, are expected not to count.
    QTest::newRow("only keys not taught yet") << QStringList{"z:60:5:200", "x:60:5:200"} << false;
}

void TstDebiles::sinDatos() {
    QFETCH(QStringList, registro);
    QFETCH(bool, suficientes);
    // Static, so the dictionary-less source is built once and shared by every row.
    static const TFuentePalabras fuente({kNoExiste});
    QRandomGenerator azar(7);
    const auto teclas = Registro(registro);
    const TLeccionDebiles l = GenerarLeccionDebiles(teclas, fuente, plTecladoNormal, 1, 60, azar);
    QCOMPARE(l.Suficientes, suficientes);
    // A lesson is expected to have lines exactly when the data is sufficient.
    QCOMPARE(l.Lineas.isEmpty(), !suficientes);
    if (suficientes) {
        QVERIFY(l.Mensaje.isEmpty());
    } else {
        QVERIFY(l.Mensaje.startsWith(
            QStringLiteral("Todavía no hay datos suficientes para saber qué teclas")));
        // Presses are summed the same way as in the record, so the "99 keystrokes" row expects
        // "Hay 99 pulsaciones registradas". Untaught keys are included in that total.
        qint32 total = 0;
        for (const TResumenTecla &t : teclas)
            total += t.Cifras.Pulsaciones();
        QVERIFY(l.Mensaje.contains(QStringLiteral("Hay %1 pulsaciones registradas").arg(total)));
        QVERIFY(l.Mensaje.contains(QStringLiteral("Practique antes algunas lecciones")));
    }
}

void TstDebiles::explicacion_data() {
    QTest::addColumn<int>("pack");
    QTest::addColumn<QStringList>("registro");
    QTest::addColumn<QString>("texto");
    QTest::newRow("one key") << int(plTecladoNormal)
                             << (QStringList{"k:100:12:200"} + Iguales("k", 100, 3, 200))
                             << QStringLiteral(
                                    "Teclas débiles: k (12 % de errores, dedo corazón derecho).");
    // a at 300 ms against the others' 200 ms is 300/200 = 1.5, hence "un 50 % más lenta". ñ, at
    // normal speed, gets no slowness clause.
    QTest::newRow("two keys, one slow")
        << int(plTecladoNormal)
        << (QStringList{"ñ:100:20:200", "a:100:10:300"} + Iguales("ña", 100, 0, 200))
        << QStringLiteral("Teclas débiles: ñ (20 % de errores, dedo meñique derecho), "
                          "a (10 % de errores, un 50 % más lenta, dedo meñique izquierdo).");
    // The same record on two packs: the finger named for '5' depends on the pack, middle right on
    // the keypad and index left on the main block.
    QTest::newRow("keypad finger")
        << int(plTecladoNumerico) << QStringList{"5:100:20:200", "4:100:2:200"}
        << QStringLiteral("Teclas débiles: 5 (20 % de errores, dedo corazón derecho).");
    QTest::newRow("main block finger")
        << int(plTecladoNormal) << QStringList{"5:100:20:200", "4:100:2:200"}
        << QStringLiteral("Teclas débiles: 5 (20 % de errores, dedo índice izquierdo).");
}

void TstDebiles::explicacion() {
    QFETCH(int, pack);
    QFETCH(QStringList, registro);
    QFETCH(QString, texto);
    // Every key taught across the whole pack plus the digits counts as taught, so '5' can be weak
    // on either pack.
    TConjuntoTeclas todas = TeclasEnsenadas(pack, LeccionesPorPack);
    todas.Anadir(QStringLiteral("0123456789"));
    QCOMPARE(TextoTeclasDebiles(TeclasDebiles(Registro(registro), todas), pack), texto);
}

void TstDebiles::vecinas_data() {
    QTest::addColumn<int>("pack");
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("vecinas");
    // Neighbours are the home-row keys beside the key's own position, without the key itself.
    QTest::newRow("home row") << int(plTecladoNormal) << "k"
                              << "jl";
    QTest::newRow("row end") << int(plTecladoNormal) << "ñ"
                             << "l";
    // An upper-row key maps to its finger's home key (d) and that key's neighbours.
    QTest::newRow("upper row: its finger's key") << int(plTecladoNormal) << "e"
                                                 << "sdf";
    // For a capital, the expected string includes the key's own home position k as well as its
    // neighbours.
    QTest::newRow("capital") << int(plTecladoNormal) << "K"
                             << "jkl";
    QTest::newRow("accented") << int(plTecladoNormal) << "á"
                              << "as";
    QTest::newRow("keypad") << int(plTecladoNumerico) << "8"
                            << "456";
    // A key with no assigned finger has no neighbours.
    QTest::newRow("no finger") << int(plTecladoNormal) << "<"
                               << "";
}

void TstDebiles::vecinas() {
    QFETCH(int, pack);
    QFETCH(QString, tecla);
    QFETCH(QString, vecinas);
    QCOMPARE(VecinasFilaGuia(tecla[0], pack), vecinas);
}

void TstDebiles::diccionario() {
    QTemporaryDir dir;
    // The file mimics a word list: a count line, words with "/flags", a tab-separated morphology
    // field, and entries that must be rejected.
    const QString ruta = dir.filePath(QStringLiteral("es_ES.dic"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("7\ndalkaña/S\nMadrid\npingüino/GS\ncasa-cuna\n123\nñaldas\tpo:n\n"
                           "x\n")
                .toUtf8());
    f.close();

    const TFuentePalabras sin({kNoExiste});
    QVERIFY(sin.Diccionario().isEmpty());
    // Without a dictionary, the whole word list is the course's own words, more than 500 of them.
    QCOMPARE(sin.Palabras().size(), sin.PalabrasCurso());
    QVERIFY(sin.PalabrasCurso() > 500);

    const TFuentePalabras con({kNoExiste, ruta});
    QCOMPARE(con.Diccionario(), ruta);
    // Dictionary words come after the course's, so skipping the first PalabrasCurso() entries
    // leaves only those taken from the file.
    const QStringList nuevas = con.Palabras().mid(con.PalabrasCurso());
    // The flags and the morphology go; names, compounds, numbers and single letters stay out.
    for (const char *p : {"dalkaña", "pingüino", "ñaldas"})
        QVERIFY2(nuevas.contains(QString::fromUtf8(p)), p);
    for (const char *p : {"Madrid", "madrid", "casa-cuna", "casa", "123", "x", "7"})
        QVERIFY2(!nuevas.contains(QString::fromUtf8(p)), p);

    // Lesson 1: the dictionary words made of its keys only, and they reach the lessons.
    const TPalabrasLeccion leccion(con, TeclasEnsenadas(plTecladoNormal, 1));
    // "dalkaña" uses only lesson-1 keys, while "pingüino" needs keys not yet taught.
    QVERIFY(leccion.Palabras().contains(QStringLiteral("dalkaña")));
    QVERIFY(!leccion.Palabras().contains(QStringLiteral("pingüino")));
    // ñ at 25 % against 3 % makes ñ the weak key, and "dalkaña" contains it.
    const auto teclas = Registro(QStringList{"ñ:200:50:200"} + Iguales("ñ", 100, 3, 200));
    QRandomGenerator azar(3);
    int vista = 0;
    // Word choice is random, so 50 lessons from one generator are drawn and the word only has to
    // appear at least once.
    for (int i = 0; i < 50; ++i)
        vista += Palabras(GenerarLeccionDebiles(teclas, leccion, plTecladoNormal, 60, azar))
                     .count(QStringLiteral("dalkaña"));
    QVERIFY(vista > 0);
}

void TstDebiles::mecanografo_data() {
    QTest::addColumn<QString>("torpe");
    QTest::addColumn<double>("tasa");
    QTest::addColumn<QString>("lentas");
    QTest::newRow("ñ missed a quarter of the time") << QStringLiteral("ñ") << 0.25 << QString();
    QTest::newRow("ñ mended, k worse") << QStringLiteral("k") << 0.18 << QString();
    QTest::newRow("k missed, two slow keys") << QStringLiteral("k") << 0.20 << QStringLiteral("ad");
}

void TstDebiles::mecanografo() {
    QFETCH(QString, torpe);
    QFETCH(double, tasa);
    QFETCH(QString, lentas);
    const QChar c = torpe[0];
    const TConjuntoTeclas ensenadas = TeclasEnsenadas(plTecladoNormal, 1);
    static const TFuentePalabras fuente;
    const TPalabrasLeccion palabras(fuente, ensenadas);

    TCurso curso;
    // The first exercise of the normal keyboard is typed three times, missing the chosen key at
    // its rate and the rest at 3 %. Seed 11 fixes the result.
    const auto teclas =
        Mecanografo(curso.EjerciciosPack[plTecladoNormal][0], 3, {{c, tasa}}, 0.03, lentas, 11);
    const QList<TTeclaDebil> debiles = TeclasDebiles(teclas, ensenadas);
    QVERIFY(!debiles.isEmpty());
    // The key that was missed on purpose must come first in the ranking.
    QCOMPARE(debiles.first().Tecla, c);

    for (quint32 semilla : {1u, 2u, 3u}) {
        QRandomGenerator azar(semilla);
        const TLeccionDebiles l =
            GenerarLeccionDebiles(teclas, palabras, plTecladoNormal, 64, azar);
        QVERIFY(l.Suficientes);
        QCOMPARE(l.Lineas.size(), LineasLeccionDebiles);
        const QStringList todas = Palabras(l);
        // At least half the words must contain the weak key. The full text is printed on failure.
        QVERIFY2(ParteCon(todas, c) >= 0.5, qPrintable(l.Texto));
        for (const QString &linea : l.Lineas) {
            QVERIFY(linea.size() <= 64);
            // Lines are filled to between 50 and the width of 64 characters.
            QVERIFY2(linea.size() >= 50, qPrintable(linea));
        }
        // Lines are joined with a space, which lesson 1 teaches, so only the letters themselves
        // are being tested.
        QVERIFY(ensenadas.ContieneTodas(l.Lineas.join(u' ')));
        QVERIFY(l.Explicacion.contains(QStringLiteral("Teclas débiles: ") + c));
    }
}

void TstDebiles::soloCurso() {
    // Without a dictionary every word is the course's own, or a group of the weak key and its
    // neighbours on the home row.
    const TFuentePalabras fuente({kNoExiste});
    const auto teclas = Registro(QStringList{"ñ:200:50:200"} + Iguales("ñ", 100, 3, 200));
    // The group alphabet is ñ plus its only home-row neighbour, l (see the "row end" row of
    // vecinas).
    const QString grupo = QStringLiteral("ñl");
    int grupos = 0;
    for (quint32 semilla = 0; semilla < 20; ++semilla) {
        QRandomGenerator azar(semilla);
        const TLeccionDebiles l =
            GenerarLeccionDebiles(teclas, fuente, plTecladoNormal, 1, 60, azar);
        for (const QString &p : Palabras(l)) {
            // Course words are allowed as they are. Any other word must be a group made only of ñ
            // and l, containing ñ.
            if (fuente.DelCurso(p)) continue;
            ++grupos;
            QVERIFY2(p.contains(u'ñ'), qPrintable(p));
            for (QChar x : p)
                QVERIFY2(grupo.contains(x), qPrintable(p));
        }
    }
    // The course has fewer than 15 words of lesson 1's keys with "ñ": groups fill in.
    const TPalabrasLeccion palabras(fuente, TeclasEnsenadas(plTecladoNormal, 1));
    // Groups are required only when the course offers fewer than MinimoPalabrasConDebil words with
    // ñ.
    if (palabras.Con(u'ñ').size() < MinimoPalabrasConDebil) QVERIFY(grupos > 0);
}

void TstDebiles::semilla() {
    const TFuentePalabras fuente({kNoExiste});
    const auto teclas =
        Registro(QStringList{"e:100:30:200", "r:100:20:200"} + Iguales("", 100, 2, 200));
    // Generators a and b share seed 42 and must give identical text; c, with seed 43, must give
    // different text.
    QRandomGenerator a(42), b(42), c(43);
    const QString uno = GenerarLeccionDebiles(teclas, fuente, plTecladoNormal, 8, 70, a).Texto;
    QCOMPARE(GenerarLeccionDebiles(teclas, fuente, plTecladoNormal, 8, 70, b).Texto, uno);
    QVERIFY(GenerarLeccionDebiles(teclas, fuente, plTecladoNormal, 8, 70, c).Texto != uno);
}

void TstDebiles::todasLasLecciones() {
    // Random records, also holding keys the lesson has not taught, for every pack and lesson:
    // nothing outside the taught keys, no word more than three times, no line too wide.
    const TFuentePalabras fuente;
    // Candidate keys are added beyond the lesson's taught set: capitals, accents, a digit and
    // punctuation. They may enter the record but must never reach the lines.
    const QString extra = QStringLiteral("zxqwÉá7?+*(ü");
    // A fixed seed keeps the thousands of random records the same on every run.
    QRandomGenerator azar(2026);
    for (int pack = 0; pack < NumPacks; ++pack)
        for (int leccion = 1; leccion <= LeccionesPorPack; ++leccion) {
            const TPalabrasLeccion palabras(fuente, TeclasEnsenadas(pack, leccion));
            const QString ensenadas = palabras.Teclas().Caracteres();
            const QString candidatas = ensenadas + extra;
            for (int vez = 0; vez < 1000; ++vez) {
                QHash<QChar, TResumenTecla> teclas;
                // bounded(10) returns 0 to 9, so 3 to 12 draws are made. A repeated key replaces
                // its earlier entry, so fewer keys can result.
                const int n = 3 + azar.bounded(10);
                for (int i = 0; i < n; ++i) {
                    TResumenTecla t;
                    t.Tecla = candidatas[azar.bounded(int(candidatas.size()))];
                    // Misses are 0–14 and hits 10–69, so every key has at least ten presses.
                    t.Cifras.Fallos = azar.bounded(15);
                    t.Cifras.Aciertos = 10 + azar.bounded(60);
                    t.Cifras.AciertosMedidos = t.Cifras.Aciertos;
                    // Mean hit times range from 100 to 499 ms.
                    t.Cifras.MsAciertos = qint64(100 + azar.bounded(400)) * t.Cifras.Aciertos;
                    teclas.insert(t.Tecla, t);
                }
                // Widths range from 30 to 89 characters.
                const int ancho = 30 + azar.bounded(60);
                const TLeccionDebiles l =
                    GenerarLeccionDebiles(teclas, palabras, pack, ancho, azar);
                // Records judged insufficient are skipped; sinDatos covers that path.
                if (!l.Suficientes) continue;
                QVERIFY(!l.Lineas.isEmpty());
                QVERIFY(l.Lineas.size() <= LineasLeccionDebiles);
                // Uses are counted over all the lines of one lesson, so a word repeated on
                // different lines still counts toward MaximoRepeticionesPalabra.
                QHash<QString, int> usos;
                usos.reserve(256);
                for (const QString &linea : l.Lineas) {
                    QVERIFY(linea.size() <= ancho);
                    for (QChar c : linea)
                        if (!palabras.Teclas().Contiene(c))
                            QFAIL(qPrintable(QStringLiteral("pack %1, lesson %2: \"%3\" in %4")
                                                 .arg(pack)
                                                 .arg(leccion)
                                                 .arg(c)
                                                 .arg(linea)));
                    for (const QString &p : linea.split(u' '))
                        QVERIFY2(++usos[p] <= MaximoRepeticionesPalabra, qPrintable(p));
                }
            }
        }
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstDebiles)
#include "tst_debiles.moc"
