#pragma once

#include "ui/paneles.h"

#include <QLabel>

namespace velotip {

// The pieces of the explanation panel, which the main window names as its own.
struct TPiezasExplica {
    TShape *ShapeExplica;
    QLabel *LabelExplica, *LabelReloj, *ImageLogoFondo;
};

// The explanation panel: the text of the lesson in the top left corner, and the logo over the
// clock in the bottom right one.
class TPanelExplica : public TPanel, public TPiezasExplica {
    Q_OBJECT
  public:
    explicit TPanelExplica(QWidget *padre);

  private:
    void Colocar();
};

} // namespace velotip
