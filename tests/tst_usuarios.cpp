// Users and progress: the progress file byte for byte, the users dialog, and saving, opening
// and closing through the real main window.
#include "apoyo/ventanas_prueba.h"
#include "app/form1.h"
#include "history/base_historial.h"
#include "ui/fuentes.h"
#include "ui/mensajes.h"
#include "users/archivo_progreso.h"
#include "users/avance_usuario.h"
#include "users/usuarios.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace velotip;
using velotip::prueba::TRespondedor;

namespace {

// Reads the whole file, or returns an empty array when it cannot be opened, so a missing file and
// an empty one read the same here.
QByteArray Leer(const QString &ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates any earlier content. A failed QVERIFY inside this void helper
// records the failure but only returns from the helper, so the calling test keeps running.
void Escribir(const QString &ruta, const QByteArray &bytes) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The reference user. Every value is distinct, so a key written under the wrong name shows up in a
// byte comparison. The values match SeccionAna key by key.
TDatosUsuario Ana() {
    TDatosUsuario d;
    d.Nombre = "Ana";
    d.NLeccion = 4;
    d.NAciertos = 120;
    d.NErrores = 9;
    d.NSegundos = 95;
    d.NLinea = 6;
    d.PosEnLinea = 14;
    d.NCurso = 3;
    return d;
}

// The exact bytes expected for a fresh section. It uses CRLF line ends, no blanks around '=', and
// the fixed key order NLeccion, NAciertos, NErrores, NSegundos, NLinea, PosEnLinea, NCurso.
// Several tests compare a whole file against it.
const QByteArray SeccionAna =
    "[Ana]\r\nNLeccion=4\r\nNAciertos=120\r\nNErrores=9\r\nNSegundos=95\r\n"
    "NLinea=6\r\nPosEnLinea=14\r\nNCurso=3\r\n";

// Types a name into the users dialog and presses Enter.
std::function<void(QWidget *)> EscribirNombre(const QString &nombre) {
    // In save mode the combo box is editable, so the name goes into its line edit and Enter is
    // sent there. In open mode the name is ignored and Enter goes to the combo itself, accepting
    // whatever entry is selected.
    return [nombre](QWidget *w) {
        auto *cb = w->findChild<QComboBox *>();
        QVERIFY(cb);
        if (cb->isEditable()) cb->lineEdit()->setText(nombre);
        QTest::keyClick(cb->isEditable() ? static_cast<QWidget *>(cb->lineEdit()) : cb,
                        Qt::Key_Return);
    };
}

// Presses one key on whatever widget is handed over. Return and Escape are the keys the tests
// below use to answer a window.
std::function<void(QWidget *)> Tecla(Qt::Key tecla) {
    return [tecla](QWidget *w) { QTest::keyClick(w, tecla); };
}

} // namespace

// Each slot with a _data twin runs once per row of that table. All slots share the member folder
// `dir`, so tests pick their own file name or remove it first.
class TstUsuarios : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { AplicarSustitucionesFuentes(); }

    // The file.
    void seccionDeEjemplo();
    void actualizaEnSuSitio();
    void clavesQueFaltan();
    void leerSinArchivo();
    void valores_data();
    void valores();
    void nombresHostiles_data();
    void nombresHostiles();
    void archivoHostil();
    void avanceValido_data();
    void avanceValido();
    void escrituraFallidaDejaElArchivo();
    void discoLlenoDejaElArchivo();
    void carpetaPortatil_data();
    void carpetaPortatil();
    void temporalesHuerfanos_data();
    void temporalesHuerfanos();
    void temporalesHuerfanosAlArrancar();

    // The dialog.
    void dialogoComprueba_data();
    void dialogoComprueba();
    void dialogoTeclasYSubrayado();
    void botonesParaUnLector_data();
    void botonesParaUnLector();

    // Through the main window.
    void guardarPreguntaSoloLaPrimeraVez();
    void practicaSinUsuarioPasaAlUsuario();
    void guardarComoRechazaNombresRepetidos();
    void abrirRestauraElSitio();
    void abrirDatosInvalidos();
    void terminarLeccionConUsuarioAvanzaYGuarda();
    void cerrarConTrabajoSinGuardar();
    void guardarFallidoNoDaPorGuardado();

  private:
    // One temporary folder serves the whole run. Files left by one test are still there for later
    // ones, which is why several tests call QFile::remove before starting.
    QTemporaryDir dir;
    // Most tests pass a file name of their own. The default name is the one the orphan-temporary
    // checks look for.
    QString Ruta(const QString &nombre = "UsuariosVelotip.ini") const {
        return dir.filePath(nombre);
    }
    // Returns a heap window that the caller wraps in a unique_ptr.
    TForm1 *NuevaVentana(const QString &ruta);
};

// The rows sit on the edges of the valid range: packs 0 to 3 and lessons 1 to 20. Lesson 0 marks a
// user's own text, which has no saved course position.
void TstUsuarios::avanceValido_data() {
    QTest::addColumn<int>("pack");
    QTest::addColumn<int>("leccion");
    QTest::addColumn<bool>("valido");
    QTest::newRow("primera de todas") << 0 << 1 << true;
    QTest::newRow("última del último pack") << 3 << 20 << true;
    QTest::newRow("pack negativo") << -1 << 5 << false;
    QTest::newRow("pack que no existe") << 4 << 5 << false;
    QTest::newRow("lección 0 (texto propio)") << 1 << 0 << false;
    QTest::newRow("lección tras el pack") << 2 << 21 << false;
}

// Only NCurso and NLeccion are changed. The other fields stay at Ana's valid values, so the
// verdict depends on those two alone.
void TstUsuarios::avanceValido() {
    QFETCH(int, pack);
    QFETCH(int, leccion);
    QFETCH(bool, valido);
    TDatosUsuario d = Ana();
    d.NCurso = pack;
    d.NLeccion = leccion;
    QCOMPARE(AvanceValido(d), valido);
}

