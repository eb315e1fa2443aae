/*
 * Lays out the main window: a 77-pixel title strip on top, the typing rows below it at the height
 * kept in alturaLineas, a 14-pixel strip at the bottom, and the results and explanation panels
 * sharing the space between. resizeEvent refuses widths narrower than the title labels need and
 * otherwise calls ColocarPaneles. AplicarFuenteLineas sets the rows' font, recomputes alturaLineas
 * and grows or shrinks the window by the difference before laying everything out again.
 */
#include "app/form1.h"

namespace velotip {

// ---- Layout -------------------------------------------------------------------------------

int TForm1::AnchoMinimo() const {
    // Right edge of the help label plus the title shape's offset, the panel border and a 20-pixel
    // margin.
    return LabelmnuAyuda->x() + LabelmnuAyuda->width() + ShapeTitulo->x() +
           PanelTitulo->BorderWidth + 20;
}

void TForm1::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    // FormResize: the title strip's labels must fit.
    if (width() < AnchoMinimo()) {
        // Resizing raises another resize event; returning here leaves the layout to that event,
        // which then sees a wide enough window.
        resize(AnchoMinimo(), height());
        return;
    }
    ColocarPaneles();
}

void TForm1::ColocarPaneles() {
    const int w = width();
    const int h = height();
    PanelTitulo->setGeometry(0, 0, w, 77);
    PanelLineas->setGeometry(0, 77, w, alturaLineas);
    PanelInferior->setGeometry(0, h - 14, w, 14);
    const int arriba = 77 + alturaLineas;
    // Clamped at zero so a window shorter than the fixed strips gets no negative height; with h =
    // 300 and alturaLineas = 100, arriba is 177 and alto is 109.
    const int alto = std::max(0, h - 14 - arriba);
    // A hidden results panel gives its width to the explanation.
    const bool resultadosVisibles = !PanelResultados->isHidden();
    PanelResultados->setGeometry(0, arriba, resultadosVisibles ? 169 : 0, alto);
    const int izquierda = resultadosVisibles ? 169 : 0;
    PanelExplica->setGeometry(izquierda, arriba, std::max(0, w - izquierda), alto);
}

void TForm1::PanelLineasResize() {
    PanelLineas->ColocarMarco();
    Motor.FijarAnchoMarco(ShapeLineas->width());
    PanelLineas->ColocarFilas();
    Motor.RecolocarSegmentoActual();
}

void TForm1::AplicarColorLineas() {
    QPalette p = LabelACopiar->palette();
    p.setColor(QPalette::WindowText, ColorLineas);
    LabelACopiar->setPalette(p);
}

void TForm1::AplicarFuenteLineas(const QFont &fuente) {
    Opciones.Fijar(&TOpcionesPractica::Fuente, fuente);
    LabelACopiar->setFont(fuente);
    LabelSiguiente->setFont(fuente);
    LabelACopiar->setText(Motor.TextoACopiar());
    LabelACopiar->adjustSize();
    const int fila = QFontMetrics(fuente).height();
    LabelACopiar->resize(LabelACopiar->width(), fila);
    LabelSiguiente->resize(LabelSiguiente->width(), fila);
    PanelLineas->ColocarFilas();
    Motor.AjustarAFuente(PanelLineas->width());
    const int nuevo = PanelLineas->AltoNecesario(Opciones->VerLineaSiguiente);
    // The window height follows the rows' height: if the new font needs 20 more pixels, the window
    // grows by 20 and the panels below keep their size.
    const int cambio = nuevo - alturaLineas;
    alturaLineas = nuevo;
    if (cambio != 0) resize(width(), height() + cambio);
    ColocarPaneles();
    PanelLineasResize();
    PBEscrito->update();
    ColocarFlecha(Motor.AnchoEscrito() + 1);
}

} // namespace velotip
