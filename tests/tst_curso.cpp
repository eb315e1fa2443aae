// The built-in course: the table, the packs and the shape of the normal-keyboard lessons.
#include "curso.h"
#include "disposicion_lineas.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace velotip;

class TstCurso : public QObject {
    Q_OBJECT

private slots:
    void tablaCompleta();
    void normasGenerales();
    void packsEnSuSitio();
    void leccionesPack0_data();
    void leccionesPack0();
};

void TstCurso::tablaCompleta() {
    const QStringList &t = TextosCurso();
    QCOMPARE(t.size(), NumTextosCurso);
    // Lines are separated by CR LF, never by a lone LF.
    for (const QString &texto : t)
        QVERIFY(!texto.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
    QCOMPARE(ArchivoTextoCurso(1), QString(":/course/pack0/explicacion_01.txt"));
    QCOMPARE(ArchivoTextoCurso(40), QString(":/course/pack0/ejercicio_20.txt"));
    QCOMPARE(ArchivoTextoCurso(41), QString(":/course/pack2/explicacion_01.txt"));
    QCOMPARE(ArchivoTextoCurso(101), QString(":/course/pack1/ejercicio_01.txt"));
    QCOMPARE(ArchivoTextoCurso(160), QString(":/course/pack3/ejercicio_20.txt"));
    QCOMPARE(ArchivoTextoCurso(163), QString(":/course/examenes/examen_3.txt"));
}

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
    const char *nuevas[16] = {"asdfjklñ", "gh", "", "ei", "", "ru", "", "qop",
                              "", "cmn", "", "tvb", "", "zy", "", "wx"};
    QString teclas;
    for (int l = 1; l <= 20; ++l) {
        if (l <= 16)
            teclas += QString::fromUtf8(nuevas[l - 1]);
        const QString permitidas = l <= 16 ? teclas : (l <= 18 ? QStringLiteral("*minusculas") : QString());
        const QString propias = l <= 16 ? QString::fromUtf8(nuevas[l - 1]) : QString();
        QTest::addRow("lección %d", l) << l << QString::fromUtf8(titulos[l - 1]) << permitidas << propias;
    }
}

void TstCurso::leccionesPack0() {
    QFETCH(int, leccion);
    QFETCH(QString, titulo);
    QFETCH(QString, teclas);
    QFETCH(QString, nuevas);
    TCurso curso;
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
    QCOMPARE(lineas.size(), 27);
    const QString todo = lineas.join(u' ');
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

QTEST_GUILESS_MAIN(TstCurso)
#include "tst_curso.moc"
