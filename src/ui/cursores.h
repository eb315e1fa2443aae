#pragma once

#include <QCursor>

namespace velotip {

// The pointing-hand cursor that every clickable label, picture and button of the program uses.
QCursor CursorApuntando();

} // namespace velotip
