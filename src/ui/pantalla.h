#pragma once

class QWidget;

namespace velotip {

// The part of the screen a window is centred in.
enum class ZonaPantalla : unsigned char {
    Entera,     // the whole screen
    Disponible, // the screen less the panels and docks of the desktop
};

// Puts a top-level window (its frame, where the window system draws one) in the middle of the
// given zone of its screen, or of the primary screen while it has none.
void CentrarEnPantalla(QWidget *ventana, ZonaPantalla zona = ZonaPantalla::Entera);

} // namespace velotip
