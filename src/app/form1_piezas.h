/*
 * Builds child labels ready for use: a text label with font, text colour and format set and sized
 * to its text, or a label showing an SVG drawing at a fixed size. Clase lets the same setup build
 * any QLabel subclass.
 */
#pragma once

// Small factories the main window builds its controls with.

#include "ui/dibujos.h"

#include <QLabel>
#include <QPalette>

namespace velotip {

template <class Clase = QLabel>
Clase *Etiqueta(QWidget *padre, const QString &texto, const QFont &fuente, QColor color,
                Qt::TextFormat formato = Qt::PlainText) {
    auto *l = new Clase(padre);
    l->setTextFormat(formato);
    l->setFont(fuente);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setText(texto);
    l->adjustSize();
    return l;
}

inline QLabel *Imagen(QWidget *padre, const QString &recurso, QSize tam) {
    auto *l = new QLabel(padre);
    l->setPixmap(DibujoSvg(recurso, tam));
    l->resize(tam);
    return l;
}

} // namespace velotip
