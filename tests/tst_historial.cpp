// The learner's record: attempts and per-key figures in a temporary database, files that are
// not usable moved aside, names that come back unchanged, the move of attempts made without a
// user, the export, and the progress window showing what is kept.
#include "history/base_historial.h"
#include "history/registro.h"
#include "history/ventana_progreso.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace velotip;

namespace {

// Exercises TBaseHistorial, TRegistroIntento, the progress window TFProgreso and a few text
// helpers, each case against a fresh database inside a QTemporaryDir. Most cases create attempts
// through GuardarIntento, which drives a TRegistroIntento through Empezar, one Tecla call per
// keystroke and Cerrar, then passes both the closed attempt and the recorder to Guardar. They then
// read the data back through Intentos, Teclas, IntentoAnterior, MoverAnonimos, ExportarCSV or the
// window's widgets. VersionDe and EjecutarSql open the same file through their own named Qt SQL
// connections to inspect or alter it from outside the class. Every timestamp is derived from kHoy,
// so the ordering and the window's formatted dates are fixed.
const QDateTime kHoy(QDate(2026, 12, 1), QTime(10, 0));

// Returns an empty array when the file cannot be opened, so a missing export fails any prefix or
// equality check instead of crashing.
QByteArray Leer(const QString &ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A built-in lesson is identified by pack and number; the caption "Lección N" is what the table
// and the CSV show, and IntentoAnterior ignores it when matching lessons.
TTextoPracticado Leccion(int pack, int numero) {
    return {TTipoTexto::Leccion, pack, numero, QStringLiteral("Lección %1").arg(numero)};
}

// Types `texto` into the recorder: the first time each character of `fallos` comes, it is
// missed once with the character given for it, then hit. Each keystroke comes 200 ms after
// the previous one.
void Teclear(TRegistroIntento &r, const QString &texto, QHash<QChar, QChar> fallos = {}) {
    // Only the first keystroke of the whole text passes -1 as its interval, because nothing
    // precedes it; every later keystroke, miss or hit, passes 200.
    bool primera = true;
    for (QChar c : texto) {
        if (fallos.contains(c)) {
            // take removes the entry, so a repeated character is missed only on its first
            // occurrence: "555" with {5→4} gives miss, hit, hit, hit.
            r.Tecla(c, fallos.take(c), false, primera ? -1 : 200);
            primera = false;
        }
        r.Tecla(c, c, true, primera ? -1 : 200);
        primera = false;
    }
}

// Writes one attempt at `texto` with the given figures.
qint64 GuardarIntento(TBaseHistorial &base, const QString &usuario, const TTextoPracticado &texto,
                      const QDateTime &inicio, const QString &tecleado, qint32 segundos,
                      const QHash<QChar, QChar> &fallos = {}, bool terminado = true) {
    TRegistroIntento r;
    r.Empezar(texto, usuario, inicio);
    Teclear(r, tecleado, fallos);
    TEstadoPractica e;
    // Hits equal the typed length and errors equal the number of entries in fallos, which matches
    // what Teclear records only when every key of fallos occurs in tecleado.
    e.NAciertos = tecleado.size();
    e.NErrores = fallos.size();
    e.NSegundos = segundos;
    // Fin is inicio plus segundos. The tests treat Guardar's result as positive when the attempt
    // was written and as 0 when nothing could be saved.
    return base.Guardar(r.Cerrar(e, terminado, inicio.addSecs(segundos)), r);
}

int VersionDe(const QString &ruta) {
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v"));
        db.setDatabaseName(ruta);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
                version = q.value(0).toInt();
        }
        db.close();
    }
    // Called only after the block has destroyed db and q, because Qt's removeDatabase expects no
    // live handle on the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("v"));
    return version;
}

// Runs the statements in order on connection "s"; a failing statement fails the test and shows
// SQLite's error text.
void EjecutarSql(const QString &ruta, const QStringList &sentencias) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("s"));
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString &s : sentencias)
            QVERIFY2(q.exec(s), qPrintable(q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("s"));
}

} // namespace

// Qt Test runs each private slot as a test case; a slot ending in _data fills rows that the slot
// of the same name without the suffix runs once per row through QFETCH.
class TstHistorial : public QObject {
    Q_OBJECT

  private slots:
    void RegistroCuentaCadaTecla();
    void IntentoSinTerminarSoloConVeintePulsaciones();
    void NoSeAbreHastaQueHaceFalta();
    void IntentoYTeclasGuardados();
    void TeclasDeLasUltimasPulsaciones();
    void TeclasAPracticarOrden_data();
    void TeclasAPracticarOrden();
    void MigraDesdeEsquemaVacio();
    void ArchivoInservibleApartado_data();
    void ArchivoInservibleApartado();
    void SinEscrituraUnSoloAviso();
    void NombresVuelvenIguales_data();
    void NombresVuelvenIguales();
    void IntentoAnteriorDelMismoTexto();
    void ComparacionConElAnterior_data();
    void ComparacionConElAnterior();
    void AnonimosPasanAlUsuario();
    void DosProgramasALaVez();
    void ExportaCSV();
    void VentanaMuestraElProgreso();
    void VentanaSinIntentos();
};

