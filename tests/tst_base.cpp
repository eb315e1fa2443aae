// The helpers below every subsystem: lines, blanks, extensions and the whole-file writer.
#include "base/escritura.h"
#include "base/texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace velotip;

namespace {

// Writes a file the plain way, as the old file a write replaces.
bool Crear(const QString &ruta, const QByteArray &bytes) {
    // Returns true only when the open works and every byte is written, so a short write fails the
    // test's setup QVERIFY instead of leaving a truncated old file for later comparisons.
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal only to
// an expected empty content.
QByteArray Leer(const QString &ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Table-driven tests: each slot with a _data partner runs once per row, and QFETCH reads that
// row's columns by name.
class TstBase : public QObject {
    Q_OBJECT
  private slots:
    void partirLineas_data();
    void partirLineas();
    void recortar_data();
    void recortar();
    void cambiarExtension_data();
    void cambiarExtension();
    void escribir_data();
    void escribir();
    void escribirNoPuede();
    void escribirEnCarpetaProtegida_data();
    void escribirEnCarpetaProtegida();
    void motivoFallo_data();
    void motivoFallo();
};

// Each row gives the text, its lines without their ends, and the end each line had, with "" for a
// last line that has none; "a\n\rb" gives three lines because LF followed by CR counts as two
// ends.
void TstBase::partirLineas_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QStringList>("fines");
    QTest::newRow("vacío") << QString() << QStringList() << QStringList();
    QTest::newRow("sin fin") << "ab" << QStringList{"ab"} << QStringList{""};
    QTest::newRow("CR LF al final no abre otra") << "a\r\n"
                                                 << QStringList{"a"} << QStringList{"\r\n"};
    QTest::newRow("los tres fines")
        << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"} << QStringList{"\r\n", "\r", "\n", ""};
    QTest::newRow("LF CR son dos fines")
        << "a\n\rb" << QStringList{"a", "", "b"} << QStringList{"\n", "\r", ""};
    QTest::newRow("líneas vacías") << "\r\n\r\n"
                                   << QStringList{"", ""} << QStringList{"\r\n", "\r\n"};
    QTest::newRow("CR solo al final") << "x\r" << QStringList{"x"} << QStringList{"\r"};
}

void TstBase::partirLineas() {
    QFETCH(QString, texto);
    QFETCH(QStringList, lineas);
    QFETCH(QStringList, fines);
    QCOMPARE(PartirLineas(texto), lineas);
    const QList<TLineaConFin> conFin = PartirLineasConFin(texto);
    QStringList textos, finesLeidos;
    QString unidas;
    for (const TLineaConFin &l : conFin) {
        textos << l.texto;
        finesLeidos << l.fin;
        unidas += l.texto + l.fin;
    }
    QCOMPARE(textos, lineas);
    QCOMPARE(finesLeidos, fines);
    // Worked example: "a\r\nb\rc\nd" rejoins as "a"+"\r\n"+"b"+"\r"+"c"+"\n"+"d", byte for byte
    // the input.
    QCOMPARE(unidas, texto); // nothing lost: the file can be written back as it was read
}

// The second column picks the predicate: false uses the default Recortar, which also drops \x01
// and \r at the edges; true uses EsEspacioOTab, which strips only spaces and tabs and keeps
// control characters.
void TstBase::recortar_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("soloEspacios");
    QTest::addColumn<QString>("recortado");
    QTest::newRow("blancos") << " \t\x01 ab c \r" << false << "ab c";
    QTest::newRow("todo blanco") << " \t " << false << "";
    QTest::newRow("vacío") << "" << false << "";
    QTest::newRow("INI: espacios y tabs") << "\t k = v  " << true << "k = v";
    QTest::newRow("INI: un control se queda") << "\x01 k \x02" << true << "\x01 k \x02";
}

void TstBase::recortar() {
    QFETCH(QString, texto);
    QFETCH(bool, soloEspacios);
    QFETCH(QString, recortado);
    // The result is a view into texto, so it is turned into a QString before texto goes out of
    // scope.
    const QStringView r = soloEspacios ? Recortar(texto, EsEspacioOTab) : Recortar(texto);
    QCOMPARE(r.toString(), recortado);
}

// Only the last path component's final extension is replaced: a dot in a folder is ignored,
// "notas.v2.txt" loses only ".txt", and a hidden name like ".perfil" is treated entirely as
// extension.
void TstBase::cambiarExtension_data() {
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("cambiada");
    QTest::newRow("con extensión") << "/home/ana/texto.txt"
                                   << "/home/ana/texto.exp";
    QTest::newRow("sin extensión") << "/home/ana/texto"
                                   << "/home/ana/texto.exp";
    QTest::newRow("punto en la carpeta") << "/home/a.b/texto"
                                         << "/home/a.b/texto.exp";
    QTest::newRow("dos puntos") << "notas.v2.txt"
                                << "notas.v2.exp";
    QTest::newRow("punto al final") << "texto."
                                    << "texto.exp";
    QTest::newRow("oculto") << "/tmp/.perfil"
                            << "/tmp/.exp";
}

void TstBase::cambiarExtension() {
    QFETCH(QString, ruta);
    QFETCH(QString, cambiada);
    QCOMPARE(CambiarExtension(ruta, QStringLiteral(".exp")), cambiada);
}

// Columns: whether an old file exists, whether it is read-only, the policy's
// sobrescribirSoloLectura flag, and whether the write is expected to land; only a read-only file
// without that flag is refused.
void TstBase::escribir_data() {
    QTest::addColumn<bool>("existia");
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<bool>("sobrescribir");
    QTest::addColumn<bool>("escrito");
    QTest::newRow("nuevo") << false << false << false << true;
    QTest::newRow("reemplaza") << true << false << false << true;
    QTest::newRow("solo lectura, rechazado") << true << true << false << false;
    QTest::newRow("solo lectura, sobrescrito") << true << true << true << true;
}

void TstBase::escribir() {
    QFETCH(bool, existia);
    QFETCH(bool, soloLectura);
    QFETCH(bool, sobrescribir);
    QFETCH(bool, escrito);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("a.txt"));
    // Read bits only, with no write bit for anyone, so setPermissions leaves the file read-only.
    const QFile::Permissions lectura = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    if (existia) {
        QVERIFY(Crear(ruta, "viejo"));
        if (soloLectura) QVERIFY(QFile::setPermissions(ruta, lectura));
    }
    // When the system still reports the file writable, the refusal row cannot be observed, so it
    // is skipped rather than failed.
    if (soloLectura && !sobrescribir && QFileInfo(ruta).isWritable())
        QSKIP("this user may write a read-only file (root)");

