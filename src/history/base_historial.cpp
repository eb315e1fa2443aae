/*
 * Keeps each practice attempt in a SQLite file, together with per-key counts and the characters
 * typed in place of the expected ones. It reads them back as attempt lists, the previous attempt
 * at a text, per-key summaries over recent strokes, and a CSV export. Each database method first
 * calls Abrir, which opens a named connection once, checks the schema version and integrity, moves
 * an unreadable or newer file aside to start a new one, and migrates older files step by step.
 * Each attempt is written in one transaction, and a failure to write is reported once per object
 * through Avisar or the log. Ejecucion marks the attempts of this process so that MoverAnonimos
 * can later give the anonymous ones to a user.
 */
#include "history/base_historial.h"

#include "practice/motor_practica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringConverter>
#include <QTextStream>
#include <QUuid>
#include <QtDebug>

#include <algorithm>
#include <atomic>

namespace velotip {

namespace {

// The statements that take a database from each version to the next; the first entry builds
// version 1 from an empty file.
const QList<QStringList> &Migraciones() {
    // Entry v holds the statements that take a file from version v to v+1, and Migrar runs them
    // from the file's user_version onwards; Preparar compares that version with VersionEsquema, so
    // the two counts have to agree.
    static const QList<QStringList> pasos{
        {
            QStringLiteral("CREATE TABLE intentos ("
                           " id INTEGER PRIMARY KEY,"
                           " ejecucion TEXT NOT NULL DEFAULT '',"
                           " usuario TEXT,"
                           " tipo INTEGER NOT NULL,"
                           " pack INTEGER NOT NULL DEFAULT 0,"
                           " numero INTEGER NOT NULL DEFAULT 0,"
                           " nombre TEXT NOT NULL DEFAULT '',"
                           " inicio INTEGER NOT NULL,"
                           " fin INTEGER NOT NULL,"
                           " segundos INTEGER NOT NULL,"
                           " aciertos INTEGER NOT NULL,"
                           " errores INTEGER NOT NULL,"
                           " ppm INTEGER NOT NULL,"
                           " errores_pct INTEGER NOT NULL,"
                           " nota INTEGER NOT NULL,"
                           " puntos INTEGER NOT NULL DEFAULT 0,"
                           " terminado INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX intentos_usuario ON intentos (usuario, inicio)"),
            QStringLiteral("CREATE TABLE teclas ("
                           " intento INTEGER NOT NULL REFERENCES intentos (id) ON DELETE CASCADE,"
                           " tecla TEXT NOT NULL,"
                           " aciertos INTEGER NOT NULL,"
                           " fallos INTEGER NOT NULL,"
                           " ms_aciertos INTEGER NOT NULL,"
                           " aciertos_medidos INTEGER NOT NULL,"
                           " PRIMARY KEY (intento, tecla)) WITHOUT ROWID"),
            QStringLiteral("CREATE TABLE sustituciones ("
                           " intento INTEGER NOT NULL REFERENCES intentos (id) ON DELETE CASCADE,"
                           " esperada TEXT NOT NULL,"
                           " escrita TEXT NOT NULL,"
                           " veces INTEGER NOT NULL,"
                           " PRIMARY KEY (intento, esperada, escrita)) WITHOUT ROWID"),
        },
    };
    return pasos;
}

// A typed null QVariant binds as SQL NULL; an empty string would bind as '' and would never match
// the NULL rows.
QVariant Usuario(const QString &usuario) {
    // Without a user the column holds NULL, which "usuario IS ?" matches.
    return usuario.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(usuario);
}

// An invalid time is stored as 0 so that the NOT NULL columns always get a value; Fecha reads that
// 0 back as the epoch, not as an invalid time.
qint64 Ms(const QDateTime &t) {
    return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}

QDateTime Fecha(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms);
}

// Keys are stored as one-character text: an empty or NULL value gives the null QChar, and only the
// first UTF-16 unit is kept.
QChar Caracter(const QVariant &v) {
    const QString s = v.toString();
    return s.isEmpty() ? QChar() : s.front();
}

// Built-in lessons and exams are told apart by their numbers (their captions may change from one
// version to the next); files and games by their names.
bool PorNumero(const TTextoPracticado &t) {
    // An exam numbered 0 or below is matched by its name, like files and games.
    return t.Tipo == TTipoTexto::Leccion || (t.Tipo == TTipoTexto::Examen && t.Numero > 0);
}

// Filter conditions with their bound values, after "usuario IS ?".
QString Condiciones(const TFiltroIntentos &filtro) {
    // The placeholders returned here must match, in count and order, the values Ligar binds; both
    // functions branch on the same alcance and the same PorNumero test.
    switch (filtro.alcance) {
    case TFiltroIntentos::Todos:
        return QString();
    case TFiltroIntentos::Lecciones:
        return QStringLiteral(" AND tipo = ?");
    case TFiltroIntentos::UnTexto:
        return PorNumero(filtro.Texto) ? QStringLiteral(" AND tipo = ? AND pack = ? AND numero = ?")
                                       : QStringLiteral(" AND tipo = ? AND nombre = ?");
    }
    return QString();
}

void Ligar(QSqlQuery &q, const TFiltroIntentos &filtro) {
    if (filtro.alcance == TFiltroIntentos::Lecciones) q.addBindValue(qint32(TTipoTexto::Leccion));
    if (filtro.alcance == TFiltroIntentos::UnTexto) {
        q.addBindValue(qint32(filtro.Texto.Tipo));
        if (PorNumero(filtro.Texto)) {
            q.addBindValue(filtro.Texto.Pack);
            q.addBindValue(filtro.Texto.Numero);
        } else {
            // A null name is bound as empty text, the same way Guardar stores it in the NOT NULL
            // column, so the comparison finds those rows.
            q.addBindValue(filtro.Texto.Nombre.isNull() ? QStringLiteral("") : filtro.Texto.Nombre);
        }
    }
}

// LeerIntento reads these columns by position, so their order here and the indexes there must
// change together.
const QString kColumnas = QStringLiteral(
    "id, usuario, tipo, pack, numero, nombre, inicio, fin, segundos, aciertos, errores, ppm,"
    " errores_pct, nota, puntos, terminado");

TIntento LeerIntento(const QSqlQuery &q) {
    TIntento i;
    i.Id = q.value(0).toLongLong();
    i.Usuario = q.value(1).toString();
    i.Texto.Tipo = TTipoTexto(q.value(2).toInt());
    i.Texto.Pack = q.value(3).toInt();
    i.Texto.Numero = q.value(4).toInt();
    i.Texto.Nombre = q.value(5).toString();
    i.Inicio = Fecha(q.value(6).toLongLong());
    i.Fin = Fecha(q.value(7).toLongLong());
    i.Segundos = q.value(8).toInt();
    i.Aciertos = q.value(9).toInt();
    i.Errores = q.value(10).toInt();
    i.PPM = q.value(11).toInt();
    i.PorcentajeErrores = q.value(12).toInt();
    i.Nota = q.value(13).toInt();
    i.Puntos = q.value(14).toInt();
    i.Terminado = q.value(15).toBool();
    return i;
}

// A CSV field: quoted, quotes doubled; a text a spreadsheet would take for a formula is
// kept as text.
QString Campo(const QString &texto) {
    QString t = texto;
    // A leading =, +, - or @ gets an apostrophe before it, so -5 is written as '-5.
    if (!t.isEmpty() && QStringLiteral("=+-@").contains(t.front())) t.prepend(u'\'');
    t.replace(u'"', QStringLiteral("\"\""));
    // Quotes inside are doubled: ab"c becomes "ab""c".
    return u'"' + t + u'"';
}

} // namespace

