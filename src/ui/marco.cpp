/*
 * Moves and resizes a window that has no caption, using the mouse. TArrastre filters presses on
 * the surfaces given to it and asks the window system to move the window; if that fails, it makes
 * the window follow the pointer until release. TBordes filters the window and its children. Within
 * Margen pixels of an edge it shows a resize cursor, and a left press there starts a system resize
 * or a manual one. TArrastre checks TBordes::Redimensionando on a press, which only helps if
 * TBordes's filter has already seen that press.
 */
#include "ui/marco.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace velotip {

TArrastre::TArrastre(QWidget *v, TBordes *b) : QObject(v), ventana(v), bordes(b) {}

void TArrastre::Agregar(QWidget *superficie) {
    superficie->installEventFilter(this);
}

bool TArrastre::eventFilter(QObject *objeto, QEvent *evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(evento);
        if (bordes && bordes->Redimensionando())
            return false; // a press on the edge resizes instead
        // A widget still holding the pointer grab lets go of it before the move starts.
        if (QWidget *w = qobject_cast<QWidget *>(objeto))
            if (QWidget *capturado = QWidget::mouseGrabber(); capturado && capturado == w)
                w->releaseMouse();
        QWindow *ventanaSistema = ventana->window()->windowHandle();
        UltimoMovimientoDelSistema = ventanaSistema && ventanaSistema->startSystemMove();
        if (!UltimoMovimientoDelSistema) {
            arrastrando = true;
            // The offset from the frame's corner is kept. For example, a press at (300,200) with
            // the frame at (100,150) gives (200,50), so the pointer at (310,205) moves the frame
            // to (110,155).
            desde = e->globalPosition().toPoint() - ventana->window()->frameGeometry().topLeft();
        }
        return false;
    }
    case QEvent::MouseMove:
        if (arrastrando) {
            auto *e = static_cast<QMouseEvent *>(evento);
            ventana->window()->move(e->globalPosition().toPoint() - desde);
        }
        return false;
    case QEvent::MouseButtonRelease:
        arrastrando = false;
        return false;
    default:
        return false;
    }
}

TBordes::TBordes(QWidget *v) : QObject(v), ventana(v) {
    Vigilar();
}

void TBordes::Vigilar() {
    ventana->setMouseTracking(true);
    ventana->installEventFilter(this);
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        w->setMouseTracking(true);
        // Removing before installing means that calling Vigilar again after widgets are added
        // leaves each widget with this filter once.
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }
}

// Points within Margen of two edges get both. With a width of 517, x=514 is at or past 512, so it
// is RightEdge.
Qt::Edges TBordes::BordesEn(QPoint p) const {
    Qt::Edges b;
    if (p.x() < Margen) b |= Qt::LeftEdge;
    if (p.x() >= ventana->width() - Margen) b |= Qt::RightEdge;
    if (p.y() < Margen) b |= Qt::TopEdge;
    if (p.y() >= ventana->height() - Margen) b |= Qt::BottomEdge;
    return b;
}

static Qt::CursorShape FormaCursor(Qt::Edges b) {
    const bool h = b & (Qt::LeftEdge | Qt::RightEdge);
    const bool v = b & (Qt::TopEdge | Qt::BottomEdge);
    // Top-left and bottom-right corners share one diagonal shape; the other two corners use the
    // opposite one.
    if (h && v)
        return ((b & Qt::LeftEdge) && (b & Qt::TopEdge)) ||
                       ((b & Qt::RightEdge) && (b & Qt::BottomEdge))
                   ? Qt::SizeFDiagCursor
                   : Qt::SizeBDiagCursor;
    return h ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

bool TBordes::eventFilter(QObject *objeto, QEvent *evento) {
    QWidget *w = qobject_cast<QWidget *>(objeto);
    // Events of widgets in other top-level windows, such as popups, pass untouched.
    if (!w || w->window() != ventana) return false;
    switch (evento->type()) {
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(evento);
        // The geometry is rebuilt from the start geometry plus the total pointer travel. Left is
        // clamped so the width keeps minimumWidth: left 100, right 616, minimum 200, d.x=450 gives
        // min(550,416)=416.
        if (redimensionando) {
            const QPoint d = e->globalPosition().toPoint() - inicioRaton;
            QRect g = inicioGeometria;
            if (bordes & Qt::LeftEdge)
                g.setLeft(std::min(g.left() + d.x(), g.right() - ventana->minimumWidth()));
            if (bordes & Qt::RightEdge) g.setRight(g.right() + d.x());
            if (bordes & Qt::TopEdge) g.setTop(std::min(g.top() + d.y(), g.bottom() - 50));
            if (bordes & Qt::BottomEdge) g.setBottom(g.bottom() + d.y());
            ventana->setGeometry(g);
            return true;
        }
        // The event may come from a child, so its point is mapped into the window's coordinates
        // before testing the edges.
        const Qt::Edges b = BordesEn(w->mapTo(ventana, e->position().toPoint()));
        if (b && !cursorPuesto) {
            QGuiApplication::setOverrideCursor(FormaCursor(b));
            cursorPuesto = true;
        } else if (b && cursorPuesto) {
            QGuiApplication::changeOverrideCursor(FormaCursor(b));
        } else if (!b && cursorPuesto) {
            QGuiApplication::restoreOverrideCursor();
            cursorPuesto = false;
        }
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(evento);
        const Qt::Edges b = BordesEn(w->mapTo(ventana, e->position().toPoint()));
        tocoBorde = b && e->button() == Qt::LeftButton;
        if (!tocoBorde) return false;
        QWindow *sistema = ventana->windowHandle();
        // Returning true swallows the press, so the widget under the edge does not act on it.
        if (sistema && sistema->startSystemResize(b)) return true;
        redimensionando = true;
        bordes = b;
        inicioRaton = e->globalPosition().toPoint();
        inicioGeometria = ventana->geometry();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The release of a press that was swallowed is swallowed as well.
        if (redimensionando || tocoBorde) {
            redimensionando = false;
            tocoBorde = false;
            return true;
        }
        return false;
    case QEvent::Leave:
        // Only leaving the window itself restores the cursor; leaving a child can still mean the
        // pointer is inside the window.
        if (w == ventana && cursorPuesto) {
            QGuiApplication::restoreOverrideCursor();
            cursorPuesto = false;
        }
        return false;
    default:
        return false;
    }
}

} // namespace velotip
