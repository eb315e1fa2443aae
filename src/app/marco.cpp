/*
 * Makes windows draggable and labels bold on hover, both through event filters that always return
 * false, so the watched widgets still get every event. On a press, TArrastre asks the window
 * system to move the top-level window; if that fails, it keeps the pointer's offset and moves the
 * window on each mouse move until release. TResaltado sets bold while DentroEstricto holds for the
 * pointer.
 */
#include "marco.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace velotip {

bool DentroEstricto(QPoint p, int ancho, int alto) {
    // The comparisons are strict: on a 10 by 10 area, (0, 5) and (10, 5) are both outside, while
    // (1, 5) is inside.
    return p.x() > 0 && p.x() < ancho && p.y() > 0 && p.y() < alto;
}

TArrastre::TArrastre(QWidget *v) : QObject(v), ventana(v) {}

void TArrastre::Agregar(QWidget *superficie) { superficie->installEventFilter(this); }

bool TArrastre::eventFilter(QObject *objeto, QEvent *evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(evento);
        // A grab held by the pressed widget itself is dropped before the move is asked for.
        if (QWidget *w = qobject_cast<QWidget *>(objeto))
            if (QWidget *capturado = QWidget::mouseGrabber(); capturado && capturado == w)
                w->releaseMouse();
        QWindow *ventanaSistema = ventana->window()->windowHandle();
        UltimoMovimientoDelSistema = ventanaSistema && ventanaSistema->startSystemMove();
        if (!UltimoMovimientoDelSistema) {
            arrastrando = true;
            // For example, with the frame at (100, 50) and a press at (130, 60), desde is (30,
            // 10); a move to (200, 100) puts the frame at (170, 90), so the point pressed stays
            // under the pointer.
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
        // A release ends a fallback drag; after a system move arrastrando was never set.
        arrastrando = false;
        return false;
    default:
        return false;
    }
}

TResaltado::TResaltado(QLabel *e) : QObject(e), etiqueta(e) {
    etiqueta->setMouseTracking(true);
    etiqueta->installEventFilter(this);
}

bool TResaltado::eventFilter(QObject *, QEvent *evento) {
    auto poner = [this](bool negrita) {
        QFont f = etiqueta->font();
        // The font is replaced only when the weight changes, not on every mouse move.
        if (f.bold() != negrita) {
            f.setBold(negrita);
            etiqueta->setFont(f);
        }
    };
    if (evento->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent *>(evento)->position().toPoint();
        poner(DentroEstricto(p, etiqueta->width(), etiqueta->height()));
    } else if (evento->type() == QEvent::Leave) {
        poner(false);
    }
    return false;
}

} // namespace velotip
