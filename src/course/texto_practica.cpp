/*
 * Turns course lessons, built-in exams and the user's own files into TTextoPractica values ready
 * for practice. Each builder splits its text into lines with DividirEnLineas and fills in the
 * explanation and the name. Exams also get the shared exam rules through ExplicacionExamen.
 */
#include "course/texto_practica.h"

#include "course/archivo_texto.h"
#include "practice/disposicion_lineas.h"

#include <QFileInfo>

namespace velotip {

QString ExplicacionExamen(const QString &queSeRealiza) {
    return queSeRealiza +
           QStringLiteral("\r\nDebe procurar que la nota final de los exámenes sea superior a 75 "
                          "puntos.\r\nDurante la realización de los exámenes, no se producirán "
                          "interrupciones de la escritura al cometer errores");
}

TTextoPractica TextoLeccion(const TCurso &curso, int indice, int pack) {
    TTextoPractica t;
    // Lines and explanation come from EjerciciosActuales and ExplicacionesActuales, so they belong
    // to whichever pack was last passed to CopiarPack; `pack` only chooses the name's suffix.
    if (indice < 0 || indice >= LeccionesPorPack) return t;
    t.Lineas = DividirEnLineas(curso.EjerciciosActuales[indice]);
    t.Explicacion = curso.ExplicacionesActuales[indice];
    t.Nombre = QStringLiteral("Lección %1").arg(indice + 1) + SufijoPack(pack);
    t.NLeccion = indice + 1;
    return t;
}

TTextoPractica TextoExamen(const TCurso &curso, int indice) {
    TTextoPractica t;
    if (indice < 0 || indice >= NumExamenes) return t;
    t.Lineas = DividirEnLineas(curso.TextosExamen[indice]);
    t.Explicacion =
        ExplicacionExamen(QStringLiteral("Está realizando el examen nº %1").arg(indice + 1));
    t.Nombre = QStringLiteral("Examen nº %1").arg(indice + 1);
    t.Examen = true;
    return t;
}

bool TextoArchivo(const QString &ruta, bool esExamen, TTextoPractica *texto, QString *error,
                  QString *aviso) {
    QString contenido;
    if (!LeerArchivoTexto(ruta, &contenido, error, aviso)) return false;
    TTextoPractica t;
    t.Lineas = DividirEnLineas(contenido);
    t.Nombre = NombreSinCarpeta(ruta);
    t.Examen = esExamen;
    const QString rutaExp = RutaExplicacion(ruta);
    QString textoExp;
    // Errors in the explanation file are dropped, because a null error pointer is passed; a
    // missing or unreadable file falls back to a generated sentence. Its lines are rejoined so
    // that each one, the last included, ends in CR LF.
    if (QFileInfo(rutaExp).isFile() && LeerArchivoTexto(rutaExp, &textoExp, nullptr)) {
        for (const QString &l : DividirEnLineas(textoExp))
            t.Explicacion += l + QStringLiteral("\r\n");
    } else if (esExamen) {
        t.Explicacion = ExplicacionExamen(
            QStringLiteral("Está realizando una prueba de examen con el archivo: ") + t.Nombre);
    } else {
        t.Explicacion = QStringLiteral("Está trabajando con el archivo: ") + t.Nombre;
    }
    *texto = std::move(t);
    return true;
}

} // namespace velotip