// Round trip. A write to a file that does not exist yet must produce exactly SeccionAna, and
// reading it back must return the same numbers.
void TstUsuarios::seccionDeEjemplo() {
    const QString ruta = Ruta("ejemplo.ini");
    QString error;
    QVERIFY(TArchivoProgreso(ruta).Escribir(Ana(), &error));
    QCOMPARE(Leer(ruta), SeccionAna);
    const TDatosUsuario d = TArchivoProgreso(ruta).Leer("Ana");
    QCOMPARE(d.NLeccion, 4);
    QCOMPARE(d.PosEnLinea, 14);
    QCOMPARE(d.NCurso, 3);
}

void TstUsuarios::actualizaEnSuSitio() {
    const QString ruta = Ruta("mezcla.ini");
    // Comments, blank lines, unknown keys, another section, bytes of every kind and no final
    // line end: all of it must survive byte for byte.
    const QByteArray antes = "; progreso\r\n\r\n[Luis]\r\nNLeccion=2\r\nColor=azul\r\n"
                             "[ana]\r\nnleccion = 1\r\nExtra=\x81\xF1\r\nNCURSO=0\nNLinea=1\r\n\r\n"
                             "[Otro]\r\nNAciertos=5";
    // The file is written raw, including bytes that are not valid UTF-8, so nothing is normalised
    // on the way in.
    Escribir(ruta, antes);
    QString error;
    TDatosUsuario d = Ana();
    // QVERIFY2 prints the error text from Escribir if the write fails.
    QVERIFY2(TArchivoProgreso(ruta).Escribir(d, &error), qPrintable(error));
    // The section "[ana]" is found without regard to case. Existing key lines keep their own
    // spelling and blanks before '=', and only the value after '=' is replaced: "nleccion = 1"
    // becomes "nleccion =4". The bare LF after NCURSO stays. The four missing keys are added in
    // fixed order right after the last key line, before the blank line.
    const QByteArray despues =
        "; progreso\r\n\r\n[Luis]\r\nNLeccion=2\r\nColor=azul\r\n"
        "[ana]\r\nnleccion =4\r\nExtra=\x81\xF1\r\nNCURSO=3\nNLinea=6\r\n"
        "NAciertos=120\r\nNErrores=9\r\nNSegundos=95\r\nPosEnLinea=14\r\n\r\n"
        "[Otro]\r\nNAciertos=5";
    QCOMPARE(Leer(ruta), despues);
    // Section names come back in file order, with the case they have in the file.
    QCOMPARE(TArchivoProgreso(ruta).Secciones(), (QStringList{"Luis", "ana", "Otro"}));
    // A new section goes at the end, after a line end.
    d.Nombre = "Ñandú";
    QVERIFY(TArchivoProgreso(ruta).Escribir(d, &error));
    QVERIFY(Leer(ruta).startsWith(despues + "\r\n[\xD1"
                                            "and\xFA]\r\nNLeccion=4\r\n"));
    // Lookups ignore case for non-ASCII letters too: "ñANDÚ" finds the section written as "Ñandú".
    QCOMPARE(TArchivoProgreso(ruta).Leer("ñANDÚ").NAciertos, 120);
    // The untouched Luis section still reads after two rewrites.
    QCOMPARE(TArchivoProgreso(ruta).Leer("LUIS").NLeccion, 2);
}

// The section holds only NLeccion, followed by a comment and another section. The six missing keys
// must go straight after NLeccion=1, not after the comment or into [B].
void TstUsuarios::clavesQueFaltan() {
    const QString ruta = Ruta("faltan.ini");
    Escribir(ruta, "[Ana]\r\nNLeccion=1\r\n; nota\r\n[B]\r\n");
    QString error;
    QVERIFY(TArchivoProgreso(ruta).Escribir(Ana(), &error));
    QCOMPARE(Leer(ruta), QByteArray("[Ana]\r\nNLeccion=4\r\nNAciertos=120\r\nNErrores=9\r\n"
                                    "NSegundos=95\r\nNLinea=6\r\nPosEnLinea=14\r\nNCurso=3\r\n"
                                    "; nota\r\n[B]\r\n"));
}

// With no file there are no sections. Leer still returns a record carrying the requested name.
void TstUsuarios::leerSinArchivo() {
    TArchivoProgreso archivo(Ruta("no_existe.ini"));
    QVERIFY(archivo.Secciones().isEmpty());
    const TDatosUsuario d = archivo.Leer("Ana");
    QCOMPARE(d.Nombre, QString("Ana"));
    // The four counters must add up to 0 when nothing was read.
    QCOMPARE(d.NLeccion + d.NAciertos + d.NLinea + d.NCurso, 0);
}

// A folder qualifies as portable only if it is writable and is neither /usr nor inside it. The
// check is made after ".." is resolved, and a trailing slash is dropped from the result. An empty
// folder gives an empty result.
void TstUsuarios::carpetaPortatil_data() {
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<bool>("escribible");
    QTest::addColumn<QString>("portatil");
    QTest::newRow("copia en una carpeta propia")
        << "/home/ana/velotip" << true << "/home/ana/velotip";
    QTest::newRow("en un lápiz USB")
        << "/media/ana/USB/velotip/" << true << "/media/ana/USB/velotip";
    QTest::newRow("carpeta de solo lectura") << "/home/ana/velotip" << false << "";
    QTest::newRow("instalado, ejecutado por root") << "/usr/bin" << true << "";
    QTest::newRow("instalado en /usr/local") << "/usr/local/bin" << true << "";
    QTest::newRow("disfrazado con ..") << "/home/../usr/games" << true << "";
    // "/usr2" only shares letters with "/usr". The system prefix is compared by whole path
    // component, so this folder qualifies.
    QTest::newRow("parecido pero no del sistema") << "/usr2/velotip" << true << "/usr2/velotip";
    QTest::newRow("sin carpeta") << "" << true << "";
}

