#pragma once

#include "course/curso.h"

#include <QString>
#include <QStringList>

namespace velotip {

// A text ready to be put into the practice: its lines, the explanation shown beside it, the
// name shown over the results, and what kind of text it is.
struct TTextoPractica {
    QStringList Lineas;
    QString Explicacion;
    QString Nombre;
    qint32 NLeccion = 0; // the lesson of the course, from 1; 0 for any other text
    bool Examen = false;
};

// The explanation of an exam: what is being taken (its first line), then the rules every exam
// keeps to.
QString ExplicacionExamen(const QString &queSeRealiza);

// Lesson `indice` (from 0) of the selected pack `pack`; the name carries the pack's suffix.
// An index outside the pack gives an empty text.
TTextoPractica TextoLeccion(const TCurso &curso, int indice, int pack);

// Built-in exam `indice` (from 0). An index outside the exams gives an empty text.
TTextoPractica TextoExamen(const TCurso &curso, int indice);

// A text file of the user's own, practised as a lesson or taken as an exam. The explanation is
// the one in the file beside it (see RutaExplicacion) when there is one, else a sentence that
// names the file. On failure returns false and `error` receives a Spanish message; `aviso`
// receives the warning of a file cut short, or is emptied.
bool TextoArchivo(const QString &ruta, bool esExamen, TTextoPractica *texto, QString *error,
                  QString *aviso);

} // namespace velotip
