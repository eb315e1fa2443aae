#include "app/panel_explica.h"
#include "app/piezas.h"

#include "ui/fuentes.h"

namespace velotip {

TPanelExplica::TPanelExplica(QWidget *padre) : TPanel(padre, 20) {
    ShapeExplica = new TShape(this, ColorRelleno);
    LabelExplica =
        Etiqueta(ShapeExplica, QString(), Fuente(QStringLiteral("Arial"), 11), Qt::white);
    LabelExplica->setObjectName(QStringLiteral("LabelExplica"));
    LabelExplica->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelExplica->move(14, 8);
    LabelReloj = Etiqueta(ShapeExplica, QStringLiteral("00:00"),
                          Fuente(QStringLiteral("Courier New"), 19, true), Qt::white);
    LabelReloj->setObjectName(QStringLiteral("LabelReloj"));
    ImageLogoFondo = Imagen(ShapeExplica, QStringLiteral(":/pictures/logo.svg"), QSize(232, 103));
    // What a screen reader says: labels keep their text as what is read, their purpose goes in
    // the description.
    LabelExplica->setAccessibleDescription(QStringLiteral("Explicación"));
    LabelReloj->setAccessibleDescription(QStringLiteral("Hora"));
    ImageLogoFondo->setAccessibleName(QStringLiteral("Velotip"));
    OnResize = [this] { Colocar(); };
}

void TPanelExplica::Colocar() {
    const int b = BorderWidth;
    ShapeExplica->setGeometry(b / 2, b / 2, width() - b, height() - b);
    // Children of the shape: its right and bottom are the shape's width and height.
    const QRect s(0, 0, ShapeExplica->width(), ShapeExplica->height());
    LabelReloj->move(s.width() - LabelReloj->width() - 20, s.height() - LabelReloj->height() - 10);
    ImageLogoFondo->move(s.width() - ImageLogoFondo->width() - 20,
                         s.height() - ImageLogoFondo->height() - LabelReloj->height() - 10);
    LabelExplica->lower();
}

} // namespace velotip
