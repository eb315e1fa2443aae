// The built-in course: the table, the packs and the shape of the normal-keyboard lessons.
#include "course/curso.h"
#include "course/texto_practica.h"
#include "practice/disposicion_lineas.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace velotip;

namespace {

// Expected first non-empty line of each keypad-pack explanation, indexed by lesson minus one;
// compared exactly, so accents, quotes and spacing must match.
const char *TitulosPack1[20] = {
    "Lección 1 (Teclado numérico). Posición fundamental en el teclado numérico.",
    "Lección 2 (Teclado numérico). Añadimos la tecla \"6\" que pulsaremos con el dedo anular.",
    "Lección 3 (Teclado numérico). Añadimos la tecla \"0\" que pulsaremos con el dedo Pulgar.",
    "Lección 4 (Teclado numérico). Añadimos la tecla \"1\" que pulsaremos con el dedo índice que "
    "posteriormente volverá a su posición (4).",
    "Lección 5 (Teclado numérico). Añadimos la tecla \"2\" que pulsaremos con el dedo corazón que "
    "posteriormente volverá a su posición (5).",
    "Lección 6 (Teclado numérico). Añadimos la tecla \"3\" que pulsaremos con el dedo anular que "
    "posteriormente volverá a su posición (6).",
    "Lección 7 (Teclado numérico). Añadimos la tecla \"7\" que pulsaremos con el dedo índice que "
    "posteriormente volverá a su posición (4).",
    "Lección 8 (Teclado numérico). Añadimos la tecla \"8\" que pulsaremos con el dedo corazón que "
    "posteriormente volverá a su posición (5).",
    "Lección 9 (Teclado numérico). Añadimos la tecla \"9\" que pulsaremos con el dedo anular que "
    "posteriormente volverá a su posición (6).",
    "Lección 10 (Teclado numérico). Añadimos la tecla \".\" que pulsaremos con el dedo anular que "
    "posteriormente volverá a su posición (6).",
    "Lección 11 (Teclado numérico). Añadimos la tecla \"+\" que pulsaremos con el dedo meñique.",
    "Lección 12 (Teclado numérico). Añadimos la tecla \"-\" que pulsaremos con el dedo meñique.",
    "Lección 13 (Teclado numérico). Añadimos la tecla \"/\" que pulsaremos con el dedo corazón que "
    "posteriormente volverá a su posición (5).",
    "Lección 14 (Teclado numérico). Añadimos la tecla \"*\" que pulsaremos con el dedo anular que "
    "posteriormente volverá a su posición (6).",
    "Lección 15 (Teclado numérico). Repaso",
    "Lección 16 (Teclado numérico). Repaso",
    "Lección 17 (Teclado numérico). Repaso",
    "Lección 18 (Teclado numérico). Repaso",
    "Lección 19 (Teclado numérico). Repaso",
    "Lección 20 (Teclado numérico). Repaso",
};

// Second-method titles, compared exactly as written; lessons 12 to 20 all share the same title.
const char *TitulosPack2[20] = {
    "LECCIÓN 1. TECLAS \"ASDF\"  \"JKLÑ\"",
    "LECCION 2. TECLAS \"G\",\"H\"",
    "LECCION 3. REPASO DE LAS LECCIONES 1 Y 2. TECLAS \"ASDFG HJKLÑ\"",
    "LECCION 4. TECLAS \"QWER POIU\"",
    "LECCION 5. TECLAS \"T\"\"Y\"",
    "LECCION 6. REPASO LECCIONES 4 Y 5 TECLAS \"QWERT POIUY\"",
    "LECCION 7. TECLAS \"ZXCV -.,M\"",
    "LECCION 8. TECLAS \"B\"\"N\"",
    "LECCION 9. TECLAS \"ZXCVB -.,MN\"",
    "LECCION 10. ESCRITURA DEL ABCDARIO Y DE LOS NÚMEROS.",
    "Lección 11. La tilde y laS letras Mayúsculas",
    "TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN",
    "TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN",
    "TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN",
    "TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN",
    "TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN",
    "TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN",
    "TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN",
    "TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN",
    "TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN",
};

// Third-method titles in lesson order, used by otrosPacks_data for pack 3.
const char *TitulosPack3[20] = {
    "TECLAS \"ASDF\"  \"JKLÑ\"",
    "TECLAS \"G\"\"H\"",
    "TECLAS \"E\" \"O\"",
    "TECLAS \"N\" \"I\"",
    "TECLAS \"R\" \"C\"",
    "REPASO TECLAS \"R\" \"C\"",
    "TECLAS \"T\" \"U\"",
    "REPASO TECLAS \"T\" \"U\"",
    "TECLAS \"P\" \"M\"",
    "REPASO TECLAS \"P\" \"M\"",
    "TECLAS \"B\" \"V\"",
    "REPASO TECLAS \"B\" \"V\"",
    "TECLAS \"Y\" \"Q\"",
    "TECLAS \"Z\" \"X\"",
    "TECLA \"W\"",
    "TEXTO PLANO",
    "ESCRITURA DEL ABCDARIO.",
    "La tilde la coma  el punto y la letras Mayúsculas",
    "Números y símbolos especiales.",
    "Repaso. Practicar para adquirir rapidez y precisión.",
};

// The first non-empty line of an explanation: the lesson's title.
QString Titulo(const QString &explicacion) {
    // Splits on CR LF only, skips lines that are blank after trimming, and returns the first
    // remaining line untrimmed; an explanation with no such line gives an empty string.
    for (const QString &l : explicacion.split(QStringLiteral("\r\n")))
        if (!l.trimmed().isEmpty()) return l;
    return QString();
}

// Runs PrepararLineas in place after splitting, so counts and characters are checked on the lines
// as practice uses them.
QStringList Preparadas(const QString &texto) {
    QStringList lineas = DividirEnLineas(texto);
    PrepararLineas(lineas);
    return lineas;
}

// The signs a learner types: everything but letters, digits and spaces.
QString Signos(const QStringList &lineas) {
    // Each sign appears once, in order of first use: lines "a, b." and "c;" give ",.;".
    QString signos;
    for (const QString &l : lineas)
        for (QChar c : l)
            if (!c.isLetterOrNumber() && c != u' ' && !signos.contains(c)) signos += c;
    return signos;
}

// An explanation teaches a sign when one of its lines shows the sign quoted, «¿» or "¿", and
// names the finger that presses it.
bool EnsenaSigno(const QString &explicacion, QChar signo) {
    // Compiled once and case-insensitive, so "Pulgar" matches; the accented finger names must keep
    // their accents to match.
    static const QRegularExpression dedo(QStringLiteral("meñique|anular|corazón|índice|pulgar"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Quote and finger must share one line: 'Añadimos la tecla "6" que pulsaremos con el dedo
    // anular' teaches '6'.
    const QString entreAngulares = QStringLiteral("«%1»").arg(signo);
    const QString entreComillas = QStringLiteral("\"%1\"").arg(signo);
    for (const QString &l : explicacion.split(QStringLiteral("\r\n")))
        if ((l.contains(entreAngulares) || l.contains(entreComillas)) && l.contains(dedo))
            return true;
    return false;
}

// Keys each lesson brings, cumulative from the first; an empty entry brings none.
QString Repertorio(const char *const *nuevas, int leccion) {
    // Concatenates the entries for lessons 1 to leccion, so leccion must not exceed the array's
    // length; the keypad table up to lesson 3 gives "4560".
    QString teclas;
    for (int l = 1; l <= leccion; ++l)
        teclas += QString::fromUtf8(nuevas[l - 1]);
    return teclas;
}

} // namespace

// Checks the built-in course data rather than any window: tables, packs, lesson shapes and the
// practice texts built from them.
class TstCurso : public QObject {
    Q_OBJECT

  private slots:
    void tablaCompleta();
    void normasGenerales();
    void packsEnSuSitio();
    void leccionesPack0_data();
    void leccionesPack0();
    void otrosPacks_data();
    void otrosPacks();
    void examenes_data();
    void examenes();
    void pack2TieneTabuladores();
    void simbolosExplicados_data();
    void simbolosExplicados();
    void tecladoNumericoParaPracticar();
    void textoDelCurso_data();
    void textoDelCurso();
    void textoDeArchivo_data();
    void textoDeArchivo();
};

// The regex finds an LF preceded by anything other than CR.
void TstCurso::tablaCompleta() {
    const QStringList &t = TextosCurso();
    QCOMPARE(t.size(), NumTextosCurso);
    // Lines are separated by CR LF, never by a lone LF.
    for (const QString &texto : t)
        QVERIFY(!texto.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
    // One numbering runs through the table: 1–20 normal explanations, 21–40 their exercises, 41–80
    // second method, 81–120 keypad, 121–160 third method, 161–163 exams; so 101 is keypad exercise
    // 1.
    QCOMPARE(ArchivoTextoCurso(1), QString(":/course/pack0/explicacion_01.txt"));
    QCOMPARE(ArchivoTextoCurso(40), QString(":/course/pack0/ejercicio_20.txt"));
    QCOMPARE(ArchivoTextoCurso(41), QString(":/course/pack2/explicacion_01.txt"));
    QCOMPARE(ArchivoTextoCurso(101), QString(":/course/pack1/ejercicio_01.txt"));
    QCOMPARE(ArchivoTextoCurso(160), QString(":/course/pack3/ejercicio_20.txt"));
    QCOMPARE(ArchivoTextoCurso(163), QString(":/course/examenes/examen_3.txt"));
}

// Fifteen CR LF lines: general rules, an empty line at index 9, then the posture rules.
void TstCurso::normasGenerales() {
    TCurso curso;
    const QStringList lineas = curso.NormasGenerales.split(QStringLiteral("\r\n"));
    QCOMPARE(lineas.size(), 15);
    QCOMPARE(lineas[0], QString("Normas generales:"));
    QCOMPARE(lineas[3], QString("  * Pulsar la barra espaciadora solo con  los dedos pulgares."));
    QCOMPARE(lineas[9], QString());
    QCOMPARE(lineas[10], QString("Normas posturales:"));
    QCOMPARE(lineas[14], QString("  * Las pulsaciones deben ser suaves y precisas."));
}

// A new TCurso already holds the normal-keyboard pack, since t[21] is its first exercise before
// any CopiarPack; each CopiarPack replaces the current explanations and exercises, and t uses the
// same numbering as ArchivoTextoCurso.
void TstCurso::packsEnSuSitio() {
    TCurso curso;
    const QStringList &t = TextosCurso();
    QCOMPARE(curso.EjerciciosActuales[0], t[21]);
    curso.CopiarPack(plSegundoMetodo);
    QCOMPARE(curso.ExplicacionesActuales[4], t[45]);
    QCOMPARE(curso.EjerciciosActuales[19], t[80]);
    curso.CopiarPack(plTecladoNumerico);
    QCOMPARE(curso.ExplicacionesActuales[0], t[81]);
    curso.CopiarPack(plTercerMetodo);
    QCOMPARE(curso.EjerciciosActuales[0], t[141]);
    curso.CopiarPack(7); // a pack that does not exist falls back to the normal keyboard
    QCOMPARE(curso.EjerciciosActuales[0], t[21]);
    QCOMPARE(SufijoPack(plTecladoNormal), QString());
    QCOMPARE(SufijoPack(plTecladoNumerico), QString(" (Tec. Num)"));
    QCOMPARE(SufijoPack(plSegundoMetodo), QString(" (2º Método)"));
    QCOMPARE(SufijoPack(plTercerMetodo), QString(" (3º Método)"));
}

// The columns give the lesson, its exact title, the keys allowed so far, and the keys it must
// practise.
void TstCurso::leccionesPack0_data() {
    QTest::addColumn<int>("leccion");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("teclas"); // letters allowed; empty: any text
    QTest::addColumn<QString>("nuevas"); // letters the lesson introduces
    const char *titulos[20] = {
        "LECCIÓN 1. TECLAS \"ASDF\"  \"JKLÑ\"",
        "LECCION 2. TECLAS \"G\",\"H\"",
        "LECCION 3. REPASO DE LA LECCIÓN 2. TECLAS \"G\",\"H\"",
        "LECCION 4. TECLAS \"E\",\"I\"",
        "LECCION 5. REPASO DE LA LECCIÓN 4. TECLAS \"E\",\"I\"",
        "LECCION 6: TECLAS \"R\",\"U\"",
        "LECCION 7: REPASO DE LA LECCIÓN 6. TECLAS \"R\",\"U\"",
        "LECCION 8: TECLAS \"Q\", \"O\", \"P\"",
        "LECCION 9:REPASO DE LA LECCIÓN 8. TECLAS \"Q\", \"O\", \"P\"",
        "LECCION 10: TECLAS \"C\",\"M\",\"N\"",
        "LECCION 11: REPASO DE LA LECCIÓN 10. TECLAS \"C\",\"M\",\"N\"",
        "LECCION 12: TECLAS \"T\",\"V\", \"B\"",
        "LECCION 13: REPASO DE LA LECCIÓN 12. TECLAS \"T\",\"V\", \"B\"",
        "LECCION 14: TECLAS \"Z\", \"Y\"",
        "LECCION 15. REPASO DE LA LECCIÓN 14. TECLAS \"Z\", \"Y\"",
        "LECCION 16: TECLAS \"W\", \"X\"",
        "LECCION 17: TEXTO PLANO",
        "LECCION 18. ESCRITURA DEL ABCDARIO.",
        "Lección 19. La tilde, la coma , el punto y la letras Mayúsculas",
        "Lección 20. Números y símbolos especiales.",
    };
    // Keys introduced by each lesson (the review lessons add none).
    const char *nuevas[16] = {"asdfjklñ", "gh",  "", "ei",  "", "ru", "", "qop",
                              "",         "cmn", "", "tvb", "", "zy", "", "wx"};
    // teclas accumulates across the loop: lesson 4 allows "asdfjklñghei" and must use "ei", while
    // review lesson 3 allows "asdfjklñgh" and must use none; lessons 17–18 get the "*minusculas"
    // marker and 19–20 an empty string.
    QString teclas;
    for (int l = 1; l <= 20; ++l) {
        if (l <= 16) teclas += QString::fromUtf8(nuevas[l - 1]);
        const QString permitidas =
            l <= 16 ? teclas : (l <= 18 ? QStringLiteral("*minusculas") : QString());
        const QString propias = l <= 16 ? QString::fromUtf8(nuevas[l - 1]) : QString();
        QTest::addRow("lección %d", l)
            << l << QString::fromUtf8(titulos[l - 1]) << permitidas << propias;
    }
}

void TstCurso::leccionesPack0() {
    QFETCH(int, leccion);
    QFETCH(QString, titulo);
    QFETCH(QString, teclas);
    QFETCH(QString, nuevas);
    TCurso curso;
    // ExplicacionesPack is indexed by pack and lesson minus one, independent of which pack
    // CopiarPack last made current.
    const QString explicacion = curso.ExplicacionesPack[plTecladoNormal][leccion - 1];
    const QStringList lineasExplicacion = explicacion.split(QStringLiteral("\r\n"));
    QString primera;
    for (const QString &l : lineasExplicacion)
        if (!l.trimmed().isEmpty()) {
            primera = l;
            break;
        }
    QCOMPARE(primera, titulo);
    QVERIFY(lineasExplicacion.size() >= 3);

    QStringList lineas = DividirEnLineas(curso.EjerciciosPack[plTecladoNormal][leccion - 1]);
    PrepararLineas(lineas);
    // Every normal-keyboard drill has exactly 27 prepared lines.
    QCOMPARE(lineas.size(), 27);
    // Lines are joined with spaces so that the joins pass the same space rule as spaces inside a
    // line.
    const QString todo = lineas.join(u' ');
    // Only a space, ASCII lowercase or ñ: no accents, capitals, digits or punctuation.
    if (teclas == QLatin1String("*minusculas")) {
        for (QChar c : todo)
            QVERIFY2(c == u' ' || (c >= u'a' && c <= u'z') || c == u'ñ',
                     qPrintable(QStringLiteral("carácter no permitido: ") + c));
    } else if (!teclas.isEmpty()) {
        for (QChar c : todo)
            QVERIFY2(c == u' ' || teclas.contains(c),
                     qPrintable(QStringLiteral("tecla aún no presentada: ") + c));
        // A lesson that brings new keys uses every one of them.
        for (QChar c : nuevas)
            QVERIFY2(todo.contains(c), qPrintable(QStringLiteral("tecla sin practicar: ") + c));
    } else if (leccion == 19) {
        QVERIFY(todo.contains(QRegularExpression(QStringLiteral("[ÁÉÍÓÚáéíóú]"))));
        QVERIFY(todo.contains(u',') && todo.contains(u'.'));
        QVERIFY(todo.contains(QRegularExpression(QStringLiteral("[A-Z]"))));
    } else if (leccion == 20) {
        QVERIFY(todo.contains(QRegularExpression(QStringLiteral("[0-9]"))));
        QVERIFY(todo.contains(u'(') && todo.contains(u')'));
    }
}

// pack uses the same numbers as the pack constants: 1 keypad, 2 second method, 3 third method.
void TstCurso::otrosPacks_data() {
    QTest::addColumn<int>("pack");
    QTest::addColumn<int>("leccion");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("lineas");
    QTest::addColumn<QString>("teclas"); // every key allowed; empty: prose, not checked here
    QTest::addColumn<QString>("nuevas"); // keys the lesson must practise
    // Prepared line counts per keypad lesson, compared exactly.
    const int lineas1[20] = {8,  13, 15, 13, 15, 14, 15, 14, 14, 14,
                             13, 14, 13, 14, 7,  7,  8,  8,  8,  5};
    const char *nuevas1[20] = {"45", "6", "0", "1", "2", "3", "7", "8", "9", ".",
                               "+",  "-", "/", "*", "",  "",  "",  "",  "",  ""};
    for (int l = 1; l <= 20; ++l)
        QTest::addRow("teclado numérico %d", l)
            << 1 << l << QString::fromUtf8(TitulosPack1[l - 1]) << lineas1[l - 1]
            << Repertorio(nuevas1, std::min(l, 14)) << QString::fromUtf8(nuevas1[l - 1]);
    // Only nine entries, so the l <= 9 guards keep Repertorio inside the array; from lesson 10 the
    // keys are not checked.
    const char *nuevas2[9] = {"asdfjklñ", "gh", "", "qweropiu", "ty", "", "zxcv-.,mb", "n", ""};
    for (int l = 1; l <= 20; ++l) {
        // Line counts: 18 for lessons 12, 14 and 16, 19 for 17 to 19, 20 otherwise; lesson 13
        // gives 20.
        const int cuantas = (l == 12 || l == 14 || l == 16) ? 18 : (l >= 17 && l <= 19) ? 19 : 20;
        QTest::addRow("segundo método %d", l)
            << 2 << l << QString::fromUtf8(TitulosPack2[l - 1]) << cuantas
            << (l <= 9 ? Repertorio(nuevas2, l) : QString())
            << (l <= 9 ? QString::fromUtf8(nuevas2[l - 1]) : QString());
    }
    // Lesson 15 has only 4 lines and lesson 20 has 150.
    const int lineas3[20] = {20, 14, 18, 20, 20, 20, 20, 20, 20, 20,
                             20, 20, 20, 20, 4,  27, 27, 27, 27, 150};
    // Fifteen entries with a matching l <= 15 guard; lessons 16 to 20 are prose and unchecked.
    const char *nuevas3[15] = {"asdfgjklñ", "h", "eo", "ni", "rc", "",   "tu", "",
                               "pm",        "",  "bv", "",   "yq", "zx", "w"};
    for (int l = 1; l <= 20; ++l)
        QTest::addRow("tercer método %d", l)
            << 3 << l << QString::fromUtf8(TitulosPack3[l - 1]) << lineas3[l - 1]
            << (l <= 15 ? Repertorio(nuevas3, l) : QString())
            << (l <= 15 ? QString::fromUtf8(nuevas3[l - 1]) : QString());
}

void TstCurso::otrosPacks() {
    QFETCH(int, pack);
    QFETCH(int, leccion);
    QFETCH(QString, titulo);
    QFETCH(int, lineas);
    QFETCH(QString, teclas);
    QFETCH(QString, nuevas);
    TCurso curso;
    const QString explicacion = curso.ExplicacionesPack[pack][leccion - 1];
    QCOMPARE(Titulo(explicacion), titulo);
    const QStringList drill = Preparadas(curso.EjerciciosPack[pack][leccion - 1]);
    QCOMPARE(drill.size(), lineas);
    const QString todo = drill.join(u' ');
    // In the keypad pack a space is not a key, so it fails unless listed; other packs always allow
    // it.
    if (!teclas.isEmpty()) {
        for (const QString &l : drill)
            for (QChar c : l)
                QVERIFY2(
                    (c == u' ' && pack != 1) || teclas.contains(c),
                    qPrintable(
                        QStringLiteral("tecla aún no presentada: «%1» en «%2»").arg(c).arg(l)));
        for (QChar c : nuevas)
            QVERIFY2(todo.contains(c), qPrintable(QStringLiteral("tecla sin practicar: ") + c));
    }
    if (pack == 1) {
        // One line of explanation (five for the first lesson); lines are numbers, no spaces.
        QCOMPARE(explicacion.split(QStringLiteral("\r\n")).size(), leccion == 1 ? 5 : 1);
        for (const QString &l : drill)
            QVERIFY(!l.contains(u' '));
        // Each keypad review, lessons 15 to 20, must use all fifteen keypad characters.
        if (leccion >= 15)
            for (QChar c : QStringLiteral("0123456789.+-/*"))
                QVERIFY2(todo.contains(c), qPrintable(QStringLiteral("repaso sin ") + c));
    }
    // Second-method speed texts have an explanation that is exactly the title, with no further
    // lines.
    if (pack == 2 && leccion >= 12)
        QCOMPARE(explicacion, QString("TEXTO PARA PRACTICAR LA VELOCIDAD Y PRECISIÓN"));
    // Lesson 10 keeps lines to at most 27 characters and uses all ten digits.
    if (pack == 2 && leccion == 10) {
        for (const QString &l : drill)
            QVERIFY(l.size() <= 27);
        for (QChar c : QStringLiteral("0123456789"))
            QVERIFY(todo.contains(c));
    }
}

// Third column: whether the exam must contain a double quote; exam 3 is not required to.
void TstCurso::examenes_data() {
    QTest::addColumn<int>("examen");
    QTest::addColumn<int>("lineas");
    QTest::addColumn<bool>("comillas");
    QTest::newRow("examen 1") << 1 << 82 << true;
    QTest::newRow("examen 2") << 2 << 77 << true;
    QTest::newRow("examen 3") << 3 << 81 << false;
}

void TstCurso::examenes() {
    QFETCH(int, examen);
    QFETCH(int, lineas);
    QFETCH(bool, comillas);
    TCurso curso;
    const QStringList texto = Preparadas(curso.TextosExamen[examen - 1]);
    QCOMPARE(texto.size(), lineas);
    const QString todo = texto.join(u' ');
    QVERIFY(todo.contains(QRegularExpression(QStringLiteral("[ÁÉÍÓÚáéíóú]"))));
    QVERIFY(todo.contains(QRegularExpression(QStringLiteral("[0-9]"))));
    QVERIFY(todo.contains(QRegularExpression(QStringLiteral("[A-Z]"))));
    if (comillas) QVERIFY(todo.contains(u'"'));
}

// At least one second-method explanation must keep a tab character.
void TstCurso::pack2TieneTabuladores() {
    TCurso curso;
    int conTab = 0;
    for (const QString &e : curso.ExplicacionesPack[plSegundoMetodo])
        conTab += e.contains(u'\t') ? 1 : 0;
    QVERIFY(conTab > 0);
}

// Every sign a drill uses is taught by an explanation of the same pack at or before that
// lesson; the exams, which any pack may take, by the explanations of the first pack.
void TstCurso::simbolosExplicados_data() {
    // Lessons use the explanations of their own pack; exam rows use pack 0 and lesson 0.
    QTest::addColumn<int>("pack");
    QTest::addColumn<int>("leccion"); // 0: an exam, taught by the whole first pack
    QTest::addColumn<int>("examen");
    for (int pack = 0; pack < NumPacks; ++pack)
        for (int l = 1; l <= LeccionesPorPack; ++l)
            QTest::addRow("pack %d lección %d", pack, l) << pack << l << 0;
    for (int e = 1; e <= NumExamenes; ++e)
        QTest::addRow("examen %d", e) << int(plTecladoNormal) << 0 << e;
}

void TstCurso::simbolosExplicados() {
    QFETCH(int, pack);
    QFETCH(int, leccion);
    QFETCH(int, examen);
    TCurso curso;
    const QStringList drill = Preparadas(examen ? curso.TextosExamen[examen - 1]
                                                : curso.EjerciciosPack[pack][leccion - 1]);
    // A lesson may be taught by explanations 1 to its own number; an exam by all of the first
    // pack's explanations.
    const int hasta = examen ? LeccionesPorPack : leccion;
    for (QChar signo : Signos(drill)) {
        bool ensenado = false;
        // Stops at the first explanation that teaches the sign.
        for (int l = 1; l <= hasta && !ensenado; ++l)
            ensenado = EnsenaSigno(curso.ExplicacionesPack[pack][l - 1], signo);
        QVERIFY2(ensenado, qPrintable(QStringLiteral("«%1» sin explicar").arg(signo)));
    }
}

// The keypad lessons are long enough to practise: at least 150 keystrokes each, and no review
// shorter than the typical lesson that brings a new key.
void TstCurso::tecladoNumericoParaPracticar() {
    TCurso curso;
    QList<int> pulsaciones;
    // Characters of the prepared lines joined with nothing, so line breaks are not counted as
    // keystrokes.
    for (const QString &texto : curso.EjerciciosPack[plTecladoNumerico])
        pulsaciones << int(Preparadas(texto).join(QString()).size());
    for (int l = 0; l < LeccionesPorPack; ++l)
        QVERIFY2(pulsaciones[l] >= 150,
                 qPrintable(QStringLiteral("lección %1: %2").arg(l + 1).arg(pulsaciones[l])));
    // Lessons 1 to 14 each bring a key; the median of these fourteen, from the 7th and 8th
    // smallest, is the bar: 180 and 191 give 185 by integer division.
    QList<int> nuevas = pulsaciones.mid(0, 14);
    std::sort(nuevas.begin(), nuevas.end());
    const int tipica = (nuevas[6] + nuevas[7]) / 2;
    // Indices 14 to 19 are reviews 15 to 20.
    for (int l = 14; l < LeccionesPorPack; ++l)
        QVERIFY2(
            pulsaciones[l] >= tipica,
            qPrintable(
                QStringLiteral("repaso %1: %2 < %3").arg(l + 1).arg(pulsaciones[l]).arg(tipica)));
}

// indice and examen count from 0, so examen 1 is exam nº 2; nLeccion is 0 for exams and for rows
// that find nothing.
void TstCurso::textoDelCurso_data() {
    QTest::addColumn<int>("pack");
    QTest::addColumn<int>("examen"); // from 0; -1 for a lesson
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("nLeccion");
    QTest::newRow("lección del pack normal") << 0 << -1 << 0 << "Lección 1" << 1;
    QTest::newRow("teclado numérico") << 1 << -1 << 4 << "Lección 5 (Tec. Num)" << 5;
    QTest::newRow("segundo método") << 2 << -1 << 19 << "Lección 20 (2º Método)" << 20;
    QTest::newRow("tercer método") << 3 << -1 << 9 << "Lección 10 (3º Método)" << 10;
    // Index 20 is past the 20 lessons and exam index 3 past the three exams; both must give an
    // empty text.
    QTest::newRow("lección fuera del pack") << 0 << -1 << 20 << "" << 0;
    QTest::newRow("examen 2") << 0 << 1 << 0 << "Examen nº 2" << 0;
    QTest::newRow("examen que no existe") << 0 << 3 << 0 << "" << 0;
}

void TstCurso::textoDelCurso() {
    QFETCH(int, pack);
    QFETCH(int, examen);
    QFETCH(int, indice);
    QFETCH(QString, nombre);
    QFETCH(int, nLeccion);
    TCurso curso;
    // The pack is made current first, because the comparisons below read the current explanations
    // and exercises.
    curso.CopiarPack(pack);
    const TTextoPractica t =
        examen < 0 ? TextoLeccion(curso, indice, pack) : TextoExamen(curso, examen);
    QCOMPARE(t.Nombre, nombre);
    QCOMPARE(t.NLeccion, nLeccion);
    // Examen is true only for an exam that exists.
    QCOMPARE(t.Examen, examen >= 0 && !nombre.isEmpty());
    if (nombre.isEmpty()) {
        QVERIFY(t.Lineas.isEmpty() && t.Explicacion.isEmpty());
        return;
    }
    const QString fuente =
        examen < 0 ? curso.EjerciciosActuales[indice] : curso.TextosExamen[examen];
    // Compared against the split lines without PrepararLineas.
    QCOMPARE(t.Lineas, DividirEnLineas(fuente));
    if (examen < 0) {
        QCOMPARE(t.Explicacion, curso.ExplicacionesActuales[indice]);
    } else {
        // The explanation names the exam by its number from 1: index 1 gives "nº 2".
        QCOMPARE(
            t.Explicacion,
            ExplicacionExamen(QStringLiteral("Está realizando el examen nº %1").arg(examen + 1)));
        QVERIFY(
            t.Explicacion.startsWith(QStringLiteral("Está realizando el examen nº 2\r\nDebe ")));
        QVERIFY(t.Explicacion.endsWith(QStringLiteral("al cometer errores")));
    }
}

// The explanation file sits beside the text with the extension changed to .exp.
void TstCurso::textoDeArchivo_data() {
    QTest::addColumn<QByteArray>("explicacion"); // the file beside the text; empty for none
    QTest::addColumn<bool>("examen");
    QTest::addColumn<QString>("esperada");
    const QString examen =
        QStringLiteral("Está realizando una prueba de examen con el archivo: dictado.txt\r\n"
                       "Debe procurar que la nota final de los exámenes sea superior a 75 "
                       "puntos.\r\nDurante la realización de los exámenes, no se producirán "
                       "interrupciones de la escritura al cometer errores");
    QTest::newRow("lección sin explicación")
        << QByteArray() << false << "Está trabajando con el archivo: dictado.txt";
    QTest::newRow("examen sin explicación") << QByteArray() << true << examen;
    // Each line of the explanation file ends with CR LF, the last one included: "Primera\nSegunda"
    // becomes "Primera\r\nSegunda\r\n".
    QTest::newRow("con explicación, cada línea con su salto")
        << QByteArray("Primera\nSegunda") << false << "Primera\r\nSegunda\r\n";
    // With an explanation file, an exam uses it instead of the standard exam text.
    QTest::newRow("un examen también toma la suya")
        << QByteArray("Al dictado\r\n") << true << "Al dictado\r\n";
}

void TstCurso::textoDeArchivo() {
    QFETCH(QByteArray, explicacion);
    QFETCH(bool, examen);
    QFETCH(QString, esperada);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("dictado.txt"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("uno dos\r\ntres\r\n");
    f.close();
    // e goes out of scope and is closed at the end of this block, so the explanation is on disk
    // before TextoArchivo reads it.
    if (!explicacion.isEmpty()) {
        QFile e(dir.filePath(QStringLiteral("dictado.exp")));
        QVERIFY(e.open(QIODevice::WriteOnly));
        e.write(explicacion);
    }
    TTextoPractica t;
    // aviso starts non-empty so that the empty check after a successful read shows TextoArchivo
    // cleared it.
    QString error, aviso = QStringLiteral("viejo");
    QVERIFY(TextoArchivo(ruta, examen, &t, &error, &aviso));
    QCOMPARE(t.Explicacion, esperada);
    QCOMPARE(t.Nombre, QStringLiteral("dictado.txt"));
    QCOMPARE(t.Lineas, DividirEnLineas(QStringLiteral("uno dos\r\ntres\r\n")));
    QCOMPARE(t.Examen, examen);
    QCOMPARE(t.NLeccion, 0);
    QVERIFY(aviso.isEmpty());
    // A file that cannot be read gives no text and says why.
    TTextoPractica nada;
    // Reading a missing file must return false, put the file name in error and leave the text's
    // lines empty.
    QVERIFY(!TextoArchivo(dir.filePath(QStringLiteral("no_existe.txt")), examen, &nada, &error,
                          &aviso));
    QVERIFY(error.contains(QStringLiteral("no_existe.txt")));
    QVERIFY(nada.Lineas.isEmpty());
}

QTEST_GUILESS_MAIN(TstCurso)
#include "tst_curso.moc"
