#pragma once

#include "practice/estado_practica.h"
#include "users/archivo_progreso.h"

namespace velotip {

// The record saved for the practice in progress, under the practice's user name.
TDatosUsuario DatosDeAvance(const TEstadoPractica &estado);

// Whether a saved record names a lesson of the course: a pack and a lesson that exist.
bool AvanceValido(const TDatosUsuario &datos);

// Takes a saved record's user and counts into the practice, once its lesson has been loaded.
// The place in the text is not taken here (see TMotorPractica::RestaurarPosicion).
void RestaurarContadores(const TDatosUsuario &datos, TEstadoPractica &estado);

} // namespace velotip
