// Texts of the user's own as lessons or exams, and the built-in exams.
#include "archivo_texto.h"
#include "form1.h"
#include "fuentes.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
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

// Closes every modal window that opens and remembers its texts.
class TCierra : public QObject {
  public:
    QStringList vistos;
    TCierra() {
        connect(&t, &QTimer::timeout, this, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                QStringList textos;
                for (QLabel *l : w->findChildren<QLabel *>())
                    if (!l->text().isEmpty()) textos << l->text();
                vistos << textos.join(u'|');
                w->close();
            }
        });
        t.start(15);
    }

  private:
    QTimer t;
};

} // namespace

class TstTextos : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { AplicarSustitucionesFuentes(); }
    void init() {
        cierra = new TCierra;
        f = new TForm1;
        f->SalidaAnimada = false;
        f->show();
        QTest::qWait(30);
        cierra->vistos.clear();
    }
    void cleanup() {
        delete f;
        delete cierra;
    }

    void decodificar_data();
    void decodificar();
    void rutaExplicacion_data();
    void rutaExplicacion();
    void leccionConYSinExplicacion();
    void examenDesdeArchivo();
    void archivoIlegible_data();
    void archivoIlegible();
    void dialogoDeApertura();
    void examenIncorporado();
    void archivoSinLineas();
    void examenTerminaConSusResultados();
    void verExamenNoTocaLaPractica();

  private:
    QTemporaryDir dir;
    TForm1 *f = nullptr;
    TCierra *cierra = nullptr;
};

void TstTextos::decodificar_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("texto");
    QTest::newRow("utf-8") << QByteArray("ni\xC3\xB1o \xC3\xA1rbol") << QString("niño árbol");
    QTest::newRow("utf-8 con BOM") << QByteArray("\xEF\xBB\xBFni\xC3\xB1o") << QString("niño");
    QTest::newRow("BOM repetido") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBFni\xC3\xB1o")
                                  << QString("niño");
    QTest::newRow("windows-1252") << QByteArray("ni\xF1o \xE1rbol \x80") << QString("niño árbol €");
    QTest::newRow("ascii") << QByteArray("hola") << QString("hola");
}

void TstTextos::decodificar() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, texto);
    QCOMPARE(DecodificarArchivoTexto(bytes), texto);
}

void TstTextos::rutaExplicacion_data() {
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("exp");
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
    Escribir(ruta, "El ni\xF1o\r\n\r\n\tcome pan\r\n"); // Windows-1252, as made on Windows
    f->CargarArchivoTexto(ruta, false);
    QCOMPARE(f->LabelArchivo->text(), QString("dictado.txt"));
    QCOMPARE(f->LabelExplica->text(), QString("Está trabajando con el archivo: dictado.txt"));
    QCOMPARE(f->Estado.Lineas, (QStringList{"El niño", "come pan"}));
    QCOMPARE(f->Estado.NLeccion, 0);
    QVERIFY(!f->Estado.Examen);
    Escribir(dir.filePath("dictado.exp"), "Primera l\xC3\xADnea\nSegunda\n");
    f->CargarArchivoTexto(ruta, false);
    QCOMPARE(f->LabelExplica->text(), QString("Primera línea\r\nSegunda\r\n"));
    // The same text saved as UTF-8 loads the same lines.
    const QString utf8 = dir.filePath("dictado8");
    Escribir(utf8, "El ni\xC3\xB1o\n\n\tcome pan\n");
    f->CargarArchivoTexto(utf8, false);
    QCOMPARE(f->Estado.Lineas, (QStringList{"El niño", "come pan"}));
    QFile::remove(dir.filePath("dictado.exp"));
}

void TstTextos::examenDesdeArchivo() {
    const QString ruta = dir.filePath("prueba.txt");
    Escribir(ruta, "casa\nsol\n");
    f->CargarArchivoTexto(ruta, true);
    QCOMPARE(
        f->LabelExplica->text(),
        QString("Está realizando una prueba de examen con el archivo: prueba.txt\r\n"
                "Debe procurar que la nota final de los exámenes sea superior a 75 puntos.\r\n"
                "Durante la realización de los exámenes, no se producirán interrupciones de la "
                "escritura al cometer errores"));
    QVERIFY(f->Estado.Examen);
    QTest::keyClicks(f, "cx");
    QCOMPARE(f->Estado.PosEnLinea, 3); // the wrong key advanced
    QCOMPARE(f->LabelError->text(), QString());
}

