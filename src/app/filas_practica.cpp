#include "app/filas_practica.h"
#include "app/piezas.h"

#include "practice/escrito.h"
#include "ui/colores.h"
#include "ui/fuentes.h"

#include <QPaintEvent>
#include <QPainter>

namespace velotip {

void TPBEscrito::paintEvent(QPaintEvent *e) {
    QPainter p(this);
    // Every pixel asked for is painted here, so the panels underneath are not painted again for
    // each keystroke: the row lies on the white of its frame, its first and last columns under
    // the frame's outline.
    p.fillRect(e->rect(), Qt::white);
    p.fillRect(QRect(0, 0, 1, height()) & e->rect(), ColorMarino);
    p.fillRect(QRect(width() - 1, 0, 1, height()) & e->rect(), ColorMarino);
    velotip::PintarEscrito(p, rect(), estado.Escrito, fuente, {}, e->rect());
}

void TPBEscrito::Actualizar() {
    // The characters already drawn stay where they are: a key that adds one repaints from there.
    if (fuente == fuentePedida)
        update(ZonaEscritoNueva(pedido, estado.Escrito, fuente, size()));
    else
        update();
    pedido = estado.Escrito;
    fuentePedida = fuente;
}

TFilasPractica::TFilasPractica(QWidget *padre, const TEstadoPractica &estado, const QFont &fuente)
    : TPanel(padre, 10), fuente(fuente) {
    setObjectName(QStringLiteral("PanelLineas"));
    ShapeLineas = new TShape(this, Qt::white);
    // Nothing lies under the frame but the window's colour: the arrow moving over it repaints
    // the frame alone.
    ShapeLineas->PonerFondoLiso(true);
    LabelACopiar = Etiqueta(this, QString(), fuente, ColorMarino);
    LabelACopiar->setObjectName(QStringLiteral("LabelACopiar"));
    ImgFlecha = Imagen(this, QStringLiteral(":/pictures/flecha.svg"), QSize(14, 23));
    PBEscrito = new TPBEscrito(this, estado, fuente);
    LabelSiguiente = Etiqueta(this, QString(), fuente, ColorGris);
    LabelSiguiente->setObjectName(QStringLiteral("LabelSiguiente"));
    LabelSiguiente->hide();
    LabelError = Etiqueta(this, QString(), Fuente(QStringLiteral("Courier New"), 27, true, true),
                          QColor(29, 119, 208));
    LabelError->setObjectName(QStringLiteral("LabelError"));
    LabelError->setAlignment(Qt::AlignCenter);
    // What a screen reader says: the painted controls are named, the labels keep their text
    // as what is read and their purpose goes in the description.
    PBEscrito->setAccessibleName(QStringLiteral("Texto escrito"));
    ImgFlecha->setAccessibleName(QStringLiteral("Posición de escritura"));
    LabelACopiar->setAccessibleDescription(QStringLiteral("Texto a copiar"));
    LabelSiguiente->setAccessibleDescription(QStringLiteral("Línea siguiente"));
    LabelError->setAccessibleDescription(QStringLiteral("Mensaje"));
}

int TFilasPractica::AltoNecesario(bool conSiguiente) const {
    const int fila = QFontMetrics(fuente).height();
    int alto = fila + ImgFlecha->height() + fila + QFontMetrics(LabelError->font()).height() +
               2 * BorderWidth;
    if (conSiguiente) alto += fila;
    return alto;
}

void TFilasPractica::ColocarMarco() {
    const int b = BorderWidth;
    ShapeLineas->setGeometry(b - 1, b, width() - 2 * b + 2, height() - 2 * b);
}

void TFilasPractica::ColocarFilas() {
    const int b = BorderWidth;
    const int w = width();
    const int h = height();
    const int fila = QFontMetrics(fuente).height();
    const int altoError = QFontMetrics(LabelError->font()).height();
    int abajo = h - b;
    LabelError->setGeometry(b, abajo - altoError, w - 2 * b, altoError);
    abajo -= altoError;
    if (!LabelSiguiente->isHidden()) {
        LabelSiguiente->setGeometry(b, abajo - fila, LabelSiguiente->width(), fila);
        abajo -= fila;
    }
    PBEscrito->setGeometry(b, abajo - fila, w - 2 * b, fila);
    LabelACopiar->move(ShapeLineas->x() + 1, ShapeLineas->y() + 1);
    ImgFlecha->move(ImgFlecha->x(), LabelACopiar->y() + LabelACopiar->height() - 3);
}

} // namespace velotip