// Space and comma get words because the list joins names with commas, where a bare space or comma
// could not be read; every other character uses NombreTecla.
QString NombreEnLista(QChar c) {
    switch (c.unicode()) {
    case u' ':
        return QStringLiteral("espacio");
    case u',':
        return QStringLiteral("coma");
    default:
        return NombreTecla(c);
    }
}

// With no previous attempt the text is empty. The plus sign is added only for gains, because arg
// already prints the minus: 45 after 40 gives "+5", and 38 after 40 gives "-2".
QString TextoComparacionPPM(qint32 ppm, const std::optional<TIntento> &anterior) {
    if (!anterior) return QString();
    const qint32 diferencia = ppm - anterior->PPM;
    if (diferencia == 0)
        return QStringLiteral("PPM: %1 (igual que en el intento anterior)").arg(ppm);
    return QStringLiteral("PPM: %1 (%2%3 respecto al intento anterior)")
        .arg(ppm)
        .arg(diferencia > 0 ? QStringLiteral("+") : QString())
        .arg(diferencia);
}

// Only keys with at least MinimoPulsacionesTecla strokes and one failure or more are ranked. They
// are ordered by failure rate, highest first, then by more strokes, then by character, so the same
// data always gives the same list.
QList<QChar> TeclasAPracticar(const QHash<QChar, TResumenTecla> &teclas, int maximo) {
    QList<TResumenTecla> candidatas;
    for (const TResumenTecla &t : teclas)
        if (t.Cifras.Pulsaciones() >= MinimoPulsacionesTecla && t.Cifras.Fallos > 0)
            candidatas.append(t);
    std::sort(candidatas.begin(), candidatas.end(),
              [](const TResumenTecla &a, const TResumenTecla &b) {
                  // a.Fallos / a.Pulsaciones > b.Fallos / b.Pulsaciones, without rounding
                  const qint64 izq = qint64(a.Cifras.Fallos) * b.Cifras.Pulsaciones();
                  // 2 failures in 10 strokes against 3 in 20: 2 * 20 = 40 beats 3 * 10 = 30, so
                  // the first key ranks higher (20% against 15%); each product is widened to 64
                  // bits before multiplying.
                  const qint64 der = qint64(b.Cifras.Fallos) * a.Cifras.Pulsaciones();
                  if (izq != der) return izq > der;
                  if (a.Cifras.Pulsaciones() != b.Cifras.Pulsaciones())
                      return a.Cifras.Pulsaciones() > b.Cifras.Pulsaciones();
                  return a.Tecla < b.Tecla;
              });
    QList<QChar> lista;
    for (const TResumenTecla &t : candidatas) {
        // A maximo of 0 or below gives an empty list.
        if (lista.size() >= maximo) break;
        lista.append(t.Tecla);
    }
    return lista;
}

