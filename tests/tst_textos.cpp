// Texts of the user's own as lessons or exams, and the built-in exams.
#include "apoyo/ventanas_prueba.h"
#include "app/form1.h"
#include "course/archivo_texto.h"
#include "ui/fuentes.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velotip;

namespace {

void Escribir(const QString &ruta, const QByteArray &bytes) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TstTextos : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { AplicarSustitucionesFuentes(); }
    void init() {
        // The responder is created before the form so that windows opened while the form starts
        // are also handled. Each entry in vistos begins with the class name of a window that was
        // shown.
        cierra = new prueba::TRespondedor;
        f = new TForm1;
        f->SalidaAnimada = false;
        f->show();
        // The wait lets start-up events run. Clearing vistos then makes each test count only the
        // windows it causes.
        QTest::qWait(30);
        cierra->vistos.clear();
    }
    void cleanup() {
        // The form is deleted before the responder that handles its windows.
        delete f;
        delete cierra;
    }

    void decodificar_data();
    void decodificar();
    void sinSustitutosSueltos_data();
    void sinSustitutosSueltos();
    void pareceBinario_data();
    void pareceBinario();
    void rutaExplicacion_data();
    void rutaExplicacion();
    void leccionConYSinExplicacion();
    void examenDesdeArchivo();
    void archivoIlegible_data();
    void archivoIlegible();
    void dialogoDeApertura();
    void examenIncorporado();
    void archivoSinLineas_data();
    void archivoSinLineas();
    void archivoGrande_data();
    void archivoGrande();
    void lineaDeUnMega();
    void examenTerminaConSusResultados();
    void verExamenNoTocaLaPractica();

  private:
    // One temporary folder serves every test of this object, so files written by one test stay
    // there for the next.
    QTemporaryDir dir;
    TForm1 *f = nullptr;
    prueba::TRespondedor *cierra = nullptr;
};

void TstTextos::decodificar_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("principio"); // only the first part of a longer file
    QTest::addColumn<QString>("texto");
    auto bytes = [](const char *b, qsizetype n) { return QByteArray(b, n); };
    QTest::newRow("utf-8") << QByteArray("ni\xC3\xB1o \xC3\xA1rbol") << false
                           << QString("niño árbol");
    QTest::newRow("utf-8 con BOM")
        << QByteArray("\xEF\xBB\xBFni\xC3\xB1o") << false << QString("niño");
    QTest::newRow("windows-1252") << QByteArray("ni\xF1o \xE1rbol \x80") << false
                                  << QString("niño árbol €");
    QTest::newRow("ascii") << QByteArray("hola") << false << QString("hola");
    // Every leading UTF-8 BOM is dropped, not just the first.
    QTest::newRow("BOM repetido") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBFni\xC3\xB1o")
                                  << false << QString("niño");
    QTest::newRow("utf-16 con BOM repetido")
        << bytes("\xFF\xFE\xFF\xFE\xFF\xFEn\0", 8) << false << QString("n");
    QTest::newRow("utf-16 LE con BOM")
        << bytes("\xFF\xFEn\0i\0\xF1\0o\0\r\0\n\0\xAC\x20", 16) << false << QString("niño\r\n€");
    QTest::newRow("utf-16 BE con BOM")
        << bytes("\xFE\xFF\0n\0i\0\xF1\0o\0\n\x20\xAC", 14) << false << QString("niño\n€");
    // A surrogate pair must decode to one character outside the basic plane, written here in UTF-8
    // for comparison.
    QTest::newRow("utf-16 fuera del plano básico") << bytes("\xFF\xFE\x3D\xD8\x00\xDE"
                                                            "a\0",
                                                            8)
                                                   << false
                                                   << QString::fromUtf8("\xF0\x9F\x98\x80"
                                                                        "a");
    QTest::newRow("utf-32 LE con BOM")
        << bytes("\xFF\xFE\0\0\xF1\0\0\0a\0\0\0", 12) << false << QString("ña");
    QTest::newRow("utf-32 BE con BOM")
        << bytes("\0\0\xFE\xFF\0\0\0\xF1\0\0\0a", 12) << false << QString("ña");
    // The first part of a file ends with its last whole line.
    QTest::newRow("principio: sin la línea cortada")
        << QByteArray("uno\r\ndos\r\ntr") << true << QString("uno\r\ndos\r\n");
    // The unfinished line "ca" is dropped together with its dangling lead byte C3.
    QTest::newRow("principio: utf-8 con un carácter partido")
        << QByteArray("ni\xC3\xB1o\nca\xC3") << true << QString("niño\n");
    // After the BOM, "ñ\n" and "b" are whole units and the odd byte 'c' is left over, so the
    // unfinished line "b" is cut off.
    QTest::newRow("principio: utf-16 con un byte de más")
        << bytes("\xFF\xFE\xF1\0\n\0b\0c", 9) << true << QString("ñ\n");
    // A lone CR also ends a line. The byte 61 is written as a hex escape because a plain 'a' right
    // after \xF1 would extend that escape.
    QTest::newRow("principio: windows-1252")
        << QByteArray("ca\xF1\x61\rmas") << true << QString("caña\r");
    // A text with no line end at all is kept whole.
    QTest::newRow("principio: una sola línea") << QByteArray("abcdef") << true << QString("abcdef");
}

