#pragma once

#include "ui/accesible.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

#include <functional>

namespace velotip {

inline const QColor ColorVentana{239, 235, 222};
inline const QColor ColorRelleno{0, 97, 156};
inline const QColor ColorMarinoMarco{0, 0, 128};

// A panel of the main window: calls its resize handler and paints nothing of its own.
class TPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TPanel(QWidget *padre, int borde = 0) : QWidget(padre), BorderWidth(borde) {}
    int BorderWidth;
    std::function<void()> OnResize;

  protected:
    void resizeEvent(QResizeEvent *) override {
        if (OnResize) OnResize();
    }
};

// A rounded rectangle with a fill and a navy outline two pixels wide.
class TShape : public QWidget {
    Q_OBJECT
  public:
    TShape(QWidget *padre, QColor relleno) : QWidget(padre), Relleno(relleno) {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    QColor Relleno;

  protected:
    void paintEvent(QPaintEvent *) override;
};

// A label that reports clicks and hover, for the labels of the title strip. A screen reader
// reads it as a button (a menu button for those that pop up a menu) and can press it.
class TEtiqueta : public QLabel, public TPulsable {
    Q_OBJECT
  public:
    explicit TEtiqueta(QWidget *padre = nullptr) : QLabel(padre) {}
    // The text is set once the label is whole, so that a screen reader meets it as a button.
    TEtiqueta(const QString &texto, QWidget *padre) : QLabel(padre) { setText(texto); }
    bool Resaltable = false; // bold while the pointer is strictly inside
    void Pulsar() override { emit clicked(); }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
};

// Sets bold on or off in a label's font.
void PonerNegrita(QLabel *etiqueta, bool negrita);

} // namespace velotip