// An empty result means "not portable".
void TstUsuarios::carpetaPortatil() {
    QFETCH(QString, carpeta);
    QFETCH(bool, escribible);
    QFETCH(QString, portatil);
    QCOMPARE(TArchivoProgreso::CarpetaPortatil(carpeta, escribible), portatil);
}

// Only regular files named exactly "<progress file name>." plus six ASCII letters, in either case,
// are removed, and only once they are old. Each row changes one of these conditions.
void TstUsuarios::temporalesHuerfanos_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("tipo"); // archivo, carpeta or enlace
    // Two hours counts as old. Five seconds is treated as a save still in progress.
    QTest::addColumn<bool>("viejo");   // looked at two hours after it was written, else at once
    QTest::addColumn<bool>("seBorra");
    QTest::newRow("huérfano") << "UsuariosVelotip.ini.CynvLx"
                              << "archivo" << true << true;
    QTest::newRow("huérfano en minúsculas") << "UsuariosVelotip.ini.abcdef"
                                            << "archivo" << true << true;
    QTest::newRow("reciente: otra copia guardando") << "UsuariosVelotip.ini.Fresco"
                                                    << "archivo" << false << false;
    QTest::newRow("copia de seguridad") << "UsuariosVelotip.ini.bak"
                                        << "archivo" << true << false;
    QTest::newRow("cinco letras") << "UsuariosVelotip.ini.abcde"
                                  << "archivo" << true << false;
    QTest::newRow("siete letras") << "UsuariosVelotip.ini.abcdefg"
                                  << "archivo" << true << false;
    QTest::newRow("con cifras") << "UsuariosVelotip.ini.abc123"
                                << "archivo" << true << false;
    QTest::newRow("letra no ASCII") << "UsuariosVelotip.ini.ñbcdef"
                                    << "archivo" << true << false;
    QTest::newRow("otra mayúscula") << "usuariosvelotip.ini.abcdef"
                                    << "archivo" << true << false;
    QTest::newRow("otro nombre") << "xUsuariosVelotip.ini.abcdef"
                                 << "archivo" << true << false;
    QTest::newRow("sin punto") << "UsuariosVelotip.iniabcdef"
                               << "archivo" << true << false;
    QTest::newRow("otro archivo") << "Otro.ini.abcdef"
                                  << "archivo" << true << false;
    QTest::newRow("carpeta") << "UsuariosVelotip.ini.Carpet"
                             << "carpeta" << true << false;
    QTest::newRow("enlace") << "UsuariosVelotip.ini.Enlace"
                            << "enlace" << true << false;
}

// A save killed between writing and renaming leaves its temporary copy beside the progress
// file; only such copies go, and the progress file itself is left as it is.
void TstUsuarios::temporalesHuerfanos() {
    QFETCH(QString, nombre);
    QFETCH(QString, tipo);
    QFETCH(bool, viejo);
    QFETCH(bool, seBorra);
    // A folder of its own, so the scan sees only the files this row creates.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("UsuariosVelotip.ini"));
    const QByteArray progreso("[Ana]\r\nNLeccion=3\r\n");
    Escribir(ruta, progreso);
    const QString otro = dir.filePath(nombre);
    // The link row points at this file. It must survive whether or not the link itself is touched.
    const QString destino = dir.filePath(QStringLiteral("destino.txt"));
    Escribir(destino, "no es nuestro");
    // The same six-letter suffix is made a folder or a symbolic link to check that only regular
    // files are deleted.
    if (tipo == "carpeta")
        QVERIFY(QDir().mkdir(otro));
    else if (tipo == "enlace")
        QVERIFY(QFile::link(destino, otro));
    else
        Escribir(otro, "[Ana]\r\nNLec");
    // Everything was written just now: two hours later it is old, five seconds later it is not.
    const QDateTime ahora = QDateTime::currentDateTimeUtc().addSecs(viejo ? 7200 : 5);
    // The return value is the number of files deleted, so each row expects 1 or 0.
    QCOMPARE(TArchivoProgreso::BorrarTemporalesHuerfanos(ruta, ahora), seBorra ? 1 : 0);
    QCOMPARE(QFileInfo::exists(otro), !seBorra);
    // The progress file shares the name prefix, but it must keep every byte.
    QCOMPARE(Leer(ruta), progreso);
    QCOMPARE(Leer(destino), QByteArray("no es nuestro"));
}

// The program cleans up when it starts, where it decides where the progress file lives.
void TstUsuarios::temporalesHuerfanosAlArrancar() {
    // This test uses the real default path, not the test folder, because the main window cleans up
    // where it keeps the progress file.
    const QString ruta = TArchivoProgreso::RutaPorDefecto();
    QVERIFY(QDir().mkpath(QFileInfo(ruta).absolutePath()));
    // ".Muerto" is six ASCII letters, so it matches the orphan pattern.
    const QString huerfano = ruta + QStringLiteral(".Muerto");
    Escribir(huerfano, "[Ana]");
    {
        // The modification time is set two hours back so the file counts as old. The block closes
        // the file before the window scans the folder.
        QFile f(huerfano);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-7200),
                              QFileDevice::FileModificationTime));
    }
    { TForm1 principal; }
    // Building and destroying a main window is enough to run the startup cleanup.
    const bool quedo = QFile::exists(huerfano);
    // The file is removed before the check, so a failure does not leave a stray file in the user's
    // real folder.
    QFile::remove(huerfano);
    QVERIFY(!quedo);
}

// Blanks around the number are trimmed. An optional 0x or 0X prefix reads hex as 32 bits, so
// 0xFFFFFFFF becomes -1. Anything that is not a whole number within int range reads as 0.
void TstUsuarios::valores_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("numero");
    QTest::newRow("decimal") << "42" << 42;
    QTest::newRow("con blancos") << " 7 " << 7;
    QTest::newRow("negativo") << "-5" << -5;
    QTest::newRow("hexadecimal") << "0x1F" << 31;
    QTest::newRow("hex mayúscula") << "0X1f" << 31;
    QTest::newRow("hex todo unos") << "0xFFFFFFFF" << -1;
    QTest::newRow("solo 0x") << "0x" << 0;
    QTest::newRow("texto") << "abc" << 0;
    QTest::newRow("número y texto") << "12abc" << 0;
    QTest::newRow("vacío") << "" << 0;
    // Eleven digits exceed int, so the value reads as 0 rather than being truncated.
    QTest::newRow("fuera de rango") << "99999999999" << 0;
}