void TstTextos::decodificar() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, principio);
    QFETCH(QString, texto);
    QCOMPARE(DecodificarArchivoTexto(bytes, principio), texto);
}

// Pieces of UTF-16 or UTF-32 that are not characters come out as U+FFFD, never as half of one.
void TstTextos::sinSustitutosSueltos_data() {
    QTest::addColumn<QByteArray>("bytes");
    auto bytes = [](const char *b, qsizetype n) { return QByteArray(b, n); };
    // Every row holds an 'a' next to a bad unit, so the decoder must keep going past the bad unit.
    QTest::newRow("utf-16: primera mitad sola") << bytes("\xFF\xFE\x00\xD8"
                                                         "a\0",
                                                         6);
    QTest::newRow("utf-16: segunda mitad sola") << bytes("\xFE\xFF\xDC\x00\0a", 6);
    QTest::newRow("utf-16: primera mitad al final") << bytes("\xFF\xFE"
                                                             "a\0\x3D\xD8",
                                                             6);
    // Big-endian value 1C1C211C lies above the last Unicode code point.
    QTest::newRow("utf-32: más allá de Unicode")
        << bytes("\0\0\xFE\xFF\x1C\x1C\x21\x1C\0\0\0a", 12);
    // Little-endian value D800 is half of a surrogate pair, not a character.
    QTest::newRow("utf-32: una mitad como carácter") << bytes("\xFF\xFE\0\0\x00\xD8\0\0"
                                                              "a\0\0\0",
                                                              12);
}

void TstTextos::sinSustitutosSueltos() {
    QFETCH(QByteArray, bytes);
    // Both modes are checked. Inside the scan, a valid high-low pair is skipped as one character,
    // and any other surrogate fails with its index.
    for (bool principio : {false, true}) {
        const QString texto = DecodificarArchivoTexto(bytes, principio);
        QVERIFY(texto.contains(u'a'));
        // (the first part of a file may leave out a piece cut at its end)
        if (!principio) QVERIFY(texto.contains(QChar(QChar::ReplacementCharacter)));
        for (qsizetype i = 0; i < texto.size(); ++i) {
            if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
                ++i;
            else
                QVERIFY2(!texto[i].isSurrogate(), qPrintable(QString::number(i)));
        }
    }
}

