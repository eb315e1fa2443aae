#pragma once

// The program's colours, named once for every window.

#include <QColor>

namespace velotip {

// Text, outlines and hover frames.
inline const QColor ColorMarino{0, 0, 128};
// Wrong keystrokes and warnings.
inline const QColor ColorRojo{255, 0, 0};
// Pure blue: the frame of the message windows and the letters of the games.
inline const QColor ColorAzul{0, 0, 255};
// The background of the main window and the about box.
inline const QColor ColorVentana{239, 235, 222};
// The fill of the rounded panels.
inline const QColor ColorRelleno{0, 97, 156};
// Shadows of bevels and grey link texts.
inline const QColor ColorGris{128, 128, 128};
// Aqua: the water game's panel and the key that comes next in the keyboard guide.
inline const QColor ColorAgua{0, 255, 255};
// The silver of the small dialogs.
inline const QColor ColorGrisPlata{192, 192, 192};

} // namespace velotip
