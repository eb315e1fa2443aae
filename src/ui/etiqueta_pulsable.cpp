/*
 * Handles the mouse for a label that acts as a button. Press, release and move events are routed
 * by the label's click mode. The hover look (bold or underline) follows whether the pointer is
 * strictly inside, and leaving the label takes it off. The flag set on a left press is what a
 * later release checks before it emits pulsada.
 */
#include "ui/etiqueta_pulsable.h"

#include <QMouseEvent>

namespace velotip {

namespace {

// Sets bold on or off in a label's font.
void PonerNegrita(QLabel *etiqueta, bool negrita) {
    QFont f = etiqueta->font();
    // Returning early on an unchanged font avoids setting the same font again at every mouse move.
    if (f.bold() == negrita) return;
    f.setBold(negrita);
    etiqueta->setFont(f);
}

} // namespace

bool DentroEstricto(QPoint p, QSize tam) {
    // With a size of 10×10, the points (1,1) and (9,9) are inside, while (0,5) and (10,5) are not.
    return p.x() > 0 && p.x() < tam.width() && p.y() > 0 && p.y() < tam.height();
}

void PonerSubrayado(QLabel *etiqueta, bool subrayado) {
    QFont f = etiqueta->font();
    if (f.underline() == subrayado) return;
    f.setUnderline(subrayado);
    etiqueta->setFont(f);
}

TEtiquetaPulsable::TEtiquetaPulsable(QWidget *padre, Realce realce, QAccessible::Role rol,
                                     Disparo disparo)
    : QLabel(padre), Resalte(realce), Modo(disparo) {
    RolAccesible = rol;
    // Mouse tracking delivers moves while no button is held, which the hover look needs.
    if (Resalte != Realce::Ninguno) setMouseTracking(true);
}

TEtiquetaPulsable::TEtiquetaPulsable(const QString &texto, QWidget *padre, Realce realce,
                                     QAccessible::Role rol, Disparo disparo)
    : TEtiquetaPulsable(padre, realce, rol, disparo) {
    setText(texto);
}

void TEtiquetaPulsable::PonerRealce(bool puesto) {
    switch (Resalte) {
    case Realce::Negrita:
        PonerNegrita(this, puesto);
        break;
    case Realce::Subrayado:
        PonerSubrayado(this, puesto);
        break;
    case Realce::Ninguno:
        break;
    }
}

void TEtiquetaPulsable::QuitarRealce() {
    PonerRealce(false);
}

void TEtiquetaPulsable::mousePressEvent(QMouseEvent *e) {
    const bool izquierdo = e->button() == Qt::LeftButton;
    switch (Modo) {
    case Disparo::AlPulsar:
        // A press with any other button falls through to QLabel's own handling.
        if (!izquierdo) break;
        emit pulsada();
        return;
    case Disparo::AlSoltar:
        if (izquierdo) apretada = true;
        break;
    case Disparo::AlSoltarDentro:
        if (izquierdo) apretada = true;
        // Accepting the press keeps it on this label, so it never reaches the parent.
        e->accept();
        return;
    case Disparo::SoloLector:
        break;
    }
    QLabel::mousePressEvent(e);
}

void TEtiquetaPulsable::mouseReleaseEvent(QMouseEvent *e) {
    const bool izquierdo = e->button() == Qt::LeftButton;
    switch (Modo) {
    case Disparo::AlSoltar:
        if (!izquierdo || !apretada) break;
        apretada = false;
        emit pulsada();
        break;
    case Disparo::AlSoltarDentro: {
        // The release counts only after a left press on the label and only inside its rectangle;
        // the release of another button leaves the flag set.
        const bool clic = apretada && izquierdo && rect().contains(e->position().toPoint());
        if (izquierdo) apretada = false;
        e->accept();
        if (clic) emit pulsada();
        return;
    }
    case Disparo::AlPulsar:
    case Disparo::SoloLector:
        break;
    }
    QLabel::mouseReleaseEvent(e);
}

void TEtiquetaPulsable::mouseMoveEvent(QMouseEvent *e) {
    const QPoint pos = e->position().toPoint();
    if (Resalte != Realce::Ninguno) PonerRealce(DentroEstricto(pos, size()));
    if (Modo == Disparo::AlSoltarDentro) {
        e->accept();
        emit ratonMovido(pos);
        return;
    }
    QLabel::mouseMoveEvent(e);
}

void TEtiquetaPulsable::leaveEvent(QEvent *e) {
    PonerRealce(false);
    QLabel::leaveEvent(e);
}

} // namespace velotip