void TstUsuarios::valores() {
    QFETCH(QString, valor);
    QFETCH(int, numero);
    // The string is parsed directly first, then through a file.
    QCOMPARE(LeerEnteroIni(valor), numero);
    // The same through a file.
    const QString ruta = Ruta("valores.ini");
    // The section is written "[V]" and read as "v", so the lookup is also case-insensitive here.
    Escribir(ruta, "[V]\r\nNErrores=" + valor.toLatin1() + "\r\n");
    QCOMPARE(TArchivoProgreso(ruta).Leer("v").NErrores, numero);
}

// The rows include brackets, line breaks, a leading ';', non-Latin letters and a NUL. Several of
// them could start a new section, key or comment if written raw.
void TstUsuarios::nombresHostiles_data() {
    QTest::addColumn<QString>("nombre");
    QTest::newRow("corchete") << "a]b";
    QTest::newRow("salto de línea") << "x\r\n[y]\r\nNLeccion=9";
    QTest::newRow("LF") << "x\nNCurso=1";
    QTest::newRow("empieza por corchete") << "[abc";
    QTest::newRow("comentario") << ";abc";
    QTest::newRow("cirílico") << "Жанна";
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b";
}

// Each name is refused three ways: ProblemaNombreUsuario reports a problem, Escribir fails with
// the path in its message, and the file keeps its exact bytes.
void TstUsuarios::nombresHostiles() {
    QFETCH(QString, nombre);
    QVERIFY(!ProblemaNombreUsuario(nombre).isEmpty());
    const QString ruta = Ruta("hostil.ini");
    Escribir(ruta, SeccionAna);
    TDatosUsuario d = Ana();
    d.Nombre = nombre;
    QString error;
    QVERIFY(!TArchivoProgreso(ruta).Escribir(d, &error));
    QVERIFY(error.contains(ruta));
    QCOMPARE(Leer(ruta), SeccionAna);
    // The dialog refuses it before anything is written.
    TFUsuarios dialogo;
    dialogo.Archivo = TArchivoProgreso(ruta);
    dialogo.Modo = modoGuardar;
    dialogo.show();
    // A non-empty Rechazo means the dialog would not accept this name.
    dialogo.CBUsuarios->setEditText(nombre);
    QVERIFY(!dialogo.Rechazo().isEmpty());
}

void TstUsuarios::archivoHostil() {
    // Garbage bytes, a line of 1 MB, the same user twice and a name of 10,000 characters,
    // as a file edited by hand or by another program might hold.
    const QString ruta = Ruta("hostil_archivo.ini");
    const QByteArray largo(10000, 'n');
    // The literal contains a NUL, so the length comes from sizeof minus the terminator rather than
    // from a C-string length.
    static const char bytesBasura[] = "\x01\xFF\0\x9D garbage ]]] == [\r\r\n\x7F\r\n";
    const QByteArray basura(bytesBasura, sizeof bytesBasura - 1);
    // A 1 MiB comment line inside Ana's section must be kept and passed over without harm.
    const QByteArray comentario = "; " + QByteArray(1 << 20, 'x') + "\r\n";
    // The file holds garbage before any header, an overlong number, a line with no '=', "[ANA]"
    // repeating Ana's section in another case, and a 10,000-character section name.
    const QByteArray antes = basura + "[Ana]\r\nNLeccion=4\r\n" + comentario +
                             "NAciertos=" + QByteArray(100000, '9') + "\r\nsin igual\r\n" +
                             "[ANA]\r\nNLeccion=9\r\n[" + largo + "]\r\nNCurso=2\r\n";
    Escribir(ruta, antes);
    TArchivoProgreso archivo(ruta);
    // The garbage creates no section, and the case-insensitive duplicate "[ANA]" is not listed
    // again. Two names remain.
    QCOMPARE(archivo.Secciones(), (QStringList{"Ana", QString::fromLatin1(largo)}));
    TDatosUsuario d = archivo.Leer("ana");
    QCOMPARE(d.NLeccion, 4);  // the first of the two sections
    QCOMPARE(d.NAciertos, 0); // a number out of range
    QCOMPARE(archivo.Leer(QString::fromLatin1(largo)).NCurso, 2);
    // Writing Ana changes her first section only; every other byte stays.
    QString error;
    d = Ana();
    d.Nombre = "ANA";
    QVERIFY2(archivo.Escribir(d, &error), qPrintable(error));
    // Only the overlong NAciertos line changes. NLeccion already holds 4, and the five missing
    // keys go right after NAciertos, before "sin igual". A line without '=' therefore does not
    // count as a key line. The later "[ANA]" section keeps NLeccion=9.
    QByteArray despues = antes;
    despues.replace("NAciertos=" + QByteArray(100000, '9') + "\r\n",
                    "NAciertos=120\r\nNErrores=9\r\nNSegundos=95\r\nNLinea=6\r\nPosEnLinea=14\r\n"
                    "NCurso=3\r\n");
    QCOMPARE(Leer(ruta), despues);
    QCOMPARE(archivo.Leer("Ana").NAciertos, 120);
    // A user of 10,000 characters can be written back without harm to the others.
    d.Nombre = QString::fromLatin1(largo);
    QVERIFY2(archivo.Escribir(d, &error), qPrintable(error));
    QCOMPARE(archivo.Leer(d.Nombre).NErrores, 9);
    QCOMPARE(archivo.Leer("Ana").NAciertos, 120);
    QCOMPARE(archivo.Secciones().size(), 2);
    // The garbage and Ana's header at the start must survive the second write as well.
    QVERIFY(Leer(ruta).startsWith(basura + "[Ana]\r\n"));
}

