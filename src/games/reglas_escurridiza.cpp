/*
 * Rules of the slippery letter. Each tick first judges the letter of the previous tick and updates
 * the score texts and the interval. It then draws a new letter and a random place for it inside
 * the play area. A key only turns a matching letter red; the point is counted at the next tick.
 * TamLetra measures with the big letter font and can be replaced in tests.
 */
#include "games/reglas_escurridiza.h"

#include <QFontMetrics>

namespace velotip {

TReglasEscurridiza::TReglasEscurridiza(QRandomGenerator &g) : TReglasLetra(g, IntervaloInicial) {
    TamLetra = [](const QString &t) {
        const QFontMetrics m(FuenteLetras());
        return QSize(m.horizontalAdvance(t), m.height());
    };
}

int TReglasEscurridiza::IntervaloBase(int total) {
    static constexpr TTramoIntervalo tramos[] = {{4, 2000},  {10, 1900}, {15, 1800}, {20, 1700},
                                                 {30, 1600}, {35, 1500}, {40, 1400}, {45, 1300},
                                                 {50, 1200}, {55, 1100}, {100, 1000}};
    // Totals below -10 keep the last interval; a total of 12 falls in the step up to 15 and gets
    // 1800 ms before the level shift, and totals past 100 keep the last interval.
    return IntervaloDeTabla(total, -10, tramos);
}

void TReglasEscurridiza::Mostrado() {
    Letra.clear();
}

void TReglasEscurridiza::Comenzar() {
    TReglasLetra::Comenzar();
    PrimerTick = true;
}

void TReglasEscurridiza::Tick() {
    // Only the red colour set by Tecla scores; a letter still navy at the next tick counts
    // against.
    if (!PrimerTick) {
        if (ColorLetra == ColorRojo) {
            ++PuntosPositivos;
        } else {
            ++PuntosNegativos;
            Sonar(QStringLiteral("FALLO"));
        }
    }
    PrimerTick = false;
    AnotarMaximo();
    TextoPositivos = QStringLiteral("Puntos positivos:\t") + QString::number(PuntosPositivos);
    TextoNegativos = QStringLiteral("Puntos negativos:\t") + QString::number(PuntosNegativos);
    TextoTotal = QStringLiteral("Total:\t") + QString::number(Total());
    TextoMax = QStringLiteral("Puntuación máxima alcanzada: ") + QString::number(PuntuacionMaxima);

    AjustarIntervalo(IntervaloBase(Total()));

    // The set is checked at every tick because options are re-read before each one; a rejected set
    // clears Corriendo, shows the error and keeps the previous letter.
    const TConjuntoLetras conjunto = ConjuntoDeLetras(ConTodasLasLetras, LetrasPropias);
    if (!conjunto.Valido()) {
        Corriendo = false;
        Mensaje(conjunto.Error);
        return;
    }
    Letra = LetraAlAzar(conjunto.Letras, generador);
    ColorLetra = ColorMarino;

    const QSize tam = TamLetra(Letra);
    // The ranges keep the whole letter inside the play area: x below 617 minus its width, y below
    // 200 minus its height.
    const int x = AlAzar(generador, AnchoCliente - tam.width());
    const int y = AlAzar(generador, AltoCliente - tam.height() - AltoPanel1);
    PosLetra = QPoint(x, y);

    OpcionesVisibles = false;
}

void TReglasEscurridiza::Tecla(QChar tecla) {
    // Only a one-character letter can match, so a key before the first tick, or after Mostrado
    // cleared it, always sounds a miss.
    if (Letra.size() == 1 && MismaLetra(tecla, Letra.at(0))) {
        ColorLetra = ColorRojo;
        Sonar(QStringLiteral("ACIERTO"));
    } else {
        Sonar(QStringLiteral("FALLO"));
    }
}

} // namespace velotip
