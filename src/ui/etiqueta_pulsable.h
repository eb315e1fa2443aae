#pragma once

// The one label that acts as a button: a picture or a text that reports a click through
// `pulsada`, with a hover look and the role a screen reader reads it with chosen by the owner.

#include "ui/accesible.h"

#include <QLabel>
#include <QPoint>
#include <QSize>

namespace velotip {

// Whether a point lies strictly inside a rectangle of the given size starting at (0, 0): the
// first column and the first row count as outside, as does anything at or past the width or
// the height. Every hover look of the program uses this test.
bool DentroEstricto(QPoint p, QSize tam);

// A label (a text or a picture) that acts on a click. A screen reader reads it with
// RolAccesible and can press it; the press emits `pulsada`, as a click does.
class TEtiquetaPulsable : public QLabel, public TPulsable {
    Q_OBJECT
  public:
    // How the label looks while the pointer is strictly inside it.
    enum class Realce : quint8 { Ninguno, Negrita, Subrayado };
    // What counts as a click.
    enum class Disparo : quint8 {
        // The left button going down. Other presses and the pointer's moves go on to the
        // parent, as on a plain label.
        AlPulsar,
        // The left button going up anywhere after a left press on the label (the label holds
        // the pointer from the press on). Presses, releases and moves also go on to the parent.
        AlSoltar,
        // The left button going up inside the label after a left press on it. The label keeps
        // every press and move to itself, and reports each move through `ratonMovido`.
        AlSoltarDentro,
        // The mouse is left to the owner (an event filter on the label handles it); only a
        // screen reader's press emits `pulsada`.
        SoloLector,
    };

    explicit TEtiquetaPulsable(QWidget *padre = nullptr, Realce realce = Realce::Ninguno,
                               QAccessible::Role rol = QAccessible::Button,
                               Disparo disparo = Disparo::AlPulsar);
    // The text is set once the label is whole, so that a screen reader meets it as a button.
    TEtiquetaPulsable(const QString &texto, QWidget *padre, Realce realce = Realce::Ninguno,
                      QAccessible::Role rol = QAccessible::Button,
                      Disparo disparo = Disparo::AlPulsar);

    // May be changed after building; the hover look also needs mouse tracking, which the
    // constructor turns on when it is given a look.
    Realce Resalte;
    Disparo Modo;

    void Pulsar() override { emit pulsada(); }
    // Takes the hover look off (a label whose click opens a window never sees the pointer
    // leave).
    void QuitarRealce();

  signals:
    void pulsada();
    void ratonMovido(QPoint pos);

  protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

  private:
    void PonerRealce(bool puesto);
    bool apretada = false;
};

// Sets underline on or off in a label's font.
void PonerSubrayado(QLabel *etiqueta, bool subrayado);

} // namespace velotip