QString TextoTeclasAPracticar(const QList<QChar> &teclas) {
    QStringList nombres;
    for (QChar c : teclas)
        nombres.append(NombreEnLista(c));
    return QStringLiteral("Teclas a practicar: ") + nombres.join(QStringLiteral(", "));
}

// Ejecucion is one random id per process, shared by every object, while each object takes a new
// connection name from the counter, because Qt's named connections must be unique within the
// process. Nothing is opened until Abrir.
TBaseHistorial::TBaseHistorial(const QString &carpeta_) : carpeta(carpeta_) {
    static std::atomic<int> contador{0};
    static const QString ejecucionProceso = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Ejecucion = ejecucionProceso;
    ruta = QDir(carpeta).filePath(QString::fromLatin1(NombreArchivo));
    conexion = QStringLiteral("velotip-historial-%1").arg(++contador);
}

TBaseHistorial::~TBaseHistorial() {
    CerrarConexion();
}

void TBaseHistorial::Avisa(const QString &texto) {
    if (Avisar)
        Avisar(texto);
    else
        qWarning().noquote() << texto;
}

// avisadoEscritura keeps the write failure to one warning per object, however many writes fail
// afterwards.
void TBaseHistorial::AvisarUnaVez(const QString &texto) {
    if (avisadoEscritura) return;
    avisadoEscritura = true;
    Avisa(texto);
}

