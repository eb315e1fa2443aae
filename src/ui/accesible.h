#pragma once

// How the program's own controls read on a screen reader where the widget they are built on
// would mislead it: pictures and labels that act as buttons, copies of a label drawn only for
// their looks, and windows made from a plain QWidget (which Qt reads as a filler panel).

#include <QAccessible>
#include <QLabel>

namespace velotip {

// Puts the program's reading in place. Called once the application object exists and
// before the first window is built; the classes below also call it, so that a window built
// on its own (in a test, say) reads the same. Calling it again does nothing.
void InstalarLecturaAccesible();

// A control drawn as a picture or a label that acts on a click. A screen reader reads it with
// the role RolAccesible and can press it: the press does what a click does, once the screen
// reader's call has returned (a press that opens a menu or a modal window runs an event loop
// of its own, and must not keep the screen reader waiting for its answer).
class TPulsable {
  public:
    TPulsable();
    virtual ~TPulsable() = default;
    TPulsable(const TPulsable &) = delete;
    TPulsable &operator=(const TPulsable &) = delete;

    // QAccessible::Button, or QAccessible::ButtonMenu for a control that pops up a menu.
    QAccessible::Role RolAccesible = QAccessible::Button;

    // What a click on the control does.
    virtual void Pulsar() = 0;
};

// A copy of a label laid a pixel off it in another colour, for an engraved look. Screen
// readers pass over it, so that the text is read once.
class TEtiquetaSombra : public QLabel {
    Q_OBJECT
  public:
    explicit TEtiquetaSombra(QWidget *padre = nullptr);
};

} // namespace velotip