void TstHistorial::RegistroCuentaCadaTecla() {
    TRegistroIntento r;
    r.Empezar(Leccion(0, 3), QString(), kHoy);
    // "ñá5": ñ missed as "n", á hit at once, 5 missed twice as "4" and "r"
    r.Tecla(u'ñ', u'n', false, -1);
    r.Tecla(u'ñ', u'ñ', true, 300);
    r.Tecla(u'á', u'á', true, 500);
    r.Tecla(u'5', u'4', false, 100);
    r.Tecla(u'5', u'r', false, 100);
    r.Tecla(u'5', u'5', true, 700);
    // The euro sign lies outside Latin-1, so per-key figures must handle characters beyond one
    // byte.
    r.Tecla(QChar(0x20AC), QChar(0x20AC), true, 900);
    // Seven Tecla calls, misses included; every call is judged.
    QCOMPARE(r.Juzgadas(), 7);
    QCOMPARE(r.Cifras(u'ñ').Aciertos, 1);
    QCOMPARE(r.Cifras(u'ñ').Fallos, 1);
    // Only the hit's interval is added; the miss came first and had no interval (-1).
    QCOMPARE(r.Cifras(u'ñ').MsAciertos, 300);
    QCOMPARE(r.Cifras(u'5').Fallos, 2);
    // The two misses at 100 ms each are not added, only the 700 of the hit.
    QCOMPARE(r.Cifras(u'5').MsAciertos, 700);
    QCOMPARE(r.Cifras(QChar(0x20AC)).Aciertos, 1);
    QCOMPARE(r.Cifras(QChar(0x20AC)).MsAciertos, 900);
    const auto teclas = r.Teclas();
    // One entry per distinct expected character: ñ, á, 5 and €. The check pins '5' first and €
    // last, although ñ was typed first.
    QCOMPARE(teclas.size(), 4);
    QCOMPARE(teclas.front().first, QChar(u'5'));
    QCOMPARE(teclas.back().first, QChar(0x20AC));
    const auto sust = r.Sustituciones();
    // One substitution per miss (ñ→n, 5→4, 5→r), listed in typing order.
    QCOMPARE(sust.size(), 3);
    QCOMPARE(sust[0].Esperada, QChar(u'ñ'));
    QCOMPARE(sust[0].Escrita, QChar(u'n'));

    // A new attempt starts from nothing.
    r.Empezar(Leccion(0, 4), QString(), kHoy);
    // Empezar clears every count of the previous attempt.
    QCOMPARE(r.Juzgadas(), 0);
    QCOMPARE(r.Cifras(u'5').Pulsaciones(), 0);
    QVERIFY(r.Teclas().isEmpty());
    QVERIFY(r.Sustituciones().isEmpty());
    QCOMPARE(r.Cifras(QChar(0x20AC)).Pulsaciones(), 0);
}

void TstHistorial::IntentoSinTerminarSoloConVeintePulsaciones() {
    TRegistroIntento r;
    // Before Empezar nothing is active, so there is nothing to keep.
    QVERIFY(!r.Conservar(true));
    r.Empezar(Leccion(0, 1), QString(), kHoy);
    Teclear(r, QStringLiteral("asdfgasdfgasdfgasdf")); // 19
    // A finished attempt is kept with only 19 presses; an unfinished one needs 20.
    QVERIFY(r.Conservar(true));
    QVERIFY(!r.Conservar(false));
    // The twentieth press is a miss, and misses count toward the 20.
    r.Tecla(u'g', u'h', false, 10);
    QVERIFY(r.Conservar(false));
    TEstadoPractica e;
    e.NAciertos = 19;
    e.NErrores = 1;
    e.NSegundos = 12;
    const TIntento i = r.Cerrar(e, false, kHoy.addSecs(12));
    // 19 hits in 12 s give 19 × 60 / 12 = 95 PPM; 1 miss out of 20 presses is 5 %.
    QCOMPARE(i.PPM, 95);
    QCOMPARE(i.PorcentajeErrores, 5);
    QVERIFY(!i.Terminado);
    // Cerrar ends the attempt, so afterwards even a finished one is not kept again.
    QVERIFY(!r.Activo());
    QVERIFY(!r.Conservar(true));
}

void TstHistorial::NoSeAbreHastaQueHaceFalta() {
    QTemporaryDir dir;
    // The "datos" subfolder does not exist yet; the test checks that nothing is created before it
    // is needed.
    TBaseHistorial base(dir.filePath(QStringLiteral("datos")));
    QVERIFY(!base.Abierta());
    // Moving anonymous attempts on a base that is not open returns 0 and creates no file.
    QCOMPARE(base.MoverAnonimos(QStringLiteral("Ana")), 0);
    QVERIFY(!QFile::exists(base.Ruta()));
    // Reading is what opens the base and creates the file.
    QVERIFY(base.Intentos(QString()).isEmpty());
    QVERIFY(base.Abierta());
    QVERIFY(QFile::exists(base.Ruta()));
}

