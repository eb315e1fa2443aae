#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace velotip {

// Renders one of the program's SVG pictures at the given size (its own size when `tam` is
// empty), sharp on screens of any scale. A picture that cannot be read gives a transparent one.
QPixmap DibujoSvg(const QString &ruta, QSize tam = QSize());

} // namespace velotip