    TPoliticaEscritura politica;
    politica.sobrescribirSoloLectura = sobrescribir;
    // The bytes carry CR LF, and Leer compares them exactly, so the writer must not alter line
    // ends.
    const TResultadoEscritura r = EscribirArchivoEntero(ruta, "nuevo\r\n", politica);
    QCOMPARE(r.Bien(), escrito);
    QCOMPARE(Leer(ruta), escrito ? QByteArray("nuevo\r\n") : QByteArray("viejo"));
    if (!escrito) {
        QCOMPARE(r.fallo, FalloEscritura::Apertura);
        QVERIFY(!r.motivo.isEmpty());
    }
    // A read-only file stays read-only, replaced or not.
    if (soloLectura) QVERIFY(!(QFileInfo(ruta).permissions() & QFile::WriteOwner));
    // Nothing is left beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

// Three cases: a file blocking folder creation gives Carpeta, a missing folder without
// crearCarpeta gives Apertura, and with crearCarpeta the folder is made and the write succeeds.
void TstBase::escribirNoPuede() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file stands where a folder would have to be created.
    const QString archivo = dir.filePath(QStringLiteral("archivo"));
    // An empty file whose only job is to occupy the path that would have to become a folder.
    QVERIFY(Crear(archivo, {}));
    TPoliticaEscritura crear;
    crear.crearCarpeta = true;
    TResultadoEscritura r =
        EscribirArchivoEntero(archivo + QStringLiteral("/sub/a.txt"), "x", crear);
    QCOMPARE(r.fallo, FalloEscritura::Carpeta);

    // Without creating folders, a missing folder is an opening failure.
    r = EscribirArchivoEntero(dir.filePath(QStringLiteral("falta/a.txt")), "x");
    QCOMPARE(r.fallo, FalloEscritura::Apertura);
    QVERIFY(!r.motivo.isEmpty());
    // With them, the folders are made.
    r = EscribirArchivoEntero(dir.filePath(QStringLiteral("falta/a.txt")), "x", crear);
    QVERIFY(r.Bien());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("falta/a.txt"))));
}

// A writable file in a folder that takes no new files: refused, or written in place when the
// policy allows it.
void TstBase::escribirEnCarpetaProtegida_data() {
    QTest::addColumn<bool>("enSitio");
    QTest::newRow("rechazado") << false;
    QTest::newRow("en su sitio") << true;
}

void TstBase::escribirEnCarpetaProtegida() {
    QFETCH(bool, enSitio);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("a.txt"));
    QVERIFY(Crear(ruta, "viejo"));
    // The folder's permissions are saved first; the scope guard restores them on every exit, QSKIP
    // and failed checks included, so QTemporaryDir can still delete the folder.
    const QFile::Permissions carpeta = QFileInfo(dir.path()).permissions();
    // Owner may list and enter the folder but not add files; a.txt keeps its own write permission.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const auto restaurar = qScopeGuard([&] { QFile::setPermissions(dir.path(), carpeta); });
    if (QFileInfo(dir.path()).isWritable())
        QSKIP("this user may write into a read-only folder (root)");

    TPoliticaEscritura politica;
    // With enSitioSiHaceFalta false the write is refused as Apertura and the old bytes stay; true
    // lets the existing file be overwritten in place.
    politica.enSitioSiHaceFalta = enSitio;
    const TResultadoEscritura r = EscribirArchivoEntero(ruta, "nuevo", politica);
    QCOMPARE(r.Bien(), enSitio);
    if (!enSitio) QCOMPARE(r.fallo, FalloEscritura::Apertura);
    QCOMPARE(Leer(ruta), enSitio ? QByteArray("nuevo") : QByteArray("viejo"));
}

// The failure kind is stored as int and cast back in motivoFallo; Carpeta and Apertura share the
// "crear" message, Escritura gets "escribir", and Ninguno gives an empty string.
void TstBase::motivoFallo_data() {
    QTest::addColumn<int>("fallo");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("ninguno") << int(FalloEscritura::Ninguno) << QString();
    QTest::newRow("carpeta") << int(FalloEscritura::Carpeta)
                             << QStringLiteral("No se pudo crear el archivo (razón).");
    QTest::newRow("apertura") << int(FalloEscritura::Apertura)
                              << QStringLiteral("No se pudo crear el archivo (razón).");
    QTest::newRow("escritura") << int(FalloEscritura::Escritura)
                               << QStringLiteral("No se pudo escribir en el archivo (razón).");
}

void TstBase::motivoFallo() {
    QFETCH(int, fallo);
    QFETCH(QString, motivo);
    // The brace list fills the result's failure kind first and then its reason, which the message
    // wraps in parentheses followed by a full stop.
    QCOMPARE(MotivoFalloEscritura({FalloEscritura(fallo), QStringLiteral("razón")}), motivo);
}

// No widgets are created, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TstBase)
#include "tst_base.moc"