void TstHistorial::IntentoYTeclasGuardados() {
    QTemporaryDir dir;
    {
        TBaseHistorial base(dir.path());
        QVERIFY(GuardarIntento(base, QStringLiteral("Ana"), Leccion(1, 5), kHoy,
                               QStringLiteral("jjj ñññ 555 jjj"), 10,
                               {{u'5', u'4'}, {u'ñ', u'l'}}) > 0);
    }
    // Read again by another connection, as after a restart.
    TBaseHistorial base(dir.path());
    const QList<TIntento> lista = base.Intentos(QStringLiteral("Ana"));
    QCOMPARE(lista.size(), 1);
    const TIntento &i = lista.front();
    QCOMPARE(i.Texto, Leccion(1, 5));
    QCOMPARE(i.Inicio, kHoy);
    QCOMPARE(i.Fin, kHoy.addSecs(10));
    // "jjj ñññ 555 jjj" has 15 characters, typed in 10 s: 15 × 60 / 10 = 90 PPM. The 2 misses out
    // of 17 presses (11.8 %) come back as 11.
    QCOMPARE(i.Aciertos, 15);
    QCOMPARE(i.Errores, 2);
    QCOMPARE(i.PPM, 90);
    QCOMPARE(i.PorcentajeErrores, 11);
    QVERIFY(i.Terminado);
    // The empty user sees none of Ana's attempts.
    QVERIFY(base.Intentos(QString()).isEmpty());

    const auto teclas = base.Teclas(QStringLiteral("Ana"));
    QCOMPARE(teclas.size(), 4);
    // '5' was typed three times and missed once before the first hit.
    QCOMPARE(teclas[u'5'].Cifras.Aciertos, 3);
    QCOMPARE(teclas[u'5'].Cifras.Fallos, 1);
    // Sustitutas holds (typed character, count) pairs; each of these keys has a single one.
    QCOMPARE(teclas[u'5'].Sustitutas.value(0), qMakePair(QChar(u'4'), 1));
    QCOMPARE(teclas[u'ñ'].Sustitutas.value(0), qMakePair(QChar(u'l'), 1));
    QCOMPARE(teclas[u'j'].Cifras.Pulsaciones(), 6);
    QCOMPARE(teclas[u'j'].Cifras.Fallos, 0);
    // the very first keystroke has nothing to be timed from
    QCOMPARE(teclas[u'j'].Cifras.AciertosMedidos, 5);
    // The five measured hits each took 200 ms.
    QCOMPARE(teclas[u'j'].MsMedio(), 200.0);
    QCOMPARE(teclas[u' '].Cifras.Pulsaciones(), 3);
}

void TstHistorial::TeclasDeLasUltimasPulsaciones() {
    QTemporaryDir dir;
    TBaseHistorial base(dir.path());
    // This attempt has 11 presses: 10 hits of 'a' and one miss.
    GuardarIntento(base, QString(), Leccion(0, 1), kHoy, QStringLiteral("aaaaaaaaaa"), 10,
                   {{u'a', u's'}});
    GuardarIntento(base, QString(), Leccion(0, 2), kHoy.addDays(1), QStringLiteral("bbbbb"), 10);
    GuardarIntento(base, QString(), Leccion(0, 3), kHoy.addDays(2), QStringLiteral("ccccc"), 10);
    // The newest first: 5 keystrokes take one attempt, 6 take two, and all take all.
    QCOMPARE(base.Teclas(QString(), 5).keys(), QList<QChar>{u'c'});
    // QHash gives its keys in no fixed order, so they are sorted before comparing.
    auto dos = base.Teclas(QString(), 6).keys();
    std::sort(dos.begin(), dos.end());
    QCOMPARE(dos, (QList<QChar>{u'b', u'c'}));
    // A limit of 0 takes every attempt, so a, b and c all appear, and a keeps its miss.
    QCOMPARE(base.Teclas(QString(), 0).size(), 3);
    QCOMPARE(base.Teclas(QString(), 0).value(u'a').Cifras.Fallos, 1);
    // Another user's query gets none of the anonymous figures.
    QVERIFY(base.Teclas(QStringLiteral("Otro"), 0).isEmpty());
}

void TstHistorial::TeclasAPracticarOrden_data() {
    QTest::addColumn<QList<QList<int>>>("cifras"); // {character, presses, misses}
    QTest::addColumn<QString>("esperado");
    // The rates are k 2/20 = 10 %, ñ 3/10 = 30 % and 5 6/12 = 50 %, so the highest miss rate comes
    // first.
    QTest::newRow("peor primero") << QList<QList<int>>{{'k', 20, 2}, {u'ñ', 10, 3}, {'5', 12, 6}}
                                  << QStringLiteral("Teclas a practicar: 5, ñ, k");
    // q is missed on all 9 presses but is left out below ten presses; a, at exactly ten, is kept.
    QTest::newRow("menos de diez pulsaciones no cuentan")
        << QList<QList<int>>{{'q', 9, 9}, {'a', 10, 1}} << QStringLiteral("Teclas a practicar: a");
    QTest::newRow("sin fallos no se practica")
        << QList<QList<int>>{{'a', 50, 0}} << QStringLiteral("Teclas a practicar: ");
    // Both have a 10 % miss rate; y, with 20 presses, goes ahead of x.
    QTest::newRow("empate: la más pulsada primero") << QList<QList<int>>{{'x', 10, 1}, {'y', 20, 2}}
                                                    << QStringLiteral("Teclas a practicar: y, x");
    QTest::newRow("coma por su nombre") << QList<QList<int>>{{',', 10, 2}, {':', 10, 1}}
                                        << QStringLiteral("Teclas a practicar: coma, :");
    // Six keys qualify; e, with the lowest rate (40 %), falls outside the five shown.
    QTest::newRow("espacio por su nombre, como mucho cinco")
        << QList<QList<int>>{{' ', 10, 9}, {'a', 10, 8}, {'b', 10, 7},
                             {'c', 10, 6}, {'d', 10, 5}, {'e', 10, 4}}
        << QStringLiteral("Teclas a practicar: espacio, a, b, c, d");
}

void TstHistorial::TeclasAPracticarOrden() {
    QFETCH(QList<QList<int>>, cifras);
    QFETCH(QString, esperado);
    QHash<QChar, TResumenTecla> teclas;
    for (const QList<int> &c : cifras) {
        TResumenTecla r;
        r.Tecla = QChar(char16_t(c[0]));
        // Hits are presses minus misses, so Pulsaciones() equals the second column.
        r.Cifras.Aciertos = c[1] - c[2];
        r.Cifras.Fallos = c[2];
        teclas.insert(r.Tecla, r);
    }
    // TeclasAPracticar chooses and orders the keys; TextoTeclasAPracticar turns them into the
    // label's text.
    QCOMPARE(TextoTeclasAPracticar(TeclasAPracticar(teclas)), esperado);
}

