#pragma once

// A label whose caption carries the small tags of texto_etiquetas.h.

#include "reports/texto_etiquetas.h"

#include <QLabel>

namespace velotip {

// The label. Its text is the tagged caption; font, text colour (WindowText) and background
// (the background role, inherited from the parent unless set) come from the widget. It never
// sizes itself: the owner sets its geometry, and what does not fit is not drawn.
class TColoredLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TColoredLabel(QWidget *padre = nullptr);

    // Transparent: the background is not painted and text lies straight on what is beneath.
    bool Transparent() const { return m_transparente; }
    void setTransparent(bool transparente);

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    bool m_transparente = false;
};

} // namespace velotip
