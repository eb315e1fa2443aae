#pragma once

// What one attempt at a text leaves behind: its description and figures, and the per-key
// figures gathered while it is typed.

#include "practice/estado_practica.h"

#include <QChar>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <array>

namespace velotip {

// The kind of text an attempt was made at.
enum class TTipoTexto : qint32 {
    Leccion = 0, // a built-in lesson: pack and number
    Archivo = 1, // a text file of the learner's own: its name
    Examen = 2,  // an exam: its number (built-in) or its file name
    Juego = 3,   // a game: its name
};

// Which text was practised. Built-in lessons and exams are the same text when their pack and
// number match; files and games when their names match.
struct TTextoPracticado {
    TTipoTexto Tipo = TTipoTexto::Leccion;
    qint32 Pack = 0;
    qint32 Numero = 0;
    QString Nombre; // file name or game name; for lessons and built-in exams, their caption
    bool operator==(const TTextoPracticado &) const = default;
};

// How a text is named in the progress window and the export.
QString DescribirTexto(const TTextoPracticado &texto);

// One attempt as it is kept.
struct TIntento {
    qint64 Id = 0;   // 0 until written
    QString Usuario; // empty: practised without a user
    TTextoPracticado Texto;
    QDateTime Inicio, Fin;
    qint32 Segundos = 0;
    qint32 Aciertos = 0;
    qint32 Errores = 0;
    qint32 PPM = 0;
    qint32 PorcentajeErrores = 0;
    qint32 Nota = 0;
    qint32 Puntos = 0; // games only
    bool Terminado = false;
};

// Figures of one expected character within an attempt.
struct TCifrasTecla {
    qint32 Aciertos = 0;
    qint32 Fallos = 0;
    qint64 MsAciertos = 0;      // summed time from the previous keystroke to each timed hit
    qint32 AciertosMedidos = 0; // hits that had a previous keystroke to time from
    qint32 Pulsaciones() const { return Aciertos + Fallos; }
};

// A wrong key: what was expected, what was typed, how often.
struct TSustitucion {
    QChar Esperada, Escrita;
    qint32 Veces = 0;
};

// An attempt with no more judged keystrokes than this is not kept unless finished.
inline constexpr qint32 MinimoPulsacionesSinTerminar = 20;

// Gathers an attempt's per-key figures in memory while it is typed. Recording a keystroke
// touches a fixed table; nothing is allocated for the ordinary characters of the course.
class TRegistroIntento {
  public:
    // Starts a new attempt (forgetting any attempt in progress).
    void Empezar(const TTextoPracticado &texto, const QString &usuario,
                 const QDateTime &inicio = QDateTime::currentDateTime());
    bool Activo() const { return activo; }
    // Forgets the attempt in progress without keeping it.
    void Descartar() { activo = false; }

    // One judged keystroke: the character that was expected, the one typed, whether the practice
    // took it as right, and the milliseconds since the previous keystroke (negative: unknown).
    void Tecla(QChar esperada, QChar escrita, bool correcta, qint64 msDesdeAnterior);
    // The same, timed by the recorder's own clock.
    void Tecla(QChar esperada, QChar escrita, bool correcta);
    // The next keystroke is not timed from the previous one (after a pause or a modal window).
    void CortarTiempo() { reloj.invalidate(); }

    qint32 Juzgadas() const { return juzgadas; }
    // Whether the attempt deserves a place in the record if it ends now.
    bool Conservar(bool terminado) const {
        return activo && (terminado || juzgadas >= MinimoPulsacionesSinTerminar);
    }

    // Ends the attempt with the figures of the practice state; the recorder stays readable
    // (Teclas, Sustituciones) until the next Empezar.
    TIntento Cerrar(const TEstadoPractica &estado, bool terminado,
                    const QDateTime &fin = QDateTime::currentDateTime());
    // Ends a game's attempt with its score.
    TIntento CerrarJuego(qint32 puntos, qint32 aciertos, qint32 errores, qint32 segundos,
                         const QDateTime &fin = QDateTime::currentDateTime());

    // The figures of the attempt's characters, in code order.
    QList<QPair<QChar, TCifrasTecla>> Teclas() const;
    QList<TSustitucion> Sustituciones() const;
    const TCifrasTecla &Cifras(QChar c) const;
    const TIntento &Intento() const { return intento; }

  private:
    TCifrasTecla &Celda(QChar c);

    bool activo = false;
    qint32 juzgadas = 0;
    TIntento intento;
    QElapsedTimer reloj;
    std::array<TCifrasTecla, 256> latinas{};
    QVarLengthArray<QPair<QChar, TCifrasTecla>, 8> otras;
    QVarLengthArray<TSustitucion, 64> sustituciones;
};

} // namespace velotip