void TstTextos::pareceBinario_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("binario");
    const QChar nul(0);
    // Tab, CR, LF, form feed and vertical tab all count as text.
    QTest::newRow("texto") << QString("Hola,\tmundo.\r\n\fOtra página\v") << false;
    QTest::newRow("vacío") << QString() << false;
    // NUL padding after the text, or a text made only of NULs, is not taken as binary.
    QTest::newRow("relleno de NUL al final") << QString("hola\n") + QString(50, nul) << false;
    QTest::newRow("solo NUL") << QString(8, nul) << false;
    // The DOS end-of-file mark (1A) at the end is accepted as text.
    QTest::newRow("marca de fin de DOS") << QString("hola\r\n\x1a") << false;
    // Data that goes on after a NUL, or a text that starts with one, is binary.
    QTest::newRow("datos tras un NUL")
        << QString::fromLatin1("\x89PNG\r\n\x1a\n") + nul + "\r" << true;
    QTest::newRow("empieza por NUL") << QString(nul) + "abc" << true;
    QTest::newRow("controles") << QString("ab\x01\x02\x03\x04"
                                          "cd")
                               << true;
    // One escape among 40 letters is tolerated, while the four controls in the row above are not.
    QTest::newRow("un control entre muchas letras") << QString(40, u'a') + "\x1b" << false;
    QTest::newRow("controles C1") << QString("a\u0081\u008d\u009db") << true;
}

void TstTextos::pareceBinario() {
    QFETCH(QString, texto);
    QFETCH(bool, binario);
    QCOMPARE(PareceBinario(texto), binario);
}

void TstTextos::rutaExplicacion_data() {
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("exp");
    // The extension is replaced with .exp, or .exp is appended when there is none. A dot in a
    // folder name is not taken as an extension.
    QTest::newRow("con extensión") << "/a/dictado.txt"
                                   << "/a/dictado.exp";
    QTest::newRow("sin extensión") << "/a/notas"
                                   << "/a/notas.exp";
    QTest::newRow("punto en la carpeta") << "/a.b/notas"
                                         << "/a.b/notas.exp";
}

void TstTextos::rutaExplicacion() {
    QFETCH(QString, ruta);
    QFETCH(QString, exp);
    QCOMPARE(RutaExplicacion(ruta), exp);
}

void TstTextos::leccionConYSinExplicacion() {
    const QString ruta = dir.filePath("dictado.txt");
    // The blank line is dropped and the leading tab is trimmed, so two lines are left to practise.
    Escribir(ruta, "El ni\xF1o\r\n\r\n\tcome pan\r\n"); // Windows-1252, as made on Windows
    f->Ordenes.CargarArchivoTexto(ruta, false);
    QCOMPARE(f->LabelArchivo->text(), QString("dictado.txt"));
    QCOMPARE(f->LabelExplica->text(), QString("Está trabajando con el archivo: dictado.txt"));
    QCOMPARE(f->Estado.Lineas, (QStringList{"El niño", "come pan"}));
    // A file of the user's own is lesson 0 and is not an exam.
    QCOMPARE(f->Estado.NLeccion, 0);
    QVERIFY(!f->Estado.Examen);
    Escribir(dir.filePath("dictado.exp"), "Primera l\xC3\xADnea\nSegunda\n");
    f->Ordenes.CargarArchivoTexto(ruta, false);
    // The .exp text, saved as UTF-8 with LF line ends, is shown with CR LF line ends.
    QCOMPARE(f->LabelExplica->text(), QString("Primera línea\r\nSegunda\r\n"));
    // The same text saved as UTF-8 or as UTF-16 (as Windows' Notepad does) loads the same lines.
    const QString otra = dir.filePath("dictado8");
    const QString unicode = QStringLiteral("El niño\n\n\tcome pan\n");
    auto utf16 = [&](QStringConverter::Encoding e) {
        // Both UTF-16 variants carry a BOM, while the UTF-8 version in the loop below has none.
        QStringEncoder codificador(e, QStringConverter::Flag::WriteBom);
        return QByteArray(codificador.encode(unicode));
    };
    for (const QByteArray &bytes :
         {unicode.toUtf8(), utf16(QStringConverter::Utf16LE), utf16(QStringConverter::Utf16BE)}) {
        Escribir(otra, bytes);
        f->Ordenes.CargarArchivoTexto(otra, false);
        QCOMPARE(f->Estado.Lineas, (QStringList{"El niño", "come pan"}));
    }
    // None of these loads opened a window.
    QVERIFY(cierra->vistos.isEmpty());
    // The shared folder outlives this test, so the .exp file is removed to keep later loads of
    // dictado.txt without an explanation.
    QFile::remove(dir.filePath("dictado.exp"));
}

