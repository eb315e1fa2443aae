#pragma once

// Where every link of the program is opened: one function, replaceable, so that tests see the
// address instead of launching a browser or a mail program.

#include <QUrl>

#include <functional>

namespace velotip {

using AbridorEnlaces = std::function<void(const QUrl &)>;

// Opens a page in the user's browser, or a "mailto:" address in the mail program, through the
// desktop (or through the opener a test installed). Call from the GUI thread.
void AbrirEnlace(const QUrl &url);

// Installs `abridor` and returns the one it replaces; an empty function restores the desktop's.
AbridorEnlaces FijarAbridorEnlaces(AbridorEnlaces abridor);

} // namespace velotip
