#pragma once

#include "ui/paneles.h"

#include <QLabel>

namespace velotip {

// The pieces of the link strip, which the main window names as its own.
struct TPiezasEnlaces {
    QLabel *Label9, *Label12, *LabelWeb1, *LabelWeb2, *LabelCorreo1, *LabelCorreo2;
};

// The strip of links along the bottom of the main window: the program's name, the mail
// address in the middle and the web address on the right, each drawn twice a pixel apart for
// an engraved look. The owner decides what a press looks like; `web` and `correo` come when a
// screen reader presses a link.
class TTiraEnlaces : public TPanel, public TPiezasEnlaces {
    Q_OBJECT
  public:
    explicit TTiraEnlaces(QWidget *padre);

  signals:
    void web();
    void correo();

  private:
    void Colocar();
};

} // namespace velotip
