/*
 * Rules of the sailing letter. Each tick adds a random letter to the row, moves the row to the
 * next height of a six-step bob and retunes the interval from the total. It ends the game once the
 * row reaches the window width. A key is checked against the row's leftmost letter, which it
 * removes when it matches.
 */
#include "games/reglas_navegante.h"

#include <QFontMetrics>

namespace velotip {

TReglasNavegante::TReglasNavegante(QRandomGenerator &g) : TReglasLetra(g, IntervaloInicial) {
    AnchoFila = [](const QString &t) { return QFontMetrics(FuenteLetras()).horizontalAdvance(t); };
}

int TReglasNavegante::IntervaloBase(int total) {
    static constexpr TTramoIntervalo tramos[] = {{4, 1000}, {10, 800}, {15, 650}, {20, 550},
                                                 {30, 500}, {35, 450}, {40, 400}, {50, 350},
                                                 {60, 300}, {100, 250}};
    // Example: a total of 12 gives 650 ms before the level shift; totals below -100 or past 100
    // keep the last interval.
    return IntervaloDeTabla(total, -100, tramos);
}

void TReglasNavegante::Mostrado() {
    Fila.clear();
}

void TReglasNavegante::Comenzar() {
    TReglasLetra::Comenzar();
    Fila.clear();
}

void TReglasNavegante::Tick() {
    QChar letra;
    if (ConTodasLasLetras) {
        letra = LetraAlAzar(TodasLasLetras, generador);
    } else {
        // The full set is used with no check; only a custom set can be rejected, which clears
        // Corriendo and shows the error.
        const TConjuntoLetras conjunto = ConjuntoDeLetras(false, LetrasPropias);
        if (!conjunto.Valido()) {
            Corriendo = false;
            Mensaje(conjunto.Error);
            return;
        }
        letra = LetraAlAzar(conjunto.Letras, generador);
    }
    Fila.append(letra);

    ++ContadorOla;
    // ContadorOla is static and never reset, so the bob carries its phase across games through
    // -10, 10, 30, 50, 30, 10.
    TopFila = Alturas[ContadorOla % 6];

    AjustarIntervalo(IntervaloBase(Total()));

    OpcionesVisibles = false;

    // Once the measured row reaches 616 pixels, Terminar ends the game, brings back the options
    // and reports it.
    if (AnchoFila(Fila) >= AnchoCliente) Terminar();
}

void TReglasNavegante::Tecla(QChar tecla) {
    if (!Corriendo) return;
    // Ticks on demand until the row has at least two letters, so a right key never empties it;
    // each such tick can also end the game, hence the check after.
    while (Fila.size() < 2 && Corriendo)
        Tick();
    if (!Corriendo) return;

    if (MismaLetra(tecla, Fila.at(0))) {
        Sonar(QStringLiteral("ACIERTO"));
        Fila.remove(0, 1);
        ++PuntosPositivos;
        TextoPuntuacion = QStringLiteral("Puntos positivos:\t") + QString::number(PuntosPositivos);
    } else {
        Sonar(QStringLiteral("FALLO"));
        ++PuntosNegativos;
        TextoNeg = QStringLiteral("Puntos negativos:\t") + QString::number(PuntosNegativos);
    }
    AnotarMaximo();
    TextoTotal = QStringLiteral("Total:\t") + QString::number(Total());
    TextoMax = QStringLiteral("Puntación máxima alcanzada: ") + QString::number(PuntuacionMaxima);
}

} // namespace velotip
