#include "app/form1.h"

namespace velotip {

void TForm1::CrearControles() {
    // The strips and panels are widgets of their own; the window takes their pieces' names.
    PanelTitulo = new TTiraTitulo(this);
    static_cast<TPiezasTitulo &>(*this) = *PanelTitulo;
    PanelLineas = new TFilasPractica(this, Estado, FuenteLineas);
    static_cast<TPiezasFilas &>(*this) = *PanelLineas;
    PanelLineas->OnResize = [this] { PanelLineasResize(); };
    PanelResultados = new TPanelResultados(this);
    static_cast<TPiezasResultados &>(*this) = *PanelResultados;
    PanelExplica = new TPanelExplica(this);
    static_cast<TPiezasExplica &>(*this) = *PanelExplica;
    PanelInferior = new TTiraEnlaces(this);
    static_cast<TPiezasEnlaces &>(*this) = *PanelInferior;

    connect(LabelCerrar, &TEtiquetaPulsable::pulsada, this, &TForm1::mnuSalirClick);
    connect(LabelMinimizar, &TEtiquetaPulsable::pulsada, this, &TForm1::LabelMinimizarClick);
    connect(PanelInferior, &TTiraEnlaces::web, &Ordenes, &TOrdenes::LabelWeb1Click);
    connect(PanelInferior, &TTiraEnlaces::correo, &Ordenes, &TOrdenes::LabelCorreo1Click);
    connect(LabelmnuPausa, &TEtiquetaPulsable::pulsada, &Ordenes, &TOrdenes::LabelmnuPausaClick);
    // Each title label pops up its submenu (the submenus are built later, so they are read
    // when the label is clicked).
    const std::pair<TEtiquetaPulsable *, QMenu * TForm1::*> desplegables[] = {
        {LabelMnuUsuarios, &TForm1::mnuUsuario}, {LabelmnuLecciones, &TForm1::mnuLecciones},
        {LabelmnuJuegos, &TForm1::mnuJuegos},    {LabelmnuOpciones, &TForm1::mnuOpciones},
        {LabelmnuCurso, &TForm1::mnuCurso},      {LabelmnuExamenes, &TForm1::mnuExamenes},
        {LabelmnuAyuda, &TForm1::mnuAyuda}};
    for (const auto &[etiqueta, submenu] : desplegables)
        connect(etiqueta, &TEtiquetaPulsable::pulsada, this,
                [this, etiqueta = etiqueta, submenu = submenu] {
                    Menu.DesplegarSubmenu(this->*submenu, etiqueta);
                });

    // Nothing inside the window takes the keyboard focus: every key comes to the window.
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
}

} // namespace velotip
