#pragma once

// What the sailing letter and the slippery letter share in their rules: the options read from
// the window, the score, the tick interval and the running state, and the events every game
// answers. Each game keeps its own letters, texts and timing tables.

#include "games/juegos_comun.h"

#include <QElapsedTimer>
#include <QFont>
#include <QRandomGenerator>
#include <QString>

#include <functional>
#include <span>

namespace velotip {

// The big letters of both games, which the rules measure and the windows show.
QFont FuenteLetras();

// A step of a game's timing table: totals up to `Hasta` tick every `Base` ms.
struct TTramoIntervalo {
    int Hasta;
    int Base;
};

// The base of the first step whose `Hasta` the total does not pass; -1 for a total below
// `minimo` or past the last step, where the interval keeps its last value.
int IntervaloDeTabla(int total, int minimo, std::span<const TTramoIntervalo> tramos);

class TReglasLetra {
  public:
    TReglasLetra(QRandomGenerator &generador, int intervaloInicial);
    virtual ~TReglasLetra() = default;

    // Options, as the controls of the window show them.
    TNivel Nivel = TNivel::Novato;
    bool ConTodasLasLetras = true;
    QString LetrasPropias;

    // What the rules call out to; tests replace them.
    std::function<void(const QString &)> Sonar;
    std::function<void(const QString &)> Mensaje;
    // Called when a game that was running ends (lost, stopped or its window closed).
    std::function<void()> PartidaTerminada;
    // Time since the game in progress, or the last one, began.
    QElapsedTimer RelojPartida;

    // State.
    int PuntosPositivos = 0;
    int PuntosNegativos = 0;
    int PuntuacionMaxima = 0;
    int Intervalo;
    bool Corriendo = false;       // the timer runs
    bool OpcionesVisibles = true; // options and "Comenzar (ENTER)" on view
    QString TextoTotal = QStringLiteral("Total:");
    QString TextoMax = QStringLiteral("Puntación máxima alcanzada:");

    int Total() const { return PuntosPositivos - PuntosNegativos; }

    // Events.
    virtual void Mostrado() = 0; // showing the window
    virtual void Comenzar();     // "Comenzar (ENTER)"
    void Terminar();             // "Terminar partida" or Escape
    void Cerrar();               // closing the window
    virtual void Tick() = 0;     // the timer

  protected:
    // The maximum follows the total up.
    void AnotarMaximo();
    // The interval for a base from the game's table shifted by the level; a negative base
    // keeps the last interval.
    void AjustarIntervalo(int base);

    QRandomGenerator &generador;
};

} // namespace velotip