void TstTextos::examenDesdeArchivo() {
    const QString ruta = dir.filePath("prueba.txt");
    Escribir(ruta, "casa\nsol\n");
    f->Ordenes.CargarArchivoTexto(ruta, true);
    QCOMPARE(
        f->LabelExplica->text(),
        QString("Está realizando una prueba de examen con el archivo: prueba.txt\r\n"
                "Debe procurar que la nota final de los exámenes sea superior a 75 puntos.\r\n"
                "Durante la realización de los exámenes, no se producirán interrupciones de la "
                "escritura al cometer errores"));
    QVERIFY(f->Estado.Examen);
    // 'c' is right and 'x' is wrong. Position starts at 1 and moves to 3 after both keys, because
    // an exam never stops on errors.
    QTest::keyClicks(f, "cx");
    QCOMPARE(f->Estado.PosEnLinea, 3); // the wrong key advanced
    QCOMPARE(f->LabelError->text(), QString());
}

void TstTextos::archivoIlegible_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("bytes"); // written to the file unless null
    QTest::addColumn<QString>("motivo");
    QTest::newRow("no existe") << "desaparecido.txt" << QByteArray() << "El archivo no existe.";
    QTest::newRow("carpeta") << "carpeta" << QByteArray()
                             << "Es una carpeta, no un archivo de texto.";
    const QString binario = QStringLiteral("No es un archivo de texto.");
    QTest::newRow("imagen") << "foto.png"
                            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20) << binario;
    QTest::newRow("programa") << "programa.txt"
                              << QByteArray("\x7F"
                                            "ELF\x02\x01\x01\0\0\0\x03",
                                            12)
                              << binario;
    // Each byte is (i * 7919 + 13) % 251 + 1, which lies between 1 and 251 and so is never NUL.
    // The binary check must therefore catch this data without relying on a NUL.
    QByteArray azar(4096, Qt::Uninitialized);
    for (qsizetype i = 0; i < azar.size(); ++i)
        azar[i] = char((i * 7919 + 13) % 251 + 1); // no NUL at all
    QTest::newRow("datos sin NUL") << "datos.txt" << azar << binario;
    // Without a BOM, the bytes are read as single-byte text with NULs between the letters, so the
    // file is taken as binary.
    QTest::newRow("utf-16 sin BOM") << "sin_marca.txt" << QByteArray("h\0o\0l\0a\0", 8) << binario;
}

void TstTextos::archivoIlegible() {
    QFETCH(QString, nombre);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, motivo);
    QDir(dir.path()).mkpath("carpeta");
    const QString ruta = dir.filePath(nombre);
    if (!bytes.isNull()) Escribir(ruta, bytes);
    // Typing the first character correctly gives one right key, which lets the test see that the
    // failed load resets the practice.
    QTest::keyClick(f, f->Estado.LineaActual[0].toLatin1()); // lesson 1 under way
    QCOMPARE(f->Estado.NAciertos, 1);
    f->Ordenes.CargarArchivoTexto(ruta, false);
    // QTRY_COMPARE waits, because the message window may appear only after the event loop runs.
    QTRY_COMPARE(cierra->vistos.size(), 1);
    QVERIFY2(cierra->vistos[0].startsWith("velotip::TFMensajes: "), qPrintable(cierra->vistos[0]));
    QVERIFY2(cierra->vistos[0].contains(ruta), qPrintable(cierra->vistos[0]));
    QVERIFY2(cierra->vistos[0].contains(motivo), qPrintable(cierra->vistos[0]));
    // The practice was reset and stays empty.
    QCOMPARE(f->Estado.PosEnLinea, 0);
    QCOMPARE(f->Estado.NAciertos, 0);
    QVERIFY(f->Estado.Lineas.isEmpty());
    QCOMPARE(f->LabelACopiar->text(), QString());
}