void TstTextos::archivoIlegible_data() {
    QTest::addColumn<QString>("nombre");
    QTest::newRow("no existe") << "desaparecido.txt";
    QTest::newRow("carpeta") << "carpeta";
}

void TstTextos::archivoIlegible() {
    QFETCH(QString, nombre);
    QDir(dir.path()).mkpath("carpeta");
    const QString ruta = dir.filePath(nombre);
    f->CargarArchivoTexto(ruta, false);
    QTRY_COMPARE(cierra->vistos.size(), 1);
    QVERIFY(cierra->vistos[0].contains(ruta));
    QCOMPARE(f->Estado.PosEnLinea, 0);
    QCOMPARE(f->LabelACopiar->text(), QString());
}

void TstTextos::dialogoDeApertura() {
    QString titulo, carpeta;
    int filtro = 0;
    const QString ruta = dir.filePath("examen_propio.txt");
    Escribir(ruta, "uno dos\n");
    f->DialogoAbrir = [&](const QString &t, const QString &c, int fl) {
        titulo = t;
        carpeta = c;
        filtro = fl;
        return ruta;
    };
    f->mnuSuExamen->trigger();
    QCOMPARE(titulo, QString("Abrir archivo txt con su propio examen..."));
    QCOMPARE(carpeta, QCoreApplication::applicationDirPath());
    QCOMPARE(filtro, 2);
    QVERIFY(f->Estado.Examen);
    f->mnuSuTema->trigger();
    QCOMPARE(titulo, QString("Abrir archivo txt con su propia Lección..."));
    QVERIFY(!f->Estado.Examen);
    // Cancelling leaves the practice as it is.
    QTest::keyClick(f, 'u');
    f->DialogoAbrir = [](const QString &, const QString &, int) { return QString(); };
    f->mnuSuTema->trigger();
    QCOMPARE(f->Estado.NAciertos, 1);
}

void TstTextos::examenIncorporado() {
    f->RealizarExamen(2);
    QCOMPARE(f->LabelArchivo->text(), QString("Examen nº 3"));
    QVERIFY(f->Estado.Examen);
    QCOMPARE(f->Estado.NLeccion, 0);
    QCOMPARE(f->Estado.Lineas.size(), 81);
    QVERIFY(f->LabelExplica->text().startsWith("Está realizando el examen nº 3\r\n"));
    // The exams menu: the file command, a separator, then view and take items per exam.
    const QList<QAction *> items = f->mnuExamenes->actions();
    QCOMPARE(items.size(), 11);
    QCOMPARE(items[2]->text(), QString("Ver/Imprimir examen nº 1"));
    QCOMPARE(items[3]->text(), QString("Realizar examen nº 1"));
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[9]->data().toInt(), 2);
}

void TstTextos::archivoSinLineas() {
    const QString ruta = dir.filePath("vacio.txt");
    Escribir(ruta, " \r\n\t\r\n");
    f->CargarArchivoTexto(ruta, false);
    QTRY_COMPARE(cierra->vistos.size(), 1); // the results of a text that ended at once
    QCOMPARE(f->Estado.PosEnLinea, 0);
    QCOMPARE(f->LabelNLinea->text(), QString("Línea nº0 de 0"));
}

void TstTextos::examenTerminaConSusResultados() {
    const QString ruta = dir.filePath("corto.txt");
    Escribir(ruta, "ab\n");
    f->CargarArchivoTexto(ruta, true);
    QTest::keyClicks(f, "ax");
    QTRY_COMPARE(cierra->vistos.size(), 1);
    // The exam results show the line to copy and the typed line with the wrong key marked.
    QVERIFY2(cierra->vistos[0].contains("a<C:red>x<C:lime></>"), qPrintable(cierra->vistos[0]));
    QCOMPARE(f->Estado.PosEnLinea, 0);
}

void TstTextos::verExamenNoTocaLaPractica() {
    QTest::keyClick(f, f->Estado.LineaActual[0].toLatin1());
    const int aciertos = f->Estado.NAciertos;
    f->mnuExamenes->actions().at(5)->trigger(); // "Ver/Imprimir examen nº 2"
    QTRY_COMPARE(cierra->vistos.size(), 1);
    QCOMPARE(f->Estado.NAciertos, aciertos);
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 1"));
}

QTEST_MAIN(TstTextos)
#include "tst_textos.moc"