bool TBaseHistorial::AbrirConexion() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
    db.setDatabaseName(ruta);
    // Another Velotip may be writing its attempt: wait for it rather than fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    // QSQLITE creates the file when it is missing; Preparar and Migrar then build the schema in
    // it.
    return db.open();
}

// The handle is scoped so that it is destroyed before removeDatabase, which otherwise warns that
// the connection is still in use.
void TBaseHistorial::CerrarConexion() {
    if (!QSqlDatabase::contains(conexion)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(conexion, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(conexion);
    abierta = false;
}

// Each step runs in its own transaction together with its user_version update, so a failure leaves
// the file at the last step fully applied; a file at version 0 runs entry 0 and becomes version 1.
bool TBaseHistorial::Migrar(int desde) {
    QSqlDatabase db = QSqlDatabase::database(conexion, false);
    const QList<QStringList> &pasos = Migraciones();
    for (int v = desde; v < int(pasos.size()); ++v) {
        if (!db.transaction()) return false;
        QSqlQuery q(db);
        bool bien = true;
        for (const QString &sql : pasos[v])
            bien = bien && q.exec(sql);
        // PRAGMA takes no bound parameter; the number is ours.
        bien = bien && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
        if (!bien || !db.commit()) {
            db.rollback();
            return false;
        }
    }
    return true;
}

// The connection is closed first so that the files can be renamed. The file is moved to a name
// holding the current time, with -2, -3 and so on added while that name is taken, and its -wal and
// -shm files go along with it, so a new file at ruta starts without them. motivo is reported with
// the new path filled into %1.
void TBaseHistorial::Apartar(const QString &motivo) {
    CerrarConexion();
    const QString sufijo =
        QStringLiteral(".apartado-") + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss");
    QString destino = ruta + sufijo;
    for (int n = 2; QFileInfo::exists(destino); ++n)
        destino = ruta + sufijo + u'-' + QString::number(n);
    QFile::rename(ruta, destino);
    for (const char *resto : {"-wal", "-shm"}) {
        const QString r = ruta + QLatin1String(resto);
        if (QFileInfo::exists(r)) QFile::rename(r, destino + QLatin1String(resto));
    }
    Avisa(motivo.arg(QDir::toNativeSeparators(destino)));
}

// The result is Inservible when the version cannot be read, is newer than VersionEsquema, or an
// existing schema fails quick_check, and motivo then holds the message for Apartar. Version 0 is a
// new or empty file and skips the check. A failed migration gives SinEscritura, and the file is
// kept.
TBaseHistorial::TEstadoArchivo TBaseHistorial::Preparar(QString &motivo) {
    QSqlDatabase db = QSqlDatabase::database(conexion, false);
    QSqlQuery q(db);
    const QString danada = QStringLiteral(
        "El historial de progreso estaba dañado y no se podía leer. Se ha guardado aparte como "
        "\"%1\" y se empieza un historial nuevo.");
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        motivo = danada;
        return TEstadoArchivo::Inservible;
    }
    const int version = q.value(0).toInt();
    if (version > VersionEsquema) {
        motivo = QStringLiteral("El historial de progreso es de una versión más reciente de "
                                "Velotip. Se ha guardado aparte como \"%1\" y se empieza un "
                                "historial nuevo.");
        return TEstadoArchivo::Inservible;
    }
    if (version > 0) {
        const bool leido = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next();
        if (!leido || q.value(0).toString() != QLatin1String("ok")) {
            motivo = danada;
            return TEstadoArchivo::Inservible;
        }
    }
    // WAL lets another process read while one writes. foreign_keys has to be turned on for each
    // connection, or the ON DELETE CASCADE of teclas and sustituciones does nothing.
    q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (version < VersionEsquema && !Migrar(version)) return TEstadoArchivo::SinEscritura;
    return TEstadoArchivo::Bien;
}

// After a success later calls return at once, and a failure leaves abierta false so the next call
// tries again. An unusable file is moved aside and the loop opens a new one at the same path; if
// that one is unusable too, it is moved aside as well and Abrir fails. A folder that cannot be
// made, or a file that cannot be opened or migrated, ends with the one-time warning.
bool TBaseHistorial::Abrir() {
    if (abierta) return true;
    const QString sinEscribir =
        QStringLiteral("No se puede guardar el historial de progreso en \"%1\": el disco está "
                       "lleno o no hay permiso para escribir. Los intentos de esta sesión no "
                       "se guardarán.")
            .arg(QDir::toNativeSeparators(ruta));
    if (!QDir().mkpath(carpeta)) {
        AvisarUnaVez(sinEscribir);
        return false;
    }
    // A file that had to be moved aside is replaced by a new one, once.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        QString motivo;
        const TEstadoArchivo estado =
            AbrirConexion() ? Preparar(motivo) : TEstadoArchivo::SinEscritura;
        if (estado == TEstadoArchivo::Bien) {
            abierta = true;
            return true;
        }
        if (estado == TEstadoArchivo::Inservible) {
            Apartar(motivo);
            continue;
        }
        CerrarConexion();
        AvisarUnaVez(sinEscribir);
        return false;
    }
    CerrarConexion();
    return false;
}

