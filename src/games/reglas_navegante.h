#pragma once

// The rules of the sailing letter: a row of letters grows from the right at every tick and
// the player types its leftmost letter; the game ends when the row is as wide as the window.

#include "games/reglas_letra.h"

#include <QString>

#include <array>
#include <functional>

namespace velotip {

class TReglasNavegante : public TReglasLetra {
  public:
    static constexpr int AnchoCliente = 616;
    static constexpr int BordeDerecho = 617; // the row's right edge, one pixel past the window
    static constexpr int IntervaloInicial = 600;
    static constexpr std::array<int, 6> Alturas{-10, 10, 30, 50, 30, 10};

    explicit TReglasNavegante(QRandomGenerator &generador = GeneradorJuegos());

    std::function<int(const QString &)> AnchoFila; // width of the row shown with a text

    // State.
    QString Fila;
    static inline int ContadorOla = 0; // ticks since the program started; never reset
    int TopFila = 0;
    QString TextoPuntuacion = QStringLiteral("Puntos positivos:");
    QString TextoNeg = QStringLiteral("Puntos negativos:");

    // Events.
    void Mostrado() override;
    void Comenzar() override;
    void Tick() override;    // the timer, and on demand from a key
    void Tecla(QChar tecla); // a character key

    // Base tick interval for a total; -1 where the interval keeps its last value.
    static int IntervaloBase(int total);
};

} // namespace velotip
