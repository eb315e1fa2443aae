#pragma once

// The rules of the letter rain, and how its real words are picked from a text.

#include "games/juegos_comun.h"

#include <QColor>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace velotip {

// The text without the characters of code 32 or below at either end.
QString RecortarControl(const QString &texto);

// The words of a text: split before every space and carriage return, each piece trimmed
// like RecortarControl, empty pieces dropped; order and repetitions kept.
QStringList SepararPalabras(const QString &texto);

// A word of the text chosen uniformly among its words (a word found twice is twice as
// likely). Empty when the text has no words.
QString PalabraAlAzar(const QString &texto, QRandomGenerator &generador);

// The rules of the letter rain. Columns are numbered 0 to 4 here. Every event of the window
// has an operation; the window only runs them and shows the state.
class TReglasAgua {
  public:
    static constexpr int NumColumnas = 5;
    static constexpr int AltoGrupo = 45; // height of each falling label
    static constexpr int AnchoGrupo = 114;
    static constexpr int AltoJuego = 289; // height of the play area
    static constexpr int AnchoJuego = 577;
    static constexpr int AltoAguaInicial = 25;
    static constexpr int SubidaAgua = 10;
    static constexpr int AltoCenefa = 14; // height of the wave strip
    static constexpr int IzqCenefaInicial = -25;
    static constexpr std::array<int, NumColumnas> Intervalos{350, 300, 360, 330, 350};
    static constexpr std::array<int, NumColumnas> Izquierdas{0, 115, 230, 345, 458};

    explicit TReglasAgua(QRandomGenerator &generador = GeneradorJuegos());

    // Options, as the controls of the window show them.
    int NLetras = 4;
    TNivel Nivel = TNivel::Normal;
    bool ConTodasLasLetras = true;
    QString LetrasPropias;
    bool ConPalabras = false;
    QString TextoPalabras; // the source of real words, given by the window

    // What the rules call out to; tests replace them.
    std::function<void(const QString &)> Sonar;
    std::function<void(const QString &)> Mensaje;
    std::function<quint32()> SemillaReloj;
    // Called when a game that was running ends (lost, stopped or its window closed).
    std::function<void()> PartidaTerminada;
    // Time since the game in progress, or the last one, began.
    QElapsedTimer RelojPartida;

    // State.
    std::array<QString, NumColumnas> Grupo;
    std::array<int, NumColumnas> Top{};
    std::array<QColor, NumColumnas> Color;
    std::array<int, NumColumnas> Velocidad{};
    int Aceleracion = 1;
    QString Tecleado;
    QString LetrasJuego;
    int Escritos = 0;
    int Perdidos = 0;
    int AltoAgua = AltoAguaInicial;
    bool JuegoTerminadoVisible = false;
    bool Corriendo = false; // the column timers run
    bool OlaActiva = false; // the wave timer runs
    int IzqCenefa = IzqCenefaInicial;
    static inline int PasoOla = 2; // kept for the whole program

    // Events.
    void Reiniciar();        // showing the window, and the first step of every start
    bool Comenzar();         // "Comenzar (ENTER)"; false when the letters were rejected
    void Terminar();         // "Terminar partida" or Escape
    void Cerrar();           // closing the window
    void Tick(int columna);  // the timer of a column
    void Tecla(QChar tecla); // a character key
    void TickOla();          // the wave timer

    // Extra step of every column for a given difference written - lost.
    static int CalcularAceleracion(int escritos, int perdidos);
    // Colour of a group after the keys typed so far: paler the longer the typed tail that
    // matches the group's beginning.
    static QColor ColorDesvanecido(const QString &grupo, const QString &tecleado);

    QString GrupoNuevo(int n);
    void SortearVelocidad(int columna);

  private:
    QRandomGenerator &generador;
    void Escrito(int columna);
    void Perdido(int columna);
    void FinDelJuego();
};

} // namespace velotip
