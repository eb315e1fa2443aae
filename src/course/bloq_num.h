#pragma once

namespace velotip {

// Brings the keyboard's NumLock toggle to the wanted state. Works on X11; where the platform
// does not let a program read or set it (Wayland, no display), nothing is done.
void FijarBloqNum(bool encendido);

// Current NumLock state; false where it cannot be read.
bool LeerBloqNum();

} // namespace velotip
