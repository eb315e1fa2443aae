#include "app/form1.h"
#include "app/form1_piezas.h"
#include "base/configuracion.h"

#include "practice/escrito.h"
#include "practice/estadisticas.h"
#include "ui/fuentes.h"

namespace velotip {

void TForm1::CrearControles() {
    const QFont blanca11 = Fuente(QStringLiteral("Arial"), 11);

    // Title strip.
    auto *tira = new TTiraTitulo(this);
    PanelTitulo = tira;
    ShapeTitulo = tira->ShapeTitulo;
    Image1 = tira->Image1;
    Label3 = tira->Label3;
    LabelPortable = tira->LabelPortable;
    LabelVer2 = tira->LabelVer2;
    LabelMnuUsuarios = tira->LabelMnuUsuarios;
    LabelmnuLecciones = tira->LabelmnuLecciones;
    LabelmnuPausa = tira->LabelmnuPausa;
    LabelmnuJuegos = tira->LabelmnuJuegos;
    LabelmnuOpciones = tira->LabelmnuOpciones;
    LabelmnuCurso = tira->LabelmnuCurso;
    LabelmnuExamenes = tira->LabelmnuExamenes;
    LabelmnuAyuda = tira->LabelmnuAyuda;
    LabelMinimizar = tira->LabelMinimizar;
    LabelCerrar = tira->LabelCerrar;
    connect(LabelCerrar, &TEtiquetaPulsable::pulsada, this, &TForm1::mnuSalirClick);
    connect(LabelMinimizar, &TEtiquetaPulsable::pulsada, this, &TForm1::LabelMinimizarClick);

    // Practice rows.
    PanelLineas = new TFilasPractica(this, Estado, FuenteLineas);
    ShapeLineas = PanelLineas->ShapeLineas;
    LabelACopiar = PanelLineas->LabelACopiar;
    ImgFlecha = PanelLineas->ImgFlecha;
    PBEscrito = PanelLineas->PBEscrito;
    LabelSiguiente = PanelLineas->LabelSiguiente;
    LabelError = PanelLineas->LabelError;
    PanelLineas->OnResize = [this] { PanelLineasResize(); };

    // Results.
    auto *resultados = new TPanelResultados(this);
    PanelResultados = resultados;
    ShapeResultados = resultados->ShapeResultados;
    LabelArchivo = resultados->LabelArchivo;
    LabelPPM = resultados->LabelPPM;
    LabelTiempo = resultados->LabelTiempo;
    LabelNErrores = resultados->LabelNErrores;
    LabelNAciertos = resultados->LabelNAciertos;
    LabelNota = resultados->LabelNota;
    imgCara = resultados->imgCara;
    LabelNLinea = resultados->LabelNLinea;
    LabelProgresoTotal = resultados->LabelProgresoTotal;
    LabelProgresoLinea = resultados->LabelProgresoLinea;
    LabelUsuario = resultados->LabelUsuario;
    PanelProgresoTotal = resultados->PanelProgresoTotal;
    PanelProgresoLinea = resultados->PanelProgresoLinea;
    ShapeProgresoTotal = resultados->ShapeProgresoTotal;
    ShapeProgresoLinea = resultados->ShapeProgresoLinea;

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

    // Link strip.
    auto *enlaces = new TTiraEnlaces(this);
    PanelInferior = enlaces;
    Label9 = enlaces->Label9;
    Label12 = enlaces->Label12;
    LabelWeb1 = enlaces->LabelWeb1;
    LabelWeb2 = enlaces->LabelWeb2;
    LabelCorreo1 = enlaces->LabelCorreo1;
    LabelCorreo2 = enlaces->LabelCorreo2;
    connect(enlaces, &TTiraEnlaces::web, &Ordenes, &TOrdenes::LabelWeb1Click);
    connect(enlaces, &TTiraEnlaces::correo, &Ordenes, &TOrdenes::LabelCorreo1Click);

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
