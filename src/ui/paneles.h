#pragma once

#include "ui/colores.h"
#include "ui/etiqueta_pulsable.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <utility>

class QPainter;

namespace velotip {

// Transition: the navy of the panels' outline under its former name, until every caller uses
// ColorMarino.
inline const QColor &ColorMarinoMarco = ColorMarino;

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

// Transition: the title strip's labels under their former name, until the main window builds
// TEtiquetaPulsable itself (Realce::Negrita where `Resaltable` is set, `pulsada` for `clicked`).
class TEtiqueta : public TEtiquetaPulsable {
    Q_OBJECT
  public:
    explicit TEtiqueta(QWidget *padre = nullptr) : TEtiquetaPulsable(padre) { Enlazar(); }
    TEtiqueta(const QString &texto, QWidget *padre) : TEtiquetaPulsable(texto, padre) { Enlazar(); }
    bool Resaltable = false; // bold while the pointer is strictly inside

  signals:
    void clicked();

  protected:
    void mouseMoveEvent(QMouseEvent *e) override {
        Resalte = Resaltable ? Realce::Negrita : Realce::Ninguno;
        TEtiquetaPulsable::mouseMoveEvent(e);
    }
    void leaveEvent(QEvent *e) override {
        Resalte = Resaltable ? Realce::Negrita : Realce::Ninguno;
        TEtiquetaPulsable::leaveEvent(e);
    }

  private:
    void Enlazar() { connect(this, &TEtiquetaPulsable::pulsada, this, &TEtiqueta::clicked); }
};

} // namespace velotip