void TstTextos::dialogoDeApertura() {
    QString titulo, carpeta;
    int filtro = 0;
    const QString ruta = dir.filePath("examen_propio.txt");
    Escribir(ruta, "uno dos\n");
    // The hook receives the dialog's title, start folder and filter index, and answers with the
    // chosen path.
    f->Ordenes.DialogoAbrir = [&](const QString &t, const QString &c, int fl) {
        titulo = t;
        carpeta = c;
        filtro = fl;
        return ruta;
    };
    f->mnuSuExamen->trigger();
    QCOMPARE(titulo, QString("Abrir archivo txt con su propio examen..."));
    QCOMPARE(carpeta, QCoreApplication::applicationDirPath());
    // Both menu items go through the same hook; the lesson item is checked next.
    QCOMPARE(filtro, 2);
    QVERIFY(f->Estado.Examen);
    f->mnuSuTema->trigger();
    QCOMPARE(titulo, QString("Abrir archivo txt con su propia Lección..."));
    QVERIFY(!f->Estado.Examen);
    // Cancelling leaves the practice as it is.
    QTest::keyClick(f, 'u');
    f->Ordenes.DialogoAbrir = [](const QString &, const QString &, int) { return QString(); };
    f->mnuSuTema->trigger();
    // The cancelled dialog returned an empty path, so the right key typed before it is still
    // counted.
    QCOMPARE(f->Estado.NAciertos, 1);
}

void TstTextos::examenIncorporado() {
    // The exam index is zero-based: index 2 is shown as exam nº 3.
    f->Ordenes.RealizarExamen(2);
    QCOMPARE(f->LabelArchivo->text(), QString("Examen nº 3"));
    QVERIFY(f->Estado.Examen);
    QCOMPARE(f->Estado.NLeccion, 0);
    QCOMPARE(f->Estado.Lineas.size(), 81);
    QVERIFY(f->LabelExplica->text().startsWith("Está realizando el examen nº 3\r\n"));
    // The exams menu: the file command, a separator, then view and take items per exam.
    const QList<QAction *> items = f->mnuExamenes->actions();
    // 11 items: the file command and a separator, then view, take and a separator for each of
    // three exams.
    QCOMPARE(items.size(), 11);
    QCOMPARE(items[2]->text(), QString("Ver/Imprimir examen nº 1"));
    QCOMPARE(items[3]->text(), QString("Realizar examen nº 1"));
    QVERIFY(items[4]->isSeparator());
    // The take item for exam nº 3 carries 2, the same zero-based index that RealizarExamen
    // receives.
    QCOMPARE(items[9]->data().toInt(), 2);
}

void TstTextos::archivoSinLineas_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("examen");
    QTest::newRow("vacío") << QByteArray("") << false;
    QTest::newRow("solo blancos") << QByteArray(" \r\n\t\r\n") << false;
    QTest::newRow("solo blancos, examen") << QByteArray("   \n\n\t") << true;
    QTest::newRow("blancos en utf-16") << QByteArray("\xFF\xFE \0\r\0\n\0\t\0", 10) << false;
    QTest::newRow("solo NUL") << QByteArray(64, '\0') << false;
}

void TstTextos::archivoSinLineas() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, examen);
    const QString ruta = dir.filePath("vacio.txt");
    Escribir(ruta, bytes);
    f->Ordenes.CargarArchivoTexto(ruta, examen);
    // A text with no lines to practise ends at once, so its results window opens straight away,
    // the exam kind for an exam.
    QTRY_COMPARE(cierra->vistos.size(), 1); // the results of a text that ended at once
    QVERIFY2(cierra->vistos[0].startsWith(examen ? "velotip::TFResultadosExamen: "
                                                 : "velotip::TFResultados: "),
             qPrintable(cierra->vistos[0]));
    QCOMPARE(f->Estado.PosEnLinea, 0);
    QCOMPARE(f->LabelNLinea->text(), QString("Línea nº0 de 0"));
}

void TstTextos::archivoGrande_data() {
    QTest::addColumn<qint64>("lineas");
    QTest::addColumn<qint64>("enteras"); // lines taken for practice
    QTest::addColumn<bool>("aviso");
    // Lines of 100 bytes: the first part of a longer file ends with the last whole line.
    const qint64 caben = kTopeArchivoTexto / 100;
    QTest::newRow("justo por debajo del tope") << caben << caben << false;
    QTest::newRow("por encima del tope") << caben + 500 << caben << true;
}

