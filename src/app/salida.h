#pragma once

#include <QList>

class QWidget;

namespace velotip {

// Plays one of the three exit animations of the main window `principal` with the windows that
// go with it (`otras`, shown or hidden): 0, all slide down off the screen; 1, the others hide
// and the main window shrinks towards its centre, no narrower than `anchoMinimo`; any other,
// all slide right off the screen. Never keeps a closing program on screen for long.
void AnimarSalida(QWidget &principal, const QList<QWidget *> &otras, int cual, int anchoMinimo);

} // namespace velotip
