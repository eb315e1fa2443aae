#pragma once

#include <QString>
#include <QStringList>

namespace velotip {

// Everything the practice knows about the text being typed. One instance, owned by the
// main window.
struct TEstadoPractica {
    qint32 NAciertos = 0;
    qint32 NErrores = 0;
    qint32 NSegundos = 0;
    qint32 NLinea = 0;     // 1-based index into Lineas; 0 = no line taken yet
    qint32 PosEnLinea = 0; // 1-based position in LineaActual; 0 = no text loaded
    qint32 NCurso = 0;
    QString NombreUsuario;
    qint32 NLeccion = 0;
    bool Guardado = true;
    QString Escrito; // pairs of marker ('b' correct, 'm' wrong in an exam) and character
    bool Examen = false;
    QStringList Lineas;
    QString LineaActual;
    QString ExamenOriginal;
    QString ExamenLinea;
    QString ExamenEscrito;
};

} // namespace velotip