// Returns the new attempt's id, or 0 on any failure. The attempt row, its key rows and its
// substitution rows go in one transaction, so a failure leaves none of them; fallo rolls back and
// reports the failing query's error, or the connection's when no query failed.
qint64 TBaseHistorial::Guardar(const TIntento &i, const TRegistroIntento &registro) {
    if (!Abrir()) return 0;
    QSqlDatabase db = QSqlDatabase::database(conexion, false);
    const auto fallo = [&](QSqlQuery *q) -> qint64 {
        const QString error = q ? q->lastError().text() : db.lastError().text();
        db.rollback();
        AvisarUnaVez(QStringLiteral("No se puede guardar el historial de progreso en \"%1\": el "
                                    "disco está lleno o no hay permiso para escribir (%2). Los "
                                    "intentos de esta sesión no se guardarán.")
                         .arg(QDir::toNativeSeparators(ruta), error));
        return 0;
    };
    if (!db.transaction()) return fallo(nullptr);
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO intentos (ejecucion, usuario, tipo, pack, numero, nombre, inicio, fin,"
        " segundos, aciertos, errores, ppm, errores_pct, nota, puntos, terminado)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(Ejecucion);
    q.addBindValue(Usuario(i.Usuario));
    q.addBindValue(qint32(i.Texto.Tipo));
    q.addBindValue(i.Texto.Pack);
    q.addBindValue(i.Texto.Numero);
    q.addBindValue(i.Texto.Nombre.isNull() ? QStringLiteral("") : i.Texto.Nombre);
    q.addBindValue(Ms(i.Inicio));
    q.addBindValue(Ms(i.Fin));
    q.addBindValue(i.Segundos);
    q.addBindValue(i.Aciertos);
    q.addBindValue(i.Errores);
    q.addBindValue(i.PPM);
    q.addBindValue(i.PorcentajeErrores);
    q.addBindValue(i.Nota);
    q.addBindValue(i.Puntos);
    q.addBindValue(i.Terminado ? 1 : 0);
    if (!q.exec()) return fallo(&q);
    // The id of the new intentos row is what the key and substitution rows point to.
    const qint64 id = q.lastInsertId().toLongLong();

    QSqlQuery t(db);
    t.prepare(QStringLiteral("INSERT INTO teclas (intento, tecla, aciertos, fallos, ms_aciertos,"
                             " aciertos_medidos) VALUES (?, ?, ?, ?, ?, ?)"));
    // The statement is prepared once and run once for each key, with its six values bound in
    // placeholder order.
    for (const auto &[tecla, c] : registro.Teclas()) {
        t.addBindValue(id);
        t.addBindValue(QString(tecla));
        t.addBindValue(c.Aciertos);
        t.addBindValue(c.Fallos);
        t.addBindValue(c.MsAciertos);
        t.addBindValue(c.AciertosMedidos);
        if (!t.exec()) return fallo(&t);
    }
    QSqlQuery s(db);
    s.prepare(QStringLiteral(
        "INSERT INTO sustituciones (intento, esperada, escrita, veces) VALUES (?, ?, ?, ?)"));
    for (const TSustitucion &x : registro.Sustituciones()) {
        s.addBindValue(id);
        s.addBindValue(QString(x.Esperada));
        s.addBindValue(QString(x.Escrita));
        s.addBindValue(x.Veces);
        if (!s.exec()) return fallo(&s);
    }
    if (!db.commit()) return fallo(nullptr);
    // Only anonymous attempts saved by this object are counted, so MoverAnonimos can skip the
    // database when there are none.
    if (i.Usuario.isEmpty()) ++anonimosGuardados;
    return id;
}

// Attempts come newest first, with the larger id first when two start at the same time; a limite
// of 0 or below returns them all. Values are bound in placeholder order: the user, then the
// filter's values, then the limit.
QList<TIntento> TBaseHistorial::Intentos(const QString &usuario, const TFiltroIntentos &filtro,
                                         int limite) {
    QList<TIntento> lista;
    if (!Abrir()) return lista;
    QSqlQuery q(QSqlDatabase::database(conexion, false));
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT ") + kColumnas +
                  QStringLiteral(" FROM intentos WHERE usuario IS ?") + Condiciones(filtro) +
                  QStringLiteral(" ORDER BY inicio DESC, id DESC");
    if (limite > 0) sql += QStringLiteral(" LIMIT ?");
    q.prepare(sql);
    q.addBindValue(Usuario(usuario));
    Ligar(q, filtro);
    if (limite > 0) q.addBindValue(limite);
    if (!q.exec()) return lista;
    while (q.next())
        lista.append(LeerIntento(q));
    return lista;
}

// Only an attempt that started strictly before antesDe is returned, so one starting exactly at
// antesDe is never its own predecessor.
std::optional<TIntento> TBaseHistorial::IntentoAnterior(const QString &usuario,
                                                        const TTextoPracticado &texto,
                                                        const QDateTime &antesDe) {
    if (!Abrir()) return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(conexion, false));
    q.prepare(QStringLiteral("SELECT ") + kColumnas +
              QStringLiteral(" FROM intentos WHERE usuario IS ?") +
              Condiciones({TFiltroIntentos::UnTexto, texto}) +
              QStringLiteral(" AND inicio < ? ORDER BY inicio DESC, id DESC LIMIT 1"));
    q.addBindValue(Usuario(usuario));
    Ligar(q, {TFiltroIntentos::UnTexto, texto});
    q.addBindValue(Ms(antesDe));
    if (!q.exec() || !q.next()) return std::nullopt;
    return LeerIntento(q);
}

