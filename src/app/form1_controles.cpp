#include "app/form1.h"
#include "app/piezas.h"
#include "base/configuracion.h"

#include "practice/escrito.h"
#include "practice/estadisticas.h"
#include "ui/fuentes.h"

namespace velotip {

void TForm1::CrearControles() {
    const QFont blanca11 = Fuente(QStringLiteral("Arial"), 11);

    // The strips and panels of their own; the window takes their pieces' names.
    PanelTitulo = new TTiraTitulo(this);
    static_cast<TPiezasTitulo &>(*this) = *PanelTitulo;
    connect(LabelCerrar, &TEtiquetaPulsable::pulsada, this, &TForm1::mnuSalirClick);
    connect(LabelMinimizar, &TEtiquetaPulsable::pulsada, this, &TForm1::LabelMinimizarClick);
    PanelLineas = new TFilasPractica(this, Estado, FuenteLineas);
    static_cast<TPiezasFilas &>(*this) = *PanelLineas;
    PanelLineas->OnResize = [this] { PanelLineasResize(); };
    PanelResultados = new TPanelResultados(this);
    static_cast<TPiezasResultados &>(*this) = *PanelResultados;

    // Explanation.
    PanelExplica = new TPanel(this, 20);
    ShapeExplica = new TShape(PanelExplica, ColorRelleno);
    LabelExplica = Etiqueta(ShapeExplica, QString(), blanca11, Qt::white);
    LabelExplica->setObjectName(QStringLiteral("LabelExplica"));
    LabelExplica->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelExplica->move(14, 8);
    LabelReloj = Etiqueta(ShapeExplica, QStringLiteral("00:00"),
                          Fuente(QStringLiteral("Courier New"), 19, true), Qt::white);
    LabelReloj->setObjectName(QStringLiteral("LabelReloj"));
    ImageLogoFondo = Imagen(ShapeExplica, QStringLiteral(":/pictures/logo.svg"), QSize(232, 103));
    PanelExplica->OnResize = [this] { PanelExplicaResize(); };

    PanelInferior = new TTiraEnlaces(this);
    static_cast<TPiezasEnlaces &>(*this) = *PanelInferior;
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
                    DesplegarSubmenu(this->*submenu, etiqueta);
                });

    // What a screen reader says for the controls that are pictures or painted.
    // Labels keep their text as what is read; their purpose goes in the description.
    LabelExplica->setAccessibleDescription(QStringLiteral("Explicación"));
    LabelReloj->setAccessibleDescription(QStringLiteral("Hora"));
    ImageLogoFondo->setAccessibleName(QStringLiteral("Velotip"));

    // Nothing inside the window takes the keyboard focus: every key comes to the window.
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
}

} // namespace velotip
