/*
 * Shared rules code for the two letter games: the big font, the timing-table lookup, and the
 * start, stop and close steps with the score bookkeeping. The subclasses call AnotarMaximo and
 * AjustarIntervalo from their own ticks and keys.
 */
#include "games/reglas_letra.h"

#include "practice/sonido.h"
#include "ui/fuentes.h"

namespace velotip {

QFont FuenteLetras() {
    return Fuente(QStringLiteral("Comic Sans MS"), 96, true);
}

int IntervaloDeTabla(int total, int minimo, std::span<const TTramoIntervalo> tramos) {
    // Steps are searched in order, so a table must be sorted by Hasta, lowest first.
    if (total < minimo) return -1;
    for (const TTramoIntervalo &t : tramos)
        if (total <= t.Hasta) return t.Base;
    return -1;
}

TReglasLetra::TReglasLetra(QRandomGenerator &g, int intervaloInicial)
    : Intervalo(intervaloInicial), generador(g) {
    Sonar = [](const QString &recurso) { SonarRecurso(recurso); };
    Mensaje = MostrarErrorLetras;
}

void TReglasLetra::Comenzar() {
    PuntosPositivos = 0;
    PuntosNegativos = 0;
    // The maximum belongs to one game: starting again clears it.
    PuntuacionMaxima = 0;
    Corriendo = true;
    RelojPartida.start();
}

void TReglasLetra::Terminar() {
    const bool jugaba = Corriendo;
    Corriendo = false;
    // Options come back even when no game was running.
    OpcionesVisibles = true;
    if (jugaba && PartidaTerminada) PartidaTerminada();
}

void TReglasLetra::Cerrar() {
    // Closing an idle window changes nothing.
    if (Corriendo) Terminar();
}

void TReglasLetra::AnotarMaximo() {
    if (Total() > PuntuacionMaxima) PuntuacionMaxima = Total();
}

void TReglasLetra::AjustarIntervalo(int base) {
    // A base of -1 from the table leaves Intervalo as it was; any other base gets the level's
    // shift added.
    if (base >= 0) Intervalo = base + AjusteNivel(Nivel);
}

} // namespace velotip
