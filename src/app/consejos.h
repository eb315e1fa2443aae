#pragma once

#include <QDialog>

class QScrollArea;

namespace velotip {

// Posture advice: pictures and texts in a window that scrolls vertically.
class TFConsejos : public QDialog {
    Q_OBJECT
  public:
    explicit TFConsejos(QWidget *padre = nullptr);

  protected:
    void showEvent(QShowEvent *evento) override;

  private:
    QScrollArea *desplazable;
};

} // namespace velotip
