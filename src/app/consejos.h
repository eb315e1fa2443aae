#pragma once

#include <QDialog>

namespace velotip {

// Posture advice: pictures and texts in a window that scrolls vertically.
class TFConsejos : public QDialog {
    Q_OBJECT
  public:
    explicit TFConsejos(QWidget *padre = nullptr);
};

} // namespace velotip