void TstHistorial::MigraDesdeEsquemaVacio() {
    QTemporaryDir dir;
    // The file name the class uses inside its folder, so the class later opens this very file.
    const QString ruta = dir.filePath(QString::fromLatin1(TBaseHistorial::NombreArchivo));
    // A database of version 0 with nothing in it.
    EjecutarSql(ruta, {QStringLiteral("PRAGMA user_version = 0")});
    QCOMPARE(VersionDe(ruta), 0);
    QStringList avisos;
    {
        TBaseHistorial base(dir.path());
        // Avisar collects every message the base would show the user.
        base.Avisar = [&](const QString &t) { avisos << t; };
        // Abrir is expected to upgrade the version-0 file without a single warning.
        QVERIFY(base.Abrir());
        QVERIFY(GuardarIntento(base, QString(), Leccion(0, 1), kHoy, QStringLiteral("asdf"), 4) >
                0);
    }
    QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join(u'\n')));
    QCOMPARE(VersionDe(ruta), TBaseHistorial::VersionEsquema);
    TBaseHistorial base(dir.path());
    QCOMPARE(base.Intentos(QString()).size(), 1);
    // "asdf" leaves four keys: a, s, d and f.
    QCOMPARE(base.Teclas(QString()).size(), 4);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("w"));
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // SQLite stores WAL mode in the file itself, so a fresh outside connection reports the
        // mode the class set.
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("w"));
}

void TstHistorial::ArchivoInservibleApartado_data() {
    // Case 0 is a plain text file, 1 a real database with damaged data, and 2 a database claiming
    // a newer schema.
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("no es una base de datos") << 0 << QStringLiteral("estaba dañado");
    QTest::newRow("dañada") << 1 << QStringLiteral("estaba dañado");
    QTest::newRow("esquema más nuevo") << 2 << QStringLiteral("versión más reciente");
}

void TstHistorial::ArchivoInservibleApartado() {
    QFETCH(int, caso);
    QFETCH(QString, mensaje);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QString::fromLatin1(TBaseHistorial::NombreArchivo));
    if (caso == 0) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A few kilobytes of text with no SQLite header.
        f.write(
            QByteArray("Esto no es una base de datos, sino un texto cualquiera.\n").repeated(100));
    } else {
        {
            TBaseHistorial vieja(dir.path());
            // Forty attempts of 220 characters each make the file longer than 8192 bytes, so the
            // block written below lands inside table data.
            for (int n = 0; n < 40; ++n)
                GuardarIntento(vieja, QString(), Leccion(0, 1), kHoy.addSecs(n),
                               QStringLiteral("asdfg ñlkjh").repeated(20), 60);
        }
        // A user_version that the test takes to be above VersionEsquema; the expected message is
        // "versión más reciente".
        if (caso == 2) EjecutarSql(ruta, {QStringLiteral("PRAGMA user_version = 7")});
        if (caso == 1) {
            // Scribble over a page in the middle of the tables.
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 8192);
            // The first 4096 bytes, where SQLite keeps its header, stay intact, so the damage is
            // found only when the data is read.
            f.seek(4096);
            f.write(QByteArray(4096, '\xA5'));
        }
    }
    // Snapshot taken before the class touches the file, to compare with the copy that is set
    // aside.
    const QByteArray antes = Leer(ruta);
    QStringList avisos;
    TBaseHistorial base(dir.path());
    base.Avisar = [&](const QString &t) { avisos << t; };
    QVERIFY(GuardarIntento(base, QString(), Leccion(0, 2), kHoy, QStringLiteral("jjjj"), 4) > 0);
    QVERIFY(GuardarIntento(base, QString(), Leccion(0, 3), kHoy, QStringLiteral("kkkk"), 4) > 0);
    // Two saves but one warning: the file is set aside once, and the second save goes to the new
    // file.
    QCOMPARE(avisos.size(), 1);
    QVERIFY2(avisos.front().contains(mensaje), qPrintable(avisos.front()));
    // Only the two new attempts; the old file's 40 are not carried over.
    QCOMPARE(base.Intentos(QString()).size(), 2);
    // The old file is kept, as it was, beside the new one; the message names it.
    const QStringList apartados =
        QDir(dir.path()).entryList({QStringLiteral("historial.sqlite.apartado-*")}, QDir::Files);
    QStringList principales;
    for (const QString &a : apartados)
        if (!a.endsWith(QLatin1String("-wal")) && !a.endsWith(QLatin1String("-shm")))
            principales << a;
    QCOMPARE(principales.size(), 1);
    QVERIFY(avisos.front().contains(principales.front()));
    // The copy set aside is byte for byte what was there before the base opened it.
    QCOMPARE(Leer(dir.filePath(principales.front())), antes);
    QCOMPARE(VersionDe(ruta), TBaseHistorial::VersionEsquema);
}

