#pragma once

// The lesson report: the short plain text that closes a finished text, built from the main
// window's results captions and closed by a verdict on the grade, and how it is saved as a
// Windows-1252 text file.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velotip {

// What the report takes from the main window: the current captions of its results labels.
struct TDatosInforme {
    QString Archivo;   // LabelArchivo: the lesson or the file that was practised
    QString PPM;       // LabelPPM
    QString Tiempo;    // LabelTiempo
    QString NErrores;  // LabelNErrores
    QString NAciertos; // LabelNAciertos
    QString Nota;      // LabelNota
    QString Usuario;   // LabelUsuario (empty when no user is set)
};

// "lunes, 1 de enero de 2024 a las 12:05 AM": weekday and month in Spanish and lower
// case, day without a leading zero, 12-hour clock with two-digit hour and minutes.
QString FormatearFechaInforme(const QDateTime &momento);

// The closing sentence of the report for a grade of 0 to 100.
QString VeredictoNota(int nota);

// "Resultados para: " followed by the caption of LabelArchivo.
QString TituloResultados(const QString &archivo);

// The 11 lines of the report, in order.
QStringList LineasInforme(const TDatosInforme &datos, int nota, const QDateTime &momento);

// The name the report is saved under: the extension (what follows the last dot after the
// last '/') replaced by ".txt", or ".txt" added when there is none.
QString NombreArchivoTxt(const QString &nombre);

// Writes `lineas` to `ruta` in Windows-1252, each one ended by CR LF, replacing the file if
// it exists; a character outside that code page is written as "?". On failure the file on
// disk is left as it was, and `error` (when given) receives a Spanish message naming the full
// path.
bool GuardarInforme(const QString &ruta, const QStringList &lineas, QString *error);

} // namespace velotip
