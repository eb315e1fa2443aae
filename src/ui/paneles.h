#pragma once

#include "ui/colores.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <utility>

class QPainter;

namespace velotip {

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

// The colour under `w`: that of the nearest widget holding it (or `w` itself when none does)
// that fills its background.
QColor ColorDelFondo(const QWidget *w);

// A rounded rectangle with a fill and a navy outline two pixels wide.
class TShape : public QWidget {
    Q_OBJECT
  public:
    TShape(QWidget *padre, QColor relleno) : QWidget(padre), Relleno(relleno) {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    QColor Relleno;

    // For a shape that lies on one plain colour (ColorDelFondo) with nothing else beneath its
    // corners: it paints that colour there itself, so that a change over it paints nothing of
    // what lies below.
    void PonerFondoLiso(bool liso);

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    bool fondoLiso = false;
};

// One bevel of a panel: a one-pixel frame `margen` pixels inside its edge, lit from the top left
// (raised) or from the bottom right (lowered).
struct TBisel {
    int margen = 0;
    bool hundido = false;
};

// Draws a one-pixel bevel along the edge of `r` (its last column and row included): white above
// and to the left and grey below and to the right when raised, the other way round when lowered.
void PintarBisel(QPainter &p, const QRect &r, bool hundido);

// A flat panel of one colour framed by bevels, drawn in the order given.
class TPanelBiselado : public QWidget {
  public:
    TPanelBiselado(QWidget *padre, QColor relleno, QList<TBisel> biseles = {})
        : QWidget(padre), Relleno(relleno), Biseles(std::move(biseles)) {}
    QColor Relleno;
    QList<TBisel> Biseles;

  protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace velotip