void TstTextos::archivoGrande() {
    QFETCH(qint64, lineas);
    QFETCH(qint64, enteras);
    QFETCH(bool, aviso);
    const QString ruta = dir.filePath("grande.txt");
    {
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        for (qint64 i = 1; i <= lineas; ++i) {
            QByteArray linea = "L\xC3\xADnea " + QByteArray::number(i) + " ";
            archivo.write(linea.leftJustified(98, 'x') + "\r\n");
        }
    }
    f->Ordenes.CargarArchivoTexto(ruta, false);
    if (aviso) {
        QTRY_COMPARE(cierra->vistos.size(), 1);
        QVERIFY2(cierra->vistos[0].contains(ruta), qPrintable(cierra->vistos[0]));
        QVERIFY2(
            cierra->vistos[0].contains("es muy grande. Solo se practicará con sus primeros 4 MB."),
            qPrintable(cierra->vistos[0]));
    } else {
        QTest::qWait(50);
        QCOMPARE(cierra->vistos, QStringList());
    }
    QCOMPARE(f->Estado.Lineas.size(), enteras);
    QVERIFY(f->Estado.Lineas.last().startsWith(QStringLiteral("Línea %1 x").arg(enteras)));
    // The 98 bytes include the two of the UTF-8 "í", and the CR LF is not kept, so the line is 97
    // characters long.
    QCOMPARE(f->Estado.Lineas.last().size(), 97); // whole: 98 bytes, "í" takes two
    // Loading leaves the practice at the first position, which is 1.
    QCOMPARE(f->Estado.PosEnLinea, 1);
    QCOMPARE(f->LabelArchivo->text(), QString("grande.txt"));
}

void TstTextos::lineaDeUnMega() {
    const QString ruta = dir.filePath("linea.txt");
    // A single line of 1 << 20 = 1048576 letters.
    Escribir(ruta, QByteArray(1 << 20, 'm') + "\n");
    f->Ordenes.CargarArchivoTexto(ruta, false);
    QCOMPARE(f->Estado.LineaActual.size(), 1 << 20);
    // The row to copy holds a segment that fits the frame, not the whole line.
    const QString segmento = f->LabelACopiar->text();
    QVERIFY(!segmento.isEmpty());
    QVERIFY(segmento.size() < 200);
    QCOMPARE(segmento, QString(segmento.size(), u'm'));
    // Typing through it moves on to the next segment of the same line.
    QTest::keyClicks(f, QString(segmento.size() + 3, u'm'));
    QCOMPARE(f->Estado.NAciertos, segmento.size() + 3);
    QCOMPARE(f->Estado.PosEnLinea, segmento.size() + 4);
    QCOMPARE(f->Estado.NLinea, 1);
    QVERIFY(!f->LabelACopiar->text().isEmpty());
    QVERIFY(cierra->vistos.isEmpty());
}

void TstTextos::examenTerminaConSusResultados() {
    const QString ruta = dir.filePath("corto.txt");
    Escribir(ruta, "ab\n");
    f->Ordenes.CargarArchivoTexto(ruta, true);
    // 'a' is right and 'x' is wrong. Since the exam does not stop on errors, the only line ends
    // after two keys and the results appear.
    QTest::keyClicks(f, "ax");
    QTRY_COMPARE(cierra->vistos.size(), 1);
    // The exam results show the line to copy and the typed line with the wrong key marked.
    QVERIFY2(cierra->vistos[0].contains("a<C:red>x<C:lime></>"), qPrintable(cierra->vistos[0]));
    QCOMPARE(f->Estado.PosEnLinea, 0);
}

void TstTextos::verExamenNoTocaLaPractica() {
    QTest::keyClick(f, f->Estado.LineaActual[0].toLatin1());
    const int aciertos = f->Estado.NAciertos;
    // Item 5 follows the layout checked in examenIncorporado. Viewing an exam must leave the
    // lesson under way and its right keys untouched.
    f->mnuExamenes->actions().at(5)->trigger(); // "Ver/Imprimir examen nº 2"
    QTRY_COMPARE(cierra->vistos.size(), 1);
    QCOMPARE(f->Estado.NAciertos, aciertos);
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 1"));
}

QTEST_MAIN(TstTextos)
#include "tst_textos.moc"
