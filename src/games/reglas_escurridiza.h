#pragma once

// The rules of the slippery letter: one letter jumps to a random place at every tick; typed
// before the next tick it turns red and earns a point, missed it costs one.

#include "games/reglas_letra.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

namespace velotip {

class TReglasEscurridiza : public TReglasLetra {
  public:
    static constexpr int AnchoCliente = 617;
    static constexpr int AltoCliente = 283;
    static constexpr int AltoPanel1 = 83;
    static constexpr int IntervaloInicial = 1500;
    static inline const QString TextoMensaje =
        QStringLiteral("Finaliza el juego cuando quieras pulsando la tecla ESC\n\r"
                       "Cuantos más puntos consigas, mayor será la dificultad");

    explicit TReglasEscurridiza(QRandomGenerator &generador = GeneradorJuegos());

    std::function<QSize(const QString &)> TamLetra; // size of the letter shown with a text

    // State.
    QString Letra;
    QColor ColorLetra = ColorAzul; // red once the letter is typed in time
    QPoint PosLetra;
    // The first tick of a game finds no letter of that game on view, so it judges nothing.
    bool PrimerTick = false;
    QString TextoPositivos = QStringLiteral("Puntos positivos:");
    QString TextoNegativos = QStringLiteral("Puntos negativos:");

    // Events.
    void Mostrado() override;
    void Comenzar() override;
    void Tick() override;
    void Tecla(QChar tecla); // a character key

    // Base tick interval for a total; -1 where the interval keeps its last value.
    static int IntervaloBase(int total);
};

} // namespace velotip