QHash<QChar, TResumenTecla> TBaseHistorial::Teclas(const QString &usuario,
                                                   qint32 ultimasPulsaciones) {
    QHash<QChar, TResumenTecla> teclas;
    if (!Abrir()) return teclas;
    QSqlDatabase db = QSqlDatabase::database(conexion, false);
    // How many of the newest attempts hold the keystrokes asked for.
    qint64 cuantos = -1; // all
    if (ultimasPulsaciones > 0) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT aciertos + errores FROM intentos WHERE usuario IS ?"
                                 " ORDER BY inicio DESC, id DESC"));
        q.addBindValue(Usuario(usuario));
        if (!q.exec()) return teclas;
        qint64 suma = 0;
        cuantos = 0;
        // Attempts are added until the sum reaches the request. For 500 strokes over newest
        // attempts of 300, 250 and 400, the loop stops after two (550), so the window can pass the
        // request by part of one attempt; no attempts at all gives cuantos 0 and empty results.
        while (suma < ultimasPulsaciones && q.next()) {
            suma += q.value(0).toLongLong();
            ++cuantos;
        }
    }
    // The same subquery picks the newest cuantos attempts for both the key totals and the
    // substitutions; SQLite takes a negative LIMIT, such as the -1 left when every attempt is
    // asked for, as no limit.
    const QString ultimos =
        QStringLiteral(" WHERE intento IN (SELECT id FROM intentos WHERE usuario IS ?"
                       " ORDER BY inicio DESC, id DESC LIMIT ?)");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT tecla, SUM(aciertos), SUM(fallos), SUM(ms_aciertos),"
                             " SUM(aciertos_medidos) FROM teclas") +
              ultimos + QStringLiteral(" GROUP BY tecla"));
    q.addBindValue(Usuario(usuario));
    q.addBindValue(cuantos);
    if (!q.exec()) return teclas;
    while (q.next()) {
        TResumenTecla r;
        r.Tecla = Caracter(q.value(0));
        r.Cifras.Aciertos = q.value(1).toInt();
        r.Cifras.Fallos = q.value(2).toInt();
        r.Cifras.MsAciertos = q.value(3).toLongLong();
        r.Cifras.AciertosMedidos = q.value(4).toInt();
        teclas.insert(r.Tecla, r);
    }
    // Rows come most frequent first, so each key's Sustitutas list is ordered by count, with ties
    // by the written character; substitutions for a key that has no row in teclas are dropped.
    q.prepare(QStringLiteral("SELECT esperada, escrita, SUM(veces) AS n FROM sustituciones") +
              ultimos + QStringLiteral(" GROUP BY esperada, escrita ORDER BY n DESC, escrita"));
    q.addBindValue(Usuario(usuario));
    q.addBindValue(cuantos);
    if (!q.exec()) return teclas;
    while (q.next()) {
        const QChar esperada = Caracter(q.value(0));
        auto it = teclas.find(esperada);
        if (it != teclas.end()) it->Sustitutas.append({Caracter(q.value(1)), q.value(2).toInt()});
    }
    return teclas;
}