void TstUsuarios::escrituraFallidaDejaElArchivo() {
    // The file is in a folder that cannot be created (a file stands in its way).
    const QString estorbo = Ruta("estorbo");
    Escribir(estorbo, "x");
    QString error;
    // The parent path is a regular file, so Escribir cannot write there and must fail with the
    // full path in its message.
    QVERIFY(!TArchivoProgreso(estorbo + "/UsuariosVelotip.ini").Escribir(Ana(), &error));
    QVERIFY(error.contains(estorbo + "/UsuariosVelotip.ini"));
    // The file is a folder: it cannot be read, so it is not replaced.
    const QString carpeta = Ruta("carpeta.ini");
    // A folder where the file should be cannot be read as progress, so Escribir must refuse it
    // rather than replace it.
    QVERIFY(QDir().mkpath(carpeta));
    QVERIFY(!TArchivoProgreso(carpeta).Escribir(Ana(), &error));
    QVERIFY(QFileInfo(carpeta).isDir());
}

// With a 64-byte file-size limit, the write fails partway through. SIGXFSZ is ignored so that
// going over the limit makes the write return an error instead of killing the test.
void TstUsuarios::discoLlenoDejaElArchivo() {
    // A disk that fills up in the middle of a save: the file-size limit makes the write fail.
    const QString ruta = Ruta("lleno.ini");
    QByteArray grande = SeccionAna;
    // Twenty extra sections make the file far larger than 64 bytes, so rewriting it must hit the
    // limit.
    for (int i = 0; i < 20; ++i)
        grande += "[Usuario" + QByteArray::number(i) + "]\r\nNLeccion=1\r\n";
    Escribir(ruta, grande);
    struct rlimit antes;
    getrlimit(RLIMIT_FSIZE, &antes);
    auto senal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    limite.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &limite);
    TDatosUsuario d = Ana();
    d.NAciertos = 7;
    QString error;
    const bool escrito = TArchivoProgreso(ruta).Escribir(d, &error);
    // The limit and signal handler are restored before any check. A failing QVERIFY returns from
    // the test, and the rest of the run would otherwise stay limited.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
    QVERIFY(!escrito);
    // The old bytes are intact after the failed save, so the rewrite does not touch the progress
    // file until it has been fully written.
    QCOMPARE(Leer(ruta), grande);
    QVERIFY(error.contains(ruta));
}

// Each row sets the mode, the saved sections, the typed name, and the refusal expected. An empty
// refusal means the dialog accepts.
void TstUsuarios::dialogoComprueba_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("guardados");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("rechazo");
    QTest::newRow("abrir sin usuarios") << int(modoAbrir) << ""
                                        << ""
                                        << "No hay ningún usuario guardado";
    QTest::newRow("abrir con usuarios") << int(modoAbrir) << "[Ana]\r\n[Luis]\r\n"
                                        << ""
                                        << "";
    // Blanks alone count as no name.
    QTest::newRow("nombre en blanco") << int(modoGuardar) << ""
                                      << "   "
                                      << "Asigne un nombre o pulse Cancelar";
    QTest::newRow("ya existe") << int(modoGuardar) << "[Ana]\r\n"
                               << "ana"
                               << "Nombre de usuario que ya existe";
    QTest::newRow("Ñ mayúscula y minúscula son el mismo") << int(modoGuardar) << "[Ñu]\r\n"
                                                          << "ñu"
                                                          << "Nombre de usuario que ya existe";
    // A leading blank makes a distinct name that is not compared trimmed, so " Ana" is accepted
    // next to "Ana".
    QTest::newRow("blanco delante pasa") << int(modoGuardar) << "[Ana]\r\n"
                                         << " Ana"
                                         << "";
    QTest::newRow("nuevo") << int(modoGuardar) << "[Ana]\r\n"
                           << "Luis"
                           << "";
    // Fifty characters is the most allowed. The ñ rows check the limit counts characters, not
    // encoded bytes.
    QTest::newRow("nombre de 50 caracteres") << int(modoGuardar) << "" << QString(50, u'ñ') << "";
    QTest::newRow("nombre de 10.000 caracteres")
        << int(modoGuardar) << "" << QString(10000, u'a')
        << "El nombre no puede tener más de 50 caracteres.";
}

void TstUsuarios::dialogoComprueba() {
    QFETCH(int, modo);
    QFETCH(QString, guardados);
    QFETCH(QString, nombre);
    QFETCH(QString, rechazo);
    const QString ruta = Ruta("dialogo.ini");
    QFile::remove(ruta);
    if (!guardados.isEmpty()) Escribir(ruta, guardados.toLatin1()); // the file is Windows-1252
    TFUsuarios dialogo;
    dialogo.Archivo = TArchivoProgreso(ruta);
    dialogo.Modo = TModoUsuarios(modo);
    dialogo.show();
    if (modo == modoGuardar) {
        QVERIFY(dialogo.CBUsuarios->isEditable());
        QCOMPARE(dialogo.CBUsuarios->count(), 0); // saved names are never shown while saving
        QCOMPARE(dialogo.Label1->text(), QString("Escriba el nombre de usuario para guardar:"));
        dialogo.CBUsuarios->setEditText(nombre);
    } else {
        QVERIFY(!dialogo.CBUsuarios->isEditable());
        QCOMPARE(dialogo.Label1->text(), QString("Seleccione un nombre de usuario de la lista:"));
        if (!guardados.isEmpty())
            QCOMPARE(dialogo.Nombre(), QString("Ana")); // the first name is chosen
    }
    // This is checked in both modes. In open mode with saved users it is empty because the first
    // name is already selected.
    QCOMPARE(dialogo.Rechazo(), rechazo);
}

