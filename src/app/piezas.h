#pragma once

// Small factories the main window and its pieces build their controls with.

#include "ui/dibujos.h"
#include "ui/etiqueta_texto.h"

#include <QLabel>
#include <QPalette>

namespace velotip {

// Gives a label its text, font and colour, and sizes it to the text.
template <class Clase>
Clase *Rotular(Clase *l, const QString &texto, const QFont &fuente, QColor color,
               Qt::TextFormat formato = Qt::PlainText) {
    l->setTextFormat(formato);
    l->setFont(fuente);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setText(texto);
    l->adjustSize();
    return l;
}

// A label built by default keeps its text laid out between paintings.
template <class Clase = TEtiquetaTexto>
Clase *Etiqueta(QWidget *padre, const QString &texto, const QFont &fuente, QColor color,
                Qt::TextFormat formato = Qt::PlainText) {
    return Rotular(new Clase(padre), texto, fuente, color, formato);
}

inline QLabel *Imagen(QWidget *padre, const QString &recurso, QSize tam) {
    auto *l = new QLabel(padre);
    l->setPixmap(DibujoSvg(recurso, tam));
    l->resize(tam);
    return l;
}

} // namespace velotip
