#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Transition: the windows that centre themselves through this header move to ui/pantalla.h.
#include "ui/pantalla.h"

namespace velotip {

// Renders one of the program's SVG pictures at the given size (its own size when `tam` is
// empty), sharp on screens of any scale. A picture that cannot be read gives a transparent one.
QPixmap DibujoSvg(const QString &ruta, QSize tam = QSize());

} // namespace velotip
