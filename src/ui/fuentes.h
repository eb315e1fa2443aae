#pragma once

#include <QFont>
#include <QString>

namespace velotip {

// Maps the face names the windows are designed with ("Courier New", "Arial", "Arial Black",
// "MS Sans Serif", "Comic Sans MS") to faces installed with the program's packages, so layouts
// measured in pixels come out as designed.
void AplicarSustitucionesFuentes();

// A font of the given face and pixel size. "Arial Black" is a sans face at black weight.
QFont Fuente(const QString &cara, int pixeles, bool negrita = false, bool cursiva = false);

} // namespace velotip
