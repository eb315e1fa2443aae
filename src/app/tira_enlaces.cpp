/*
 * Builds the link strip from pairs of labels, a white one and a grey one offset by a pixel or two.
 * The grey twin is created after the white one, so as a later sibling it is painted over it. The
 * name stays fixed at the left, while Colocar, hooked to OnResize, keeps the web pair flush right
 * and the mail pair centred.
 */
#include "app/tira_enlaces.h"
#include "app/piezas.h"
#include "base/configuracion.h"

#include "ui/accesible.h"
#include "ui/colores.h"
#include "ui/etiqueta_pulsable.h"
#include "ui/fuentes.h"

namespace velotip {

TTiraEnlaces::TTiraEnlaces(QWidget *padre) : TPanel(padre, 0) {
    const QFont fuenteEnlace = Fuente(QStringLiteral("Arial"), 11);
    const QString direccionWeb = DireccionWeb(), direccionCorreo = DireccionCorreo();
    Label9 =
        Etiqueta(this, QStringLiteral("Velotip, curso de mecanografía"), fuenteEnlace, Qt::white);
    Label12 = Etiqueta<TEtiquetaSombra>(this, Label9->text(), fuenteEnlace, ColorGris);
    LabelWeb2 = Etiqueta<TEtiquetaSombra>(this, direccionWeb, fuenteEnlace, Qt::white);
    // The owner's event filter handles the mouse on the two links; a screen reader's press
    // comes through `pulsada`.
    auto enlace = [this] {
        // Link labels carry no highlight of their own and take the accessible role of a link.
        return new TEtiquetaPulsable(this, TEtiquetaPulsable::Realce::Ninguno, QAccessible::Link,
                                     TEtiquetaPulsable::Disparo::SoloLector);
    };
    auto *enlaceWeb = Rotular(enlace(), direccionWeb, fuenteEnlace, ColorGris);
    connect(enlaceWeb, &TEtiquetaPulsable::pulsada, this, &TTiraEnlaces::web);
    LabelWeb1 = enlaceWeb;
    LabelCorreo2 = Etiqueta<TEtiquetaSombra>(this, direccionCorreo, fuenteEnlace, Qt::white);
    auto *enlaceCorreo = Rotular(enlace(), direccionCorreo, fuenteEnlace, ColorGris);
    connect(enlaceCorreo, &TEtiquetaPulsable::pulsada, this, &TTiraEnlaces::correo);
    LabelCorreo1 = enlaceCorreo;
    Label9->move(10, 0);
    Label12->move(11, 1);
    LabelWeb1->setAccessibleDescription(QStringLiteral("Enlace"));
    LabelCorreo1->setAccessibleDescription(QStringLiteral("Escribir un correo"));
    OnResize = [this] { Colocar(); };
}

void TTiraEnlaces::Colocar() {
    const int w = width();
    // Example: in an 800 px strip, a 150 px web link goes at x 630, and its white twin goes at
    // 628, one pixel higher.
    LabelWeb1->move(w - LabelWeb1->width() - 20, 1);
    LabelWeb2->move(w - LabelWeb2->width() - 22, 0);
    LabelCorreo1->move((w - LabelCorreo1->width()) / 2, 2);
    LabelCorreo2->move((w - LabelCorreo2->width()) / 2 - 2, 1);
}

} // namespace velotip
