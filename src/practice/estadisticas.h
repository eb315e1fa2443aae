/*
 * Declares the grading scale: the thresholds and weights behind the grade, the functions that
 * score each part, and the panel texts built from a practice state.
 */
#pragma once

#include "practice/estado_practica.h"

#include <QString>

namespace velotip {

// Keystrokes per minute at which speed points reach 0, 50 and 100.
constexpr qint32 PPMBajo = 40;
constexpr qint32 PPMMedio = 80;
constexpr qint32 PPMAlto = 200;
// Error percentages at which error points reach 0, 50 and 100, in that order.
constexpr qint32 ErroresAlto = 20;
constexpr qint32 ErroresMedio = 8;
constexpr qint32 ErroresBajo = 1;
// The grade weighs error points 7 to speed points 3.
constexpr qint32 PesoErrores = 7;
constexpr qint32 PesoPPM = 3;

qint32 PorcentajeErrores(qint32 aciertos, qint32 errores);
qint32 PorcentajeAciertos(qint32 aciertos, qint32 errores);
qint32 CalcularPPM(qint32 aciertos, qint32 segundos);
qint32 PuntosPPM(qint32 ppm);
qint32 PuntosErrores(qint32 porcentajeErrores);
qint32 CalcularNota(qint32 porcentajeErrores, qint32 ppm);

enum class TCara { Triste, Normal, Sonrie };
TCara CaraDeNota(qint32 nota);

// Everything the results panel shows, worked out from the practice state.
struct TTextosEstadisticas {
    QString Tiempo, PPM, NErrores, NAciertos, Nota, NLinea;
    QString ProgresoTotal = QStringLiteral("Total:");
    QString ProgresoLinea = QStringLiteral("Línea:");
    bool HayLinea = false; // false: zero texts; face and grade stay as they were
    TCara Cara = TCara::Sonrie;
    // The grade out of 100 from which Cara was chosen.
    qint32 Calificacion = 0;
    qint32 AnchoTotal = 0;
    qint32 AnchoLinea = 0;
};

TTextosEstadisticas CalcularEstadisticas(const TEstadoPractica &estado, qint32 anchoPanelTotal,
                                         qint32 anchoPanelLinea);

} // namespace velotip