void TstHistorial::SinEscrituraUnSoloAviso() {
    QTemporaryDir dir;
    // The data folder cannot be made: a file stands where a folder should be.
    QFile estorbo(dir.filePath(QStringLiteral("ocupado")));
    QVERIFY(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    QStringList avisos;
    // The path runs through a plain file, so the folder can never be created.
    TBaseHistorial base(dir.filePath(QStringLiteral("ocupado/datos")));
    base.Avisar = [&](const QString &t) { avisos << t; };
    // 0 means nothing was written.
    QCOMPARE(GuardarIntento(base, QString(), Leccion(0, 1), kHoy, QStringLiteral("asdf"), 4), 0);
    QCOMPARE(GuardarIntento(base, QString(), Leccion(0, 2), kHoy, QStringLiteral("asdf"), 4), 0);
    QVERIFY(base.Intentos(QString()).isEmpty());
    // Two failed saves, but the user is told once.
    QCOMPARE(avisos.size(), 1);
    QVERIFY(
        avisos.front().startsWith(QStringLiteral("No se puede guardar el historial de progreso")));
}

void TstHistorial::NombresVuelvenIguales_data() {
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("archivo");
    // Quotes of both kinds, text shaped like SQL and placeholder syntax, and non-Latin scripts
    // with an emoji outside the Basic Multilingual Plane, all in both the user and the file name.
    QTest::newRow("comillas") << QStringLiteral("O'Brien \"el rápido\"")
                              << QStringLiteral("/tmp/it's \"mío\".txt");
    QTest::newRow("corchetes y SQL") << QStringLiteral("[Ana]'); DROP TABLE intentos; --")
                                     << QStringLiteral("[x] % _ ? :nombre @a $1.txt");
    QTest::newRow("unicode") << QStringLiteral("Ñandú Çelik 名前 🐢")
                             << QStringLiteral("/home/zoë/lección €.txt");
}

void TstHistorial::NombresVuelvenIguales() {
    QFETCH(QString, usuario);
    QFETCH(QString, archivo);
    QTemporaryDir dir;
    TBaseHistorial base(dir.path());
    // Texts of kind Archivo are told apart by Nombre alone; pack and number stay 0.
    const TTextoPracticado texto{TTipoTexto::Archivo, 0, 0, archivo};
    // Four distinct characters (', ", [ and ]) give four keys below.
    QVERIFY(GuardarIntento(base, usuario, texto, kHoy, QStringLiteral("'\"[]"), 4) > 0);
    QVERIFY(GuardarIntento(base, QStringLiteral("Otro"), texto, kHoy, QStringLiteral("a"), 4) > 0);
    // The UnTexto filter keeps this user's attempt at this file, not Otro's attempt at the same
    // file.
    const QList<TIntento> lista = base.Intentos(usuario, {TFiltroIntentos::UnTexto, texto});
    QCOMPARE(lista.size(), 1);
    QCOMPARE(lista.front().Usuario, usuario);
    QCOMPARE(lista.front().Texto.Nombre, archivo);
    QCOMPARE(base.Teclas(usuario).size(), 4);
    QVERIFY(base.Teclas(usuario).contains(u'\''));
    QCOMPARE(base.Intentos(QStringLiteral("Otro")).size(), 1);
}

void TstHistorial::IntentoAnteriorDelMismoTexto() {
    QTemporaryDir dir;
    TBaseHistorial base(dir.path());
    const QString ana = QStringLiteral("Ana");
    // Every attempt lasts 60 s, so its PPM equals its length: 100 here, 130 the next day.
    GuardarIntento(base, ana, Leccion(0, 5), kHoy, QStringLiteral("a").repeated(100), 60);
    GuardarIntento(base, ana, Leccion(0, 5), kHoy.addDays(1), QStringLiteral("a").repeated(130),
                   60);
    GuardarIntento(base, ana, Leccion(0, 6), kHoy.addDays(2), QStringLiteral("a").repeated(50), 60);
    GuardarIntento(base, QStringLiteral("Luis"), Leccion(0, 5), kHoy.addDays(2),
                   QStringLiteral("a").repeated(10), 60);
    // Pack 1, lesson 5: the same number in another pack, ending a minute after it starts, exactly
    // at day 2.
    GuardarIntento(base, ana, Leccion(1, 5), kHoy.addDays(2).addSecs(-60),
                   QStringLiteral("a").repeated(10), 60);
    const QDateTime ahora = kHoy.addDays(3);
    // The newest earlier attempt by Ana at pack 0, lesson 5 is day 1's, at 130.
    auto anterior = base.IntentoAnterior(ana, Leccion(0, 5), ahora);
    QVERIFY(anterior.has_value());
    QCOMPARE(anterior->PPM, 130);
    // An attempt starting exactly at the given moment does not count as earlier, so day 0's 100 is
    // returned.
    anterior = base.IntentoAnterior(ana, Leccion(0, 5), kHoy.addDays(1));
    QVERIFY(anterior.has_value());
    QCOMPARE(anterior->PPM, 100);
    // Nothing starts strictly before kHoy.
    QVERIFY(!base.IntentoAnterior(ana, Leccion(0, 5), kHoy).has_value());
    QVERIFY(!base.IntentoAnterior(ana, Leccion(2, 5), ahora).has_value());
    // Attempts without a user are a separate owner, and none were saved at this lesson.
    QVERIFY(!base.IntentoAnterior(QString(), Leccion(0, 5), ahora).has_value());
    // A lesson is the same lesson under another caption; a file is known by its name.
    TTextoPracticado renombrada = Leccion(0, 5);
    renombrada.Nombre = QStringLiteral("Lección 5: la fila de en medio");
    // Lessons match by pack and number, whatever the caption.
    QCOMPARE(base.IntentoAnterior(ana, renombrada, ahora)->PPM, 130);
    const TTextoPracticado archivo{TTipoTexto::Archivo, 0, 0, QStringLiteral("/tmp/a.txt")};
    GuardarIntento(base, ana, archivo, kHoy, QStringLiteral("a").repeated(70), 60);
    QCOMPARE(base.IntentoAnterior(ana, archivo, ahora)->PPM, 70);
    QVERIFY(!base.IntentoAnterior(ana, {TTipoTexto::Archivo, 0, 0, QStringLiteral("/tmp/b.txt")},
                                  ahora));
    // Only built-in lessons in the lessons filter, newest first.
    GuardarIntento(base, ana, {TTipoTexto::Juego, 0, 0, QStringLiteral("Lluvia")}, kHoy.addDays(4),
                   QStringLiteral("a"), 60);
    // Ana's lessons are (0,5) twice, (0,6) and (1,5); the file and the game are left out. (0,6)
    // starts at day 2, a minute after (1,5), so it comes first.
    const auto lecciones = base.Intentos(ana, {TFiltroIntentos::Lecciones, {}});
    QCOMPARE(lecciones.size(), 4);
    QCOMPARE(lecciones.front().Texto, Leccion(0, 6));
    // The four lessons plus the file and the game.
    QCOMPARE(base.Intentos(ana).size(), 6);
    // The third argument caps the number of rows.
    QCOMPARE(base.Intentos(ana, {}, 2).size(), 2);
}

void TstHistorial::ComparacionConElAnterior_data() {
    QTest::addColumn<int>("ppm");
    QTest::addColumn<int>("anterior"); // -1: none
    QTest::addColumn<QString>("texto");
    // The difference is 142 − 130 = +12.
    QTest::newRow("más rápido") << 142 << 130
                                << QStringLiteral("PPM: 142 (+12 respecto al intento anterior)");
    QTest::newRow("más lento") << 95 << 100
                               << QStringLiteral("PPM: 95 (-5 respecto al intento anterior)");
    QTest::newRow("igual") << 80 << 80
                           << QStringLiteral("PPM: 80 (igual que en el intento anterior)");
    // Without an earlier attempt there is no comparison, and the text is empty.
    QTest::newRow("primer intento") << 80 << -1 << QString();
}

void TstHistorial::ComparacionConElAnterior() {
    QFETCH(int, ppm);
    QFETCH(int, anterior);
    QFETCH(QString, texto);
    std::optional<TIntento> previo;
    if (anterior >= 0) {
        // Only PPM is set on a default TIntento; these rows show the text depending on nothing
        // else.
        previo.emplace();
        previo->PPM = anterior;
    }
    QCOMPARE(TextoComparacionPPM(ppm, previo), texto);
}

void TstHistorial::AnonimosPasanAlUsuario() {
    QTemporaryDir dir;
    {
        // An earlier run, also without a user.
        TBaseHistorial antes(dir.path());
        // Run tag "otra": the test relies on it differing from the tag `base` gets, so this
        // anonymous attempt belongs to another run.
        antes.Ejecucion = QStringLiteral("otra");
        GuardarIntento(antes, QString(), Leccion(0, 1), kHoy, QStringLiteral("asdf"), 4);
    }
    TBaseHistorial base(dir.path());
    GuardarIntento(base, QString(), Leccion(0, 2), kHoy.addDays(1), QStringLiteral("asdf"), 4);
    GuardarIntento(base, QString(), Leccion(0, 3), kHoy.addDays(1), QStringLiteral("asdf"), 4);
    GuardarIntento(base, QStringLiteral("Luis"), Leccion(0, 3), kHoy.addDays(1),
                   QStringLiteral("asdf"), 4);
    // Only this run's two anonymous attempts move; the earlier run's one and Luis's stay put.
    QCOMPARE(base.MoverAnonimos(QStringLiteral("Ana")), 2);
    const auto ana = base.Intentos(QStringLiteral("Ana"));
    QCOMPARE(ana.size(), 2);
    QCOMPARE(ana.front().Usuario, QStringLiteral("Ana"));
    QCOMPARE(base.Intentos(QString()).size(), 1);
    QCOMPARE(base.Intentos(QStringLiteral("Luis")).size(), 1);
    // One 'a' in each moved "asdf".
    QCOMPARE(base.Teclas(QStringLiteral("Ana")).value(u'a').Cifras.Pulsaciones(), 2);
    // Moved once: a second save under another name takes nothing more.
    QCOMPARE(base.MoverAnonimos(QStringLiteral("Eva")), 0);
    QVERIFY(base.Intentos(QStringLiteral("Eva")).isEmpty());
}

void TstHistorial::DosProgramasALaVez() {
    QTemporaryDir dir;
    TBaseHistorial uno(dir.path()), otro(dir.path());
    uno.Ejecucion = QStringLiteral("uno");
    otro.Ejecucion = QStringLiteral("otro");
    QStringList avisos;
    // Both bases share one collector, so any warning from either shows up.
    uno.Avisar = otro.Avisar = [&](const QString &t) { avisos << t; };
    // One reads (the progress window open) while the other writes, and then they take turns.
    QVERIFY(GuardarIntento(uno, QString(), Leccion(0, 1), kHoy, QStringLiteral("asdf"), 4) > 0);
    {
        QSqlDatabase lector =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("l"));
        lector.setDatabaseName(uno.Ruta());
        QVERIFY(lector.open());
        // The open transaction and its SELECT hold a read snapshot, as the progress window would,
        // while both bases write six more attempts.
        QVERIFY(lector.transaction());
        QSqlQuery q(lector);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM intentos")) && q.next());
        for (int n = 0; n < 3; ++n) {
            QVERIFY(GuardarIntento(otro, QString(), Leccion(0, 2), kHoy, QStringLiteral("jk"), 4) >
                    0);
            QVERIFY(GuardarIntento(uno, QString(), Leccion(0, 3), kHoy, QStringLiteral("lñ"), 4) >
                    0);
        }
        q.finish();
        // Ending the transaction releases the snapshot before the connection closes.
        lector.rollback();
        lector.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("l"));
    // 1 + 3 + 3 = 7, and both connections see every row.
    QCOMPARE(uno.Intentos(QString()).size(), 7);
    QCOMPARE(otro.Intentos(QString()).size(), 7);
    QVERIFY(avisos.isEmpty());
    // Each run moves only its own attempts without a user.
    QCOMPARE(otro.MoverAnonimos(QStringLiteral("Eva")), 3);
    QCOMPARE(uno.MoverAnonimos(QStringLiteral("Ana")), 4);
}

