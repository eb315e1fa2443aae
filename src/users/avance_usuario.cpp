/*
 * Carries a user's progress between the live practice state and the saved record. Saving copies
 * all seven counts, but restoring takes only the name and five counts, leaving the line and
 * position in the line to the practice engine. AvanceValido is the check to make before a loaded
 * record is restored.
 */
#include "users/avance_usuario.h"

#include "course/curso.h"

namespace velotip {

TDatosUsuario DatosDeAvance(const TEstadoPractica &estado) {
    TDatosUsuario datos;
    datos.Nombre = estado.NombreUsuario;
    datos.NLeccion = estado.NLeccion;
    datos.NAciertos = estado.NAciertos;
    datos.NErrores = estado.NErrores;
    datos.NSegundos = estado.NSegundos;
    datos.NLinea = estado.NLinea;
    datos.PosEnLinea = estado.PosEnLinea;
    datos.NCurso = estado.NCurso;
    return datos;
}

bool AvanceValido(const TDatosUsuario &datos) {
    // The pack index counts from 0 and must be below NumPacks. The lesson counts from 1 up to
    // LeccionesPorPack inclusive.
    return datos.NCurso >= 0 && datos.NCurso < NumPacks && datos.NLeccion >= 1 &&
           datos.NLeccion <= LeccionesPorPack;
}

void RestaurarContadores(const TDatosUsuario &datos, TEstadoPractica &estado) {
    estado.NombreUsuario = datos.Nombre;
    estado.NLeccion = datos.NLeccion;
    estado.NAciertos = datos.NAciertos;
    estado.NErrores = datos.NErrores;
    estado.NSegundos = datos.NSegundos;
    // NLinea and PosEnLinea are deliberately left untouched here.
    estado.NCurso = datos.NCurso;
}

} // namespace velotip
