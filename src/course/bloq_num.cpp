/*
 * Reads and sets the NumLock toggle through the X keyboard extension when the program is built
 * with X11 support; in any other build, reading gives false and setting does nothing. Both
 * functions look up the display each time and map the NumLock keysym to its modifier mask before
 * they touch the locked-modifier state.
 */
#include "course/bloq_num.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifdef VELOTIP_CON_X11
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

namespace velotip {

#ifdef VELOTIP_CON_X11
namespace {

// Null when there is no GUI application or the application does not run on X11.
Display *PantallaX11() {
    auto *app = qGuiApp;
    if (!app) return nullptr;
    if (auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>())
        return x11->display();
    return nullptr;
}

} // namespace
#endif

bool LeerBloqNum() {
#ifdef VELOTIP_CON_X11
    Display *d = PantallaX11();
    if (!d) return false;
    const unsigned int mascara = XkbKeysymToModifiers(d, XK_Num_Lock);
    XkbStateRec estado;
    // A zero mask means no modifier is bound to NumLock, so there is no state to read.
    if (mascara == 0 || XkbGetState(d, XkbUseCoreKbd, &estado) != Success) return false;
    return (estado.locked_mods & mascara) != 0;
#else
    return false;
#endif
}

void FijarBloqNum(bool encendido) {
#ifdef VELOTIP_CON_X11
    Display *d = PantallaX11();
    if (!d) return;
    const unsigned int mascara = XkbKeysymToModifiers(d, XK_Num_Lock);
    if (mascara == 0) return;
    // No request is sent when the toggle already matches; after a change, XSync waits for the
    // server to handle it.
    if (LeerBloqNum() == encendido) return;
    XkbLockModifiers(d, XkbUseCoreKbd, mascara, encendido ? mascara : 0);
    XSync(d, False);
    QCoreApplication::processEvents();
#else
    (void)encendido;
#endif
}

} // namespace velotip