void TstHistorial::ExportaCSV() {
    QTemporaryDir dir;
    TBaseHistorial base(dir.path());
    const QString ana = QStringLiteral("Ana \"la\" rápida");
    // "ñ5ñ" with 5 missed as r: 3 hits, 1 miss, 6 s.
    GuardarIntento(base, ana, Leccion(0, 7), kHoy, QStringLiteral("ñ5ñ"), 6, {{u'5', u'r'}});
    GuardarIntento(base, ana, {TTipoTexto::Archivo, 0, 0, QStringLiteral("=SUMA(A1).txt")},
                   kHoy.addDays(1), QStringLiteral("ab a"), 6, {}, false);
    GuardarIntento(base, QStringLiteral("Otro"), Leccion(0, 7), kHoy, QStringLiteral("zz"), 6);
    const QString archivo = dir.filePath(QStringLiteral("historial.csv"));
    QVERIFY(base.ExportarCSV(ana, archivo));
    const QByteArray bytes = Leer(archivo);
    // The export starts with the UTF-8 byte order mark.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList filas =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The header and Ana's two attempts; Otro's is left out.
    QCOMPARE(filas.size(), 3);
    QVERIFY(filas[0].startsWith(QStringLiteral("\"Inicio\";\"Fin\";\"Usuario\";\"Texto\"")));
    // Newest first; a name that would be a formula stays text.
    QVERIFY2(filas[1].contains(QStringLiteral("\"'=SUMA(A1).txt\"")), qPrintable(filas[1]));
    QVERIFY(filas[1].contains(QStringLiteral(";\"No\";")));
    // Each key reads presses/misses/ms, and space is written ESPACIO. "ab a" types a twice, b once
    // and space once, and every timed keystroke took 200 ms.
    QVERIFY(filas[1].contains(QStringLiteral("\"ESPACIO=1/0/200 a=2/0/200 b=1/0/200\"")));
    QVERIFY2(
        filas[2].contains(QStringLiteral("\"Ana \"\"la\"\" rápida\";\"Lección 7\";6;3;1;30;25;")),
        qPrintable(filas[2]));
    // '5' has two presses (the miss and the hit) with one miss; ñ has two hits; 5 was typed as r
    // once.
    QVERIFY(filas[2].contains(QStringLiteral("\"5=2/1/200 ñ=2/0/200\";\"5>r=1\"")));
}