int TBaseHistorial::MoverAnonimos(const QString &usuario) {
    // Nothing was written without a user in this run: the database need not be opened.
    if (usuario.isEmpty() || anonimosGuardados == 0 || !Abrir()) return 0;
    QSqlQuery q(QSqlDatabase::database(conexion, false));
    q.prepare(
        QStringLiteral("UPDATE intentos SET usuario = ? WHERE usuario IS NULL AND ejecucion = ?"));
    q.addBindValue(usuario);
    q.addBindValue(Ejecucion);
    if (!q.exec()) return 0;
    anonimosGuardados = 0;
    return q.numRowsAffected();
}

// Attempts come from Intentos with no filter and no limit, newest first. The key and substitution
// details are first gathered by attempt id, then joined with spaces into one field each. Fields
// are separated by ';', lines end in CRLF, and the text is UTF-8 with a byte order mark.
bool TBaseHistorial::ExportarCSV(const QString &usuario, QIODevice &destino) {
    if (!Abrir()) return false;
    const QList<TIntento> intentos = Intentos(usuario);
    QSqlDatabase db = QSqlDatabase::database(conexion, false);
    QHash<qint64, QStringList> teclas, sustituciones;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT t.intento, t.tecla, t.aciertos, t.fallos, t.ms_aciertos, t.aciertos_medidos"
        " FROM teclas t JOIN intentos i ON i.id = t.intento WHERE i.usuario IS ?"
        " ORDER BY t.intento, t.tecla"));
    q.addBindValue(Usuario(usuario));
    if (!q.exec()) return false;
    while (q.next()) {
        const qint32 aciertos = q.value(2).toInt(), fallos = q.value(3).toInt();
        const qint32 medidos = q.value(5).toInt();
        // The average is the time of the measured hits divided by their count, truncated, or "-"
        // when none was measured: 4200 ms over 12 measured hits gives 350, written as
        // name=20/3/350 for 17 hits and 3 failures.
        const QString ms =
            medidos ? QString::number(q.value(4).toLongLong() / medidos) : QStringLiteral("-");
        teclas[q.value(0).toLongLong()].append(QStringLiteral("%1=%2/%3/%4")
                                                   .arg(NombreTecla(Caracter(q.value(1))))
                                                   .arg(aciertos + fallos)
                                                   .arg(fallos)
                                                   .arg(ms));
    }
    q.prepare(QStringLiteral("SELECT s.intento, s.esperada, s.escrita, s.veces"
                             " FROM sustituciones s JOIN intentos i ON i.id = s.intento"
                             " WHERE i.usuario IS ? ORDER BY s.intento, s.veces DESC"));
    q.addBindValue(Usuario(usuario));
    if (!q.exec()) return false;
    while (q.next())
        sustituciones[q.value(0).toLongLong()].append(
            QStringLiteral("%1>%2=%3")
                .arg(NombreTecla(Caracter(q.value(1))), NombreTecla(Caracter(q.value(2))))
                .arg(q.value(3).toInt()));

    QTextStream salida(&destino);
    salida.setEncoding(QStringConverter::Utf8);
    salida.setGenerateByteOrderMark(true);
    const QStringList cabecera{
        QStringLiteral("Inicio"),
        QStringLiteral("Fin"),
        QStringLiteral("Usuario"),
        QStringLiteral("Texto"),
        QStringLiteral("Segundos"),
        QStringLiteral("Aciertos"),
        QStringLiteral("Errores"),
        QStringLiteral("PPM"),
        QStringLiteral("% errores"),
        QStringLiteral("Nota"),
        QStringLiteral("Puntos"),
        QStringLiteral("Terminado"),
        QStringLiteral("Teclas (tecla=pulsaciones/errores/ms medio)"),
        QStringLiteral("Escritas por error (esperada>escrita=veces)"),
    };
    QStringList campos;
    for (const QString &c : cabecera)
        campos.append(Campo(c));
    salida << campos.join(u';') << "\r\n";
    for (const TIntento &i : intentos) {
        // Texts go through Campo and are quoted; numbers are written bare.
        campos = {
            Campo(i.Inicio.toString(Qt::ISODate)),
            Campo(i.Fin.toString(Qt::ISODate)),
            Campo(i.Usuario),
            Campo(DescribirTexto(i.Texto)),
            QString::number(i.Segundos),
            QString::number(i.Aciertos),
            QString::number(i.Errores),
            QString::number(i.PPM),
            QString::number(i.PorcentajeErrores),
            QString::number(i.Nota),
            QString::number(i.Puntos),
            Campo(i.Terminado ? QStringLiteral("Sí") : QStringLiteral("No")),
            Campo(teclas.value(i.Id).join(u' ')),
            Campo(sustituciones.value(i.Id).join(u' ')),
        };
        salida << campos.join(u';') << "\r\n";
    }
    salida.flush();
    // A write error, such as a full device, shows in the stream's status and makes the export
    // fail.
    return salida.status() == QTextStream::Ok;
}

bool TBaseHistorial::ExportarCSV(const QString &usuario, const QString &archivo) {
    // QSaveFile writes to a temporary file and replaces archivo only on commit, so a failed export
    // leaves an existing file as it was; cancelWriting discards the partial output.
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (!ExportarCSV(usuario, static_cast<QIODevice &>(f))) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace velotip
