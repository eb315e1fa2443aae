#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

namespace velotip {

// Lets the user pick the practice font: face, size and style, and its colour.
class TDialogoFuentes : public QDialog {
    Q_OBJECT
  public:
    TDialogoFuentes(const QFont &fuente, const QColor &color, QWidget *padre = nullptr);

    QFont Fuente() const;
    QColor Color() const { return color; }
    void FijarColor(const QColor &c);

    QFontDialog *Selector;
    QPushButton *BotonColor;

  private:
    QColor color;
    QFont original;   // the font the window was opened with
    QFont sinCambios; // what the chooser offers for it before any change
};

} // namespace velotip