void TstUsuarios::dialogoTeclasYSubrayado() {
    const QString ruta = Ruta("teclas.ini");
    Escribir(ruta, "[Ana]\r\n");
    TRespondedor r;
    // This test matches only the users dialog. With it, vistos at the end holds just the refusal
    // message, not the dialog itself.
    r.ignorar = [](QWidget *w) { return qobject_cast<TFUsuarios *>(w) != nullptr; };
    for (int modo : {int(modoGuardar), int(modoAbrir)}) {
        TFUsuarios dialogo;
        dialogo.Archivo = TArchivoProgreso(ruta);
        dialogo.Modo = TModoUsuarios(modo);
        // exec() blocks, so the key is sent from a timer running inside the dialog's own event
        // loop. The timer is parented to the dialog, so it cannot outlive it.
        QTimer::singleShot(50, &dialogo,
                           [&] { QTest::keyClick(dialogo.CBUsuarios, Qt::Key_Escape); });
        // Escape rejects in both modes, whether the combo box is editable or not.
        QCOMPARE(dialogo.exec(), int(QDialog::Rejected));
    }
    // Enter accepts a good name; a refused one shows the message and the dialog stays.
    TFUsuarios dialogo;
    dialogo.Archivo = TArchivoProgreso(ruta);
    dialogo.Modo = modoGuardar;
    // "ana" matches the saved "[Ana]", so the first Enter brings up the refusal. The nested 150 ms
    // timer runs after that message is answered and then sends an accepted name.
    QTimer::singleShot(50, &dialogo, [&] {
        dialogo.CBUsuarios->lineEdit()->setText("ana");
        QTest::keyClick(dialogo.CBUsuarios->lineEdit(), Qt::Key_Return);
        QTimer::singleShot(150, &dialogo, [&] {
            QVERIFY(dialogo.isVisible());
            dialogo.CBUsuarios->lineEdit()->setText("Bea");
            QTest::keyClick(dialogo.CBUsuarios->lineEdit(), Qt::Key_Return);
        });
    });
    QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    QCOMPARE(dialogo.Nombre(), QString("Bea"));
    QCOMPARE(r.vistos.size(), 1);
    QVERIFY(r.vistos[0].contains("Nombre de usuario que ya existe"));
    // Hover: underlined while the pointer is strictly inside.
    // The moves go straight to the label: on a real X server a moved pointer reaches the window
    // only some time later.
    dialogo.show();
    // Position (5, 5) is inside the label. (0, 5) lies on its left edge, which counts as outside,
    // so the underline goes away.
    QMouseEvent dentro(QEvent::MouseMove, QPointF(5, 5),
                       dialogo.LabelAceptar->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(dialogo.LabelAceptar, &dentro);
    QVERIFY(dialogo.LabelAceptar->font().underline());
    QMouseEvent fuera(QEvent::MouseMove, QPointF(0, 5),
                      dialogo.LabelAceptar->mapToGlobal(QPointF(0, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(dialogo.LabelAceptar, &fuera);
    QVERIFY(!dialogo.LabelAceptar->font().underline());
}

void TstUsuarios::botonesParaUnLector_data() {
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("resultado");
    QTest::newRow("Aceptar") << "Aceptar" << int(QDialog::Accepted);
    QTest::newRow("Cancelar") << "Cancelar" << int(QDialog::Rejected);
}

// A screen reader reads the pictures of the dialog as buttons, by name, and presses them.
void TstUsuarios::botonesParaUnLector() {
    QFETCH(QString, boton);
    QFETCH(int, resultado);
    const QString ruta = Ruta("lector.ini");
    QFile::remove(ruta);
    TFUsuarios dialogo;
    dialogo.Archivo = TArchivoProgreso(ruta);
    dialogo.Modo = modoGuardar;
    // The two images stand in for Aceptar and Cancelar. Each must expose the Button role, its
    // name, and exactly one action, press.
    QAccessibleInterface *imagen = QAccessible::queryAccessibleInterface(
        boton == u"Aceptar" ? dialogo.ImgAceptar : dialogo.ImgCancelar);
    QVERIFY(imagen && imagen->actionInterface());
    QCOMPARE(imagen->role(), QAccessible::Button);
    QCOMPARE(imagen->text(QAccessible::Name), boton);
    QCOMPARE(imagen->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    QTimer::singleShot(50, &dialogo, [&] {
        // A valid name is typed first so that pressing Aceptar has something to accept.
        dialogo.CBUsuarios->setEditText(QStringLiteral("Luis"));
        imagen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    // -1 matches neither expected result, so if the press does nothing the comparison fails
    // instead of the test hanging.
    QTimer::singleShot(5000, &dialogo, [&] { dialogo.done(-1); }); // the press did nothing
    QCOMPARE(dialogo.exec(), resultado);
}

// Animated exit is turned off. The progress file is set before show(), so the window never touches
// the default path.
TForm1 *TstUsuarios::NuevaVentana(const QString &ruta) {
    auto *f = new TForm1;
    f->SalidaAnimada = false;
    f->Ordenes.ArchivoProgreso = TArchivoProgreso(ruta);
    f->show();
    return f;
}

// The first save asks for a name in the users dialog, then confirms it. Later saves under the same
// user only confirm.
void TstUsuarios::guardarPreguntaSoloLaPrimeraVez() {
    const QString ruta = Ruta("primera.ini");
    QFile::remove(ruta);
    TRespondedor r;
    std::unique_ptr<TForm1> f(NuevaVentana(ruta));
    // The short wait lets the new window settle. Whatever the responder recorded meanwhile is then
    // cleared.
    QTest::qWait(50);
    r.vistos.clear();
    // The entries line up with the windows expected in order: the users dialog, then the
    // confirmation.
    r.acciones = {EscribirNombre("Marta"), {}};
    f->mnuGuardarUsuario->trigger();
    QCOMPARE(r.vistos.size(), 2);
    QVERIFY(r.vistos[0].startsWith("velotip::TFUsuarios"));
    QVERIFY(r.vistos[1].contains("Se han guardado los datos de: Marta"));
    QCOMPARE(f->LabelUsuario->text(), QString("Usuario: Marta"));
    QVERIFY(f->Estado.Guardado);
    // A new window starts at lesson 1, and that is what gets saved.
    QCOMPARE(TArchivoProgreso(ruta).Leer("Marta").NLeccion, 1);
    // Second time: no name is asked.
    r.vistos.clear();
    // Two characters of the current line are typed so there is new work to save. Any ñ among them
    // is typed as a.
    QTest::keyClicks(f.get(), f->Estado.LineaActual.left(2).replace(u'ñ', u'a'));
    f->mnuGuardarUsuario->trigger();
    QCOMPARE(r.vistos.size(), 1);
    QVERIFY(r.vistos[0].contains("Se han guardado los datos de: Marta"));
    // The typing timer is stopped after saving.
    QVERIFY(!f->TimerPPM.isActive());
    // Saving outside a built-in lesson is refused.
    r.vistos.clear();
    // Lesson 0 is outside the built-in course, so AvanceValido would refuse it and the save is not
    // attempted.
    f->Estado.NLeccion = 0;
    f->mnuGuardarUsuario->trigger();
    QCOMPARE(r.vistos.size(), 1);
    QVERIFY(r.vistos[0].contains("Solo se puede guardar el avance de las lecciones del curso"));
}

// What was practised without a user is the user's once the progress is saved under a name;
// the record lives beside the progress file.
void TstUsuarios::practicaSinUsuarioPasaAlUsuario() {
    // A folder of its own, because the history database is created beside the progress file.
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    TRespondedor r;
    std::unique_ptr<TForm1> f(NuevaVentana(carpeta.filePath("UsuariosVelotip.ini")));
    QTest::qWait(50);
    r.vistos.clear();
    // Practice is reset and a one-line text is loaded, so typing "asdf" finishes it with four hits
    // and opens the results window.
    f->Motor.ReiniciarPractica();
    f->Estado.NLeccion = 1;
    f->Motor.CargarLineas(QStringList{"asdf"}, [] {});
    QTest::keyClicks(f.get(), "asdf");
    QTRY_COMPARE(r.vistos.size(), 1); // the results
    TBaseHistorial base(carpeta.path());
    // An empty name holds practice done with no user.
    QCOMPARE(base.Intentos(QString()).size(), 1);

    r.acciones = {EscribirNombre("Marta"), {}};
    f->mnuGuardarUsuario->trigger();
    // Three windows: results, the users dialog, and the save confirmation.
    QCOMPARE(r.vistos.size(), 3);
    QVERIFY(r.vistos[2].contains("Se han guardado los datos de: Marta"));
    // The attempt moves from the empty name to Marta rather than being copied.
    QCOMPARE(base.Intentos(QString()).size(), 0);
    const QList<TIntento> suyos = base.Intentos(QStringLiteral("Marta"));
    QCOMPARE(suyos.size(), 1);
    QCOMPARE(suyos[0].Aciertos, 4);
}

void TstUsuarios::guardarComoRechazaNombresRepetidos() {
    const QString ruta = Ruta("como.ini");
    Escribir(ruta, SeccionAna);
    TRespondedor r;
    std::unique_ptr<TForm1> f(NuevaVentana(ruta));
    QTest::qWait(50);
    r.vistos.clear();
    // "ana" is refused (the error message), then " Ana" is accepted.
    r.acciones = {[](QWidget *w) {
                      auto *cb = w->findChild<QComboBox *>();
                      cb->lineEdit()->setText("ana");
                      QTest::keyClick(cb->lineEdit(), Qt::Key_Return);
                      QTimer::singleShot(200, w, [cb] {
                          cb->lineEdit()->setText(" Ana");
                          QTest::keyClick(cb->lineEdit(), Qt::Key_Return);
                      });
                  },
                  {},
                  {}};
    f->mnuGuardarComoUsuario->trigger();
    QTRY_COMPARE(r.vistos.size(), 3);
    QVERIFY(r.vistos[1].contains("Nombre de usuario que ya existe"));
    // The two blanks are the message's own separator plus the leading blank of the name.
    QVERIFY(r.vistos[2].contains("Se han guardado los datos de:  Ana"));
    QCOMPARE(f->Estado.NombreUsuario, QString(" Ana"));
    // Ana's own progress is untouched; " Ana" is a section of its own.
    QVERIFY(Leer(ruta).startsWith(SeccionAna));
    // The new user is appended as its own section.
    QCOMPARE(TArchivoProgreso(ruta).Secciones(), (QStringList{"Ana", " Ana"}));
}

void TstUsuarios::abrirRestauraElSitio() {
    const QString ruta = Ruta("abrir.ini");
    TDatosUsuario d = Ana(); // third method, lesson 4, line 6, position 14
    QFile::remove(ruta);
    QString error;
    QVERIFY(TArchivoProgreso(ruta).Escribir(d, &error));
    TRespondedor r;
    std::unique_ptr<TForm1> f(NuevaVentana(ruta));
    QTest::qWait(50);
    r.vistos.clear();
    // Return accepts the first name, which is selected by default.
    r.acciones = {Tecla(Qt::Key_Return)};
    f->mnuAbrirUsuario->trigger();
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 4 (3º Método)"));
    QVERIFY(f->mnuCursoCompleto2->isChecked());
    QCOMPARE(f->Estado.NCurso, 3);
    QCOMPARE(f->LabelUsuario->text(), QString("Usuario: Ana"));
    QCOMPARE(f->Estado.NLinea, 6);
    QCOMPARE(f->Estado.PosEnLinea, 14);
    // The label shows the rest of the line from the current position. PosEnLinea 14 corresponds to
    // index 13, so positions count from 1.
    QVERIFY(f->Estado.LineaActual.mid(13).startsWith(f->LabelACopiar->text()));
    QCOMPARE(f->LabelNAciertos->text(), QString("Nº de aciertos: 120 (94%)"));
    QCOMPARE(f->LabelNLinea->text(), QString("Línea nº 6 de 20"));
    QVERIFY(f->Estado.Guardado);
    QVERIFY(!f->TimerPPM.isActive());
    // The next keystroke counts on from the saved hits.
    const QChar siguiente = f->Estado.LineaActual[13];
    QTest::sendKeyEvent(QTest::Click, f.get(), Qt::Key_unknown, QString(siguiente), Qt::NoModifier);
    QCOMPARE(f->Estado.NAciertos, 121);
    QCOMPARE(f->Estado.PosEnLinea, 15);
}

// "Raro" holds lesson 25, past the last lesson 20, so opening it is refused. "Fin" is valid but
// has line and position 0.
void TstUsuarios::abrirDatosInvalidos() {
    const QString ruta = Ruta("invalido.ini");
    Escribir(ruta, "[Raro]\r\nNLeccion=25\r\nNCurso=0\r\n[Fin]\r\nNLeccion=3\r\nNLinea=0\r\n"
                   "PosEnLinea=0\r\nNAciertos=50\r\nNCurso=0\r\n");
    TRespondedor r;
    std::unique_ptr<TForm1> f(NuevaVentana(ruta));
    QTest::qWait(50);
    r.vistos.clear();
    // Return opens the first name, Raro, whose data fails validation.
    r.acciones = {Tecla(Qt::Key_Return), {}};
    f->mnuAbrirUsuario->trigger();
    QCOMPARE(r.vistos.size(), 2);
    QVERIFY(r.vistos[1].contains("no son válidos"));
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 1")); // nothing changed
    QCOMPARE(f->Estado.NombreUsuario, QString());
    // A record written after a finished text restarts its lesson at the start, counts kept.
    r.acciones = {[](QWidget *w) {
        auto *cb = w->findChild<QComboBox *>();
        cb->setCurrentIndex(1);
        QTest::keyClick(cb, Qt::Key_Return);
    }};
    f->mnuAbrirUsuario->trigger();
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 3"));
    QCOMPARE(f->Estado.NLinea, 1);
    QCOMPARE(f->Estado.PosEnLinea, 1);
    QCOMPARE(f->Estado.NAciertos, 50);
}

void TstUsuarios::terminarLeccionConUsuarioAvanzaYGuarda() {
    const QString ruta = Ruta("avanza.ini");
    QFile::remove(ruta);
    TRespondedor r;
    std::unique_ptr<TForm1> f(NuevaVentana(ruta));
    QTest::qWait(50);
    // The user is set directly so finishing the lesson saves without any dialog.
    f->Estado.NombreUsuario = "Ana";
    // Menu entry 4 is lesson 5, since the list starts at lesson 1.
    f->mnuLecciones->actions().at(4)->trigger();
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 5"));
    r.vistos.clear();
    const QString texto = f->Estado.Lineas.join(QString());
    // ASCII characters go through keyClick. Others are sent as key events carrying the text, since
    // there is no key code for them.
    for (QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(f.get(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, f.get(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Two windows appear: the results, then the confirmation of the automatic save.
    QTRY_COMPARE(r.vistos.size(), 2);
    QVERIFY(r.vistos[0].startsWith("velotip::TFResultados"));
    QVERIFY(r.vistos[1].contains("Se han guardado los datos de: Ana"));
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 6"));
    const TDatosUsuario d = TArchivoProgreso(ruta).Leer("Ana");
    // The saved record is at the start of lesson 6 with zero counts, so the next session starts
    // the new lesson fresh.
    QCOMPARE(d.NLeccion, 6);
    QCOMPARE(d.NLinea, 1);
    QCOMPARE(d.PosEnLinea, 1);
    QCOMPARE(d.NAciertos + d.NErrores + d.NSegundos, 0);
}

void TstUsuarios::cerrarConTrabajoSinGuardar() {
    const QString ruta = Ruta("cerrar.ini");
    QFile::remove(ruta);
    TRespondedor r;
    std::unique_ptr<TForm1> f(NuevaVentana(ruta));
    QTest::qWait(50);
    f->Estado.NombreUsuario = "Ana";
    // 'x' is typed and counted as an error, which leaves unsaved work. The NErrores of 1 read back
    // later comes from it.
    QTest::keyClick(f.get(), 'x');
    r.vistos.clear();
    r.acciones = {Tecla(Qt::Key_Escape)};
    // Escape cancels the question, so close() returns false and the window stays.
    QVERIFY(!f->close());
    QVERIFY(f->isVisible());
    QCOMPARE(r.vistos.size(), 1);
    QVERIFY(r.vistos[0].contains("No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"));
    QVERIFY(!f->TimerPPM.isActive()); // stays stopped after Cancelar
    // "Sí" saves and closes.
    r.acciones = {Tecla(Qt::Key_Return), {}};
    QVERIFY(f->close());
    QCOMPARE(TArchivoProgreso(ruta).Leer("Ana").NErrores, 1);
}

// The progress path lies under a regular file, so every save fails.
void TstUsuarios::guardarFallidoNoDaPorGuardado() {
    const QString estorbo = Ruta("estorbo2");
    Escribir(estorbo, "x");
    TRespondedor r;
    std::unique_ptr<TForm1> f(NuevaVentana(estorbo + "/UsuariosVelotip.ini"));
    QTest::qWait(50);
    f->Estado.NombreUsuario = "Ana";
    QTest::keyClick(f.get(), 'x');
    r.vistos.clear();
    f->mnuGuardarUsuario->trigger();
    QCOMPARE(r.vistos.size(), 1);
    QVERIFY(r.vistos[0].contains("No se pudo guardar el avance"));
    QVERIFY(r.vistos[0].contains(estorbo));
    // A failed save must not mark the work as saved, or closing would stop asking.
    QVERIFY(!f->Estado.Guardado);
    // Closing asks; "Sí" fails again, so the window stays open and nothing is lost.
    r.acciones = {Tecla(Qt::Key_Return), {}};
    // "Sí" tries to save, fails again, and the close is refused.
    QVERIFY(!f->close());
}

// QTEST_MAIN creates the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstUsuarios)
#include "tst_usuarios.moc"
