#pragma once

// A lesson's results as the lesson report is given them, and the verdicts the report ends with.

#include "reports/informe_leccion.h"

#include <QString>

namespace velotip::prueba {

inline const QString kMalo = QStringLiteral("Estos resultados no son buenos, deberías mejorarlos.");
inline const QString kRegular =
    QStringLiteral("Estos resultados son aceptables pero te aconsejo que los intentes mejorar.");
inline const QString kBueno =
    QStringLiteral("Estos resultados son buenos, puedes seguir adelante.");

inline TDatosInforme DatosDeEjemplo() {
    TDatosInforme d;
    d.Archivo = QStringLiteral("notas.txt");
    d.PPM = QStringLiteral("Pulsaciones por minuto: 182");
    d.Tiempo = QStringLiteral("Tiempo: 02:31");
    d.NErrores = QStringLiteral("Errores: 4");
    d.NAciertos = QStringLiteral("Aciertos: 458");
    d.Nota = QStringLiteral("Nota: 65");
    d.Usuario = QString();
    return d;
}

} // namespace velotip::prueba
