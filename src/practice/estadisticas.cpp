/*
 * Turns the practice counts into the results panel's figures. It works out error and hit
 * percentages, keystrokes per minute, a grade out of 100 that mixes error points with speed
 * points, a face for the grade and the widths of the progress bars.
 */
#include "practice/estadisticas.h"

namespace velotip {

// The counts may come from a hand-edited progress file, so their sum and the product are formed
// in 64 bits.
qint32 PorcentajeErrores(qint32 aciertos, qint32 errores) {
    const qint64 total = qint64(aciertos) + errores;
    if (total == 0) return 0;
    // Truncates: 3 errors in 40 keystrokes give 300 / 40 = 7.
    return qint32(qint64(errores) * 100 / total);
}

qint32 PorcentajeAciertos(qint32 aciertos, qint32 errores) {
    if (qint64(aciertos) + errores == 0) return 0;
    // This rounds up, since it is the rest of the truncated error share: 37 hits and 3 errors give
    // 100 − 7 = 93.
    return 100 - PorcentajeErrores(aciertos, errores);
}

qint32 CalcularPPM(qint32 aciertos, qint32 segundos) {
    if (segundos <= 0) return 0;
    return qint32(qint64(aciertos) * 60 / segundos);
}

qint32 PuntosPPM(qint32 p) {
    if (p <= PPMBajo) return 0;
    if (p <= PPMMedio) return (p - PPMBajo) * 50 / (PPMMedio - PPMBajo);
    // Linear from 0 points at 40 to 50 at 80, then on to 100 at 200. For example, 140 gives 50 +
    // 60 · 50 / 120 = 75.
    if (p <= PPMAlto) return 50 + (p - PPMMedio) * 50 / (PPMAlto - PPMMedio);
    return 100;
}

qint32 PuntosErrores(qint32 x) {
    if (x <= ErroresBajo) return 100;
    // Falls from 100 points at 1% to 50 at 8%, then to 0 at 20%. For example, 5% gives 100 − 4 ·
    // 50 / 7 = 72.
    if (x <= ErroresMedio) return 100 - (x - ErroresBajo) * 50 / (ErroresMedio - ErroresBajo);
    if (x <= ErroresAlto) return 50 - (x - ErroresMedio) * 50 / (ErroresAlto - ErroresMedio);
    return 0;
}

qint32 CalcularNota(qint32 porcentajeErrores, qint32 ppm) {
    // Weighted 7 to 3 and truncated: 72 error points and 75 speed points give (504 + 225) / 10 =
    // 72.
    return (PuntosErrores(porcentajeErrores) * PesoErrores + PuntosPPM(ppm) * PesoPPM) /
           (PesoErrores + PesoPPM);
}

TCara CaraDeNota(qint32 nota) {
    if (nota <= 40) return TCara::Triste;
    if (nota <= 65) return TCara::Normal;
    return TCara::Sonrie;
}

TTextosEstadisticas CalcularEstadisticas(const TEstadoPractica &e, qint32 anchoPanelTotal,
                                         qint32 anchoPanelLinea) {
    TTextosEstadisticas t;
    // No line has been taken yet, so the texts read zero and the face and grade keep their
    // defaults.
    if (e.NLinea == 0) {
        t.Tiempo = QStringLiteral("Tiempo: 0m. 0sg.");
        t.PPM = QStringLiteral("PPM: 0");
        t.NErrores = QStringLiteral("Nº de errores: 0 (0%)");
        t.NAciertos = QStringLiteral("Nº de aciertos: 0 (0%)");
        t.Nota = QStringLiteral("Nota 0 (sobre 100)");
        t.NLinea = QStringLiteral("Línea nº0 de 0");
        return t;
    }
    t.HayLinea = true;
    const qint32 x = PorcentajeErrores(e.NAciertos, e.NErrores);
    const qint32 p = CalcularPPM(e.NAciertos, e.NSegundos);
    const qint32 n = CalcularNota(x, p);
    t.Tiempo = QStringLiteral("Tiempo: %1 m. %2 sg.").arg(e.NSegundos / 60).arg(e.NSegundos % 60);
    t.PPM = QStringLiteral("PPM: %1").arg(p);
    t.NErrores = QStringLiteral("Nº de errores: %1 (%2%)").arg(e.NErrores).arg(x);
    t.NAciertos = QStringLiteral("Nº de aciertos: %1 (%2%)")
                      .arg(e.NAciertos)
                      .arg(PorcentajeAciertos(e.NAciertos, e.NErrores));
    // With no keystrokes the grade text has no number. Even so, n is 70 (100 error points, 0 speed
    // points) and still sets the face and the grade.
    t.Nota = (qint64(e.NAciertos) + e.NErrores != 0) ? QStringLiteral("Nota: %1 (sobre 100)").arg(n)
                                                     : QStringLiteral("Nota: ");
    t.Cara = CaraDeNota(n);
    t.Calificacion = n;
    t.NLinea = QStringLiteral("Línea nº %1 de %2").arg(e.NLinea).arg(e.Lineas.size());
    const qint64 lineas = e.Lineas.size();
    const qint64 largo = e.LineaActual.size();
    t.AnchoTotal = lineas > 0 ? qint32(qint64(anchoPanelTotal) * e.NLinea / lineas) : 0;
    t.AnchoLinea = largo > 0 ? qint32(qint64(anchoPanelLinea) * e.PosEnLinea / largo) : 0;
    return t;
}

} // namespace velotip