void TstHistorial::VentanaMuestraElProgreso() {
    QTemporaryDir dir;
    TBaseHistorial base(dir.path());
    const QString ana = QStringLiteral("Ana");
    // Three attempts at lesson 4: "5" missed twice as "4" and "r" in each, everything else right.
    for (int n = 0; n < 3; ++n)
        GuardarIntento(base, ana, Leccion(0, 4), kHoy.addDays(n),
                       QStringLiteral("frf 555 juj ñaña 5"), 20 - 4 * n,
                       {{u'5', u'4'}, {u'j', u'h'}});
    GuardarIntento(base, ana, {TTipoTexto::Juego, 0, 0, QStringLiteral("Lluvia de letras")},
                   kHoy.addDays(5), QStringLiteral("abc"), 30);
    // Luis's attempt must not reach Ana's figures, so q stays untyped for her.
    GuardarIntento(base, QStringLiteral("Luis"), Leccion(0, 4), kHoy, QStringLiteral("qqqq"), 20);

    TFProgreso v(base, ana, Leccion(0, 4));
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.windowTitle(), QStringLiteral("Progreso - Ana"));
    // The lesson in practice: its three attempts, newest first, in the table and the chart.
    QCOMPARE(v.Modelo->rowCount(), 3);
    QCOMPARE(v.Grafico->NumPuntos(), 3);
    const auto celda = [&](int fila, int columna) {
        return v.Modelo->index(fila, columna).data().toString();
    };
    // The newest is n = 2, on day 3 at 10:00.
    QCOMPARE(celda(0, 0), QStringLiteral("03/12/2026 10:00"));
    QCOMPARE(celda(0, 1), QStringLiteral("Lección 4"));
    QCOMPARE(celda(0, 2), QStringLiteral("90")); // 18 hits in 12 seconds
    // 2 misses out of 20 presses.
    QCOMPARE(celda(0, 3), QStringLiteral("10 %"));
    QCOMPARE(celda(0, 5), QStringLiteral("Sí"));
    // The oldest: 18 hits in 20 s, so 18 × 60 / 20 = 54.
    QCOMPARE(celda(2, 2), QStringLiteral("54"));
    QCOMPARE(v.Modelo->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Errores %"));
    // Every attempt of every kind.
    v.ComboAlcance->setCurrentIndex(v.ComboAlcance->count() - 1);
    QCOMPARE(v.Modelo->rowCount(), 4);
    QCOMPARE(celda(0, 1), QStringLiteral("Juego: Lluvia de letras"));
    QCOMPARE(celda(0, 4), QStringLiteral("0 puntos"));

    // "5": 15 presses, 3 misses; "j" was missed as often but has only 9 presses.
    QCOMPARE(v.LabelTeclasAPracticar->text(), QStringLiteral("Teclas a practicar: 5"));
    TTeclaCalor *cinco = v.Mapa->TeclaDe(u'5');
    QVERIFY(cinco);
    // Each attempt gives 5 four hits and one miss, times three.
    QCOMPARE(cinco->Cifras().Pulsaciones(), 15);
    QCOMPARE(cinco->Cifras().Fallos, 3);
    // A 3/15 = 20 % miss rate maps to entry 4 of EscalaColores.
    QCOMPARE(cinco->Color(), EscalaColores()[4].first);
    // j has 3 misses in 9 presses, below ten, so it keeps the neutral last colour.
    QCOMPARE(v.Mapa->TeclaDe(u'j')->Color(), EscalaColores().back().first);
    QVERIFY2(cinco->toolTip().contains(QStringLiteral("15 pulsaciones, 3 errores (20,0 %)")),
             qPrintable(cinco->toolTip()));
    // Every timed hit took 200 ms; the decimal comma follows the window's number format.
    QVERIFY(cinco->toolTip().contains(QStringLiteral("tiempo medio 0,20 s")));
    QVERIFY(cinco->toolTip().contains(QStringLiteral("sobre todo \"4\" (3 veces)")));
    // Screen readers get the same text as the tooltip.
    QCOMPARE(cinco->accessibleDescription(), cinco->toolTip());
    // A key with too few presses stays neutral; one never typed says so.
    TTeclaCalor *f = v.Mapa->TeclaDe(u'f');
    // Two f's per attempt, three attempts: still below ten presses.
    QCOMPARE(f->Cifras().Pulsaciones(), 6);
    QCOMPARE(f->Color(), EscalaColores().back().first);
    QVERIFY(f->toolTip().contains(QStringLiteral("pocas pulsaciones")));
    // Only Luis typed q.
    QVERIFY(v.Mapa->TeclaDe(u'q')->toolTip().contains(QStringLiteral("sin pulsaciones")));
    // Space is typed 4 times in the lesson: 12 presses, no miss.
    TTeclaCalor *espacio = v.Mapa->TeclaDe(u' ');
    QCOMPARE(espacio->Cifras().Pulsaciones(), 12);
    // With no miss, space gets the first colour of the scale.
    QCOMPARE(espacio->Color(), EscalaColores().front().first);
    // The ñ key tells ñ from Ñ only when both were typed; here only ñ.
    QCOMPARE(v.Mapa->TeclaDe(u'Ñ'), v.Mapa->TeclaDe(u'ñ'));
    // Two ñ per attempt, three attempts.
    QCOMPARE(v.Mapa->TeclaDe(u'ñ')->Cifras().Pulsaciones(), 6);

    // Pointing at a point names its attempt.
    v.ComboAlcance->setCurrentIndex(1);
    // Point 2 carries the 90 PPM of the newest attempt, while the table lists the newest first.
    const QPoint punto = v.Grafico->PosicionPunto(2, true);
    // A pointer two pixels off the point still hits it.
    QCOMPARE(v.Grafico->PuntoEn(punto + QPoint(2, -2)), 2);
    QVERIFY(v.Grafico->TextoPunto(2).contains(QStringLiteral("PPM: 90")));
    // The top-left corner of the chart is on no point.
    QCOMPARE(v.Grafico->PuntoEn(QPoint(0, 0)), -1);

    // "Exportar..." writes where the dialog says; a cancelled dialog writes nothing.
    const QString csv = dir.filePath(QStringLiteral("exportado.csv"));
    // Replaces the file dialog, so the test never blocks on a modal window; an empty name stands
    // for a cancelled dialog.
    v.DialogoExportar = [] { return QString(); };
    v.BotonExportar->click();
    QVERIFY(!QFile::exists(csv));
    v.DialogoExportar = [&] { return csv; };
    v.BotonExportar->click();
    const QByteArray exportado = Leer(csv);
    QVERIFY(exportado.startsWith("\xEF\xBB\xBF\"Inicio\""));
    QCOMPARE(exportado.count("\r\n"), 5); // the header and Ana's four attempts

    // A lesson in practice never practised before: the window starts on every lesson.
    TFProgreso otra(base, ana, Leccion(0, 5));
    // With no attempts at lesson 5, the window opens on the every-lesson scope.
    QCOMPARE(otra.ComboAlcance->currentData().toInt(), int(TFiltroIntentos::Lecciones));
    // Ana's three lesson-4 attempts; the game is not a lesson.
    QCOMPARE(otra.Modelo->rowCount(), 3);
}

void TstHistorial::VentanaSinIntentos() {
    QTemporaryDir dir;
    TBaseHistorial base(dir.path());
    // No user and no lesson in practice.
    TFProgreso v(base, QString(), std::nullopt);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // Without a user, the title carries no name.
    QCOMPARE(v.windowTitle(), QStringLiteral("Progreso"));
    QCOMPARE(v.Modelo->rowCount(), 0);
    // Two scopes only, as there is no lesson in practice to offer.
    QCOMPARE(v.ComboAlcance->count(), 2);
    QCOMPARE(v.LabelTeclasAPracticar->text(),
             QStringLiteral("Teclas a practicar: ninguna por ahora"));
    for (TTeclaCalor *t : v.Mapa->TodasLasTeclas())
        QCOMPARE(t->Color(), EscalaColores().back().first);
}

// Expands to a main() that creates the application object the window needs and runs every slot in
// the order declared.
QTEST_MAIN(TstHistorial)
#include "tst_historial.moc"
