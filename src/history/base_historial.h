#pragma once

// The learner's record: every attempt and its per-key figures in a SQLite database in the
// user's data folder. Nothing is opened until the first write or the first read.

#include "history/registro.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

namespace velotip {

// Which attempts a list or a chart shows.
struct TFiltroIntentos {
    enum Alcance { Todos, Lecciones, UnTexto } alcance = Todos;
    TTextoPracticado Texto; // for UnTexto
};

// A key's figures summed over many attempts.
struct TResumenTecla {
    QChar Tecla;
    TCifrasTecla Cifras;
    QList<QPair<QChar, qint32>> Sustitutas; // most frequent first
    double PorcentajeErrores() const {
        return Cifras.Pulsaciones() ? 100.0 * Cifras.Fallos / Cifras.Pulsaciones() : 0.0;
    }
    // Mean milliseconds to a correct hit; negative when no hit was timed.
    double MsMedio() const {
        return Cifras.AciertosMedidos ? double(Cifras.MsAciertos) / Cifras.AciertosMedidos : -1.0;
    }
};

// Keys with fewer presses than this are not judged: too few to say anything.
inline constexpr qint32 MinimoPulsacionesTecla = 10;

// The keys to practise, worst error rate first: at least MinimoPulsacionesTecla presses and
// one miss each; at most `maximo`.
QList<QChar> TeclasAPracticar(const QHash<QChar, TResumenTecla> &teclas, int maximo = 5);
// A key's name in a list of keys: the character, or a word where the character would be lost
// or read as the list's separator (space, comma, tab, return).
QString NombreEnLista(QChar c);
// "Teclas a practicar: 5, ñ, k".
QString TextoTeclasAPracticar(const QList<QChar> &teclas);

// The line of the lesson results that compares with the previous attempt at the same text,
// "PPM: 142 (+12 respecto al intento anterior)"; empty when there is none.
QString TextoComparacionPPM(qint32 ppm, const std::optional<TIntento> &anterior);

class TBaseHistorial {
  public:
    static constexpr int VersionEsquema = 1;
    static constexpr const char *NombreArchivo = "historial.sqlite";

    // The database lives in `carpeta` (created when missing).
    explicit TBaseHistorial(const QString &carpeta);
    ~TBaseHistorial();
    TBaseHistorial(const TBaseHistorial &) = delete;
    TBaseHistorial &operator=(const TBaseHistorial &) = delete;

    QString Ruta() const { return ruta; }

    // Shows a message to the learner (the program's message window); without it, a warning
    // on the console. Called at most once per run for a database that cannot be written.
    std::function<void(const QString &)> Avisar;

    // The run the attempts without a user belong to (see MoverAnonimos).
    QString Ejecucion;

    // Opens the database if it is not open; false if it cannot be used.
    bool Abrir();
    bool Abierta() const { return abierta; }

    // Writes an attempt with the recorder's per-key figures, in one transaction. Returns
    // the attempt's id, or 0 when it could not be written.
    qint64 Guardar(const TIntento &intento, const TRegistroIntento &registro);

    // Attempts of a user (empty: without a user), newest first; `limite` 0 means all.
    QList<TIntento> Intentos(const QString &usuario, const TFiltroIntentos &filtro = {},
                             int limite = 0);
    // The latest attempt at the same text by the same user that started before `antesDe`.
    std::optional<TIntento> IntentoAnterior(const QString &usuario, const TTextoPracticado &texto,
                                            const QDateTime &antesDe);
    // Per-key figures over the user's most recent attempts, taking whole attempts until they
    // hold at least `ultimasPulsaciones` keystrokes (0: all).
    QHash<QChar, TResumenTecla> Teclas(const QString &usuario, qint32 ultimasPulsaciones = 0);
    // Gives the attempts made without a user in this run to `usuario`. Returns how many moved.
    int MoverAnonimos(const QString &usuario);

    // One row per attempt, newest first, with its per-key figures; UTF-8 with a byte-order mark.
    bool ExportarCSV(const QString &usuario, QIODevice &destino);
    bool ExportarCSV(const QString &usuario, const QString &archivo);

  private:
    bool AbrirConexion();
    void CerrarConexion();
    enum class TEstadoArchivo { Bien, Inservible, SinEscritura };
    // Checks the open file and brings its schema up to date; for a file to move aside, the
    // message that says why.
    TEstadoArchivo Preparar(QString &motivo);
    bool Migrar(int desde);
    void Apartar(const QString &motivo);
    void AvisarUnaVez(const QString &texto);
    void Avisa(const QString &texto);

    QString carpeta, ruta, conexion;
    bool abierta = false;
    bool avisadoEscritura = false;
    int anonimosGuardados = 0; // attempts without a user written in this run
};

} // namespace velotip
