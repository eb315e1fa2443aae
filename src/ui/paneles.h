#pragma once

#include "ui/colores.h"
#include "ui/etiqueta_pulsable.h"

#include <QColor>
#include <QWidget>

#include <functional>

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
