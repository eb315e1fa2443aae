#pragma once

#include "practice/estado_practica.h"
#include "ui/paneles.h"

#include <QFont>
#include <QLabel>

namespace velotip {

// The typed row: a white strip where the typed characters are drawn.
class TPBEscrito : public QWidget {
    Q_OBJECT
  public:
    TPBEscrito(QWidget *padre, const TEstadoPractica &estado, const QFont &fuente)
        : QWidget(padre), estado(estado), fuente(fuente) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Asks for the row to be painted again after a change: when characters were only added, just
    // the part from the last character drawn on.
    void Actualizar();

  protected:
    void paintEvent(QPaintEvent *e) override;

  private:
    const TEstadoPractica &estado;
    const QFont &fuente;
    QString pedido; // the typed row at the last request
    QFont fuentePedida;
};

// The pieces of the practice rows, which the main window names as its own.
struct TPiezasFilas {
    TShape *ShapeLineas;
    QLabel *LabelACopiar, *ImgFlecha, *LabelSiguiente, *LabelError;
    TPBEscrito *PBEscrito;
};

// The practice rows: the row to copy with the arrow under the place to type, the typed row,
// the grey next line (hidden unless asked for) and the message row.
class TFilasPractica : public TPanel, public TPiezasFilas {
    Q_OBJECT
  public:
    // `fuente` is the practice font, read whenever the rows are laid out or painted.
    TFilasPractica(QWidget *padre, const TEstadoPractica &estado, const QFont &fuente);

    // Height the rows need, with the next line or without it.
    int AltoNecesario(bool conSiguiente) const;
    // Fits the white frame inside the border.
    void ColocarMarco();
    // Stacks the rows from the bottom of the panel.
    void ColocarFilas();

  private:
    const QFont &fuente;
};

} // namespace velotip
