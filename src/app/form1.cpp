#include "app/form1.h"
#include "base/configuracion.h"

#include "app/acerca.h"
#include "app/consejos.h"
#include "app/dialogo_fuentes.h"
#include "course/archivo_texto.h"
#include "course/bloq_num.h"
#include "games/juego_agua.h"
#include "games/letra_escurridiza.h"
#include "games/letra_navegante.h"
#include "guides/manos.h"
#include "guides/teclado.h"
#include "online/actualizar.h"
#include "online/descarga.h"
#include "online/lecciones_extra.h"
#include "practice/escrito.h"
#include "practice/estadisticas.h"
#include "practice/sonido.h"
#include "reports/resultados.h"
#include "reports/resultados_examen.h"
#include "reports/ver_examen.h"
#include "ui/cursores.h"
#include "ui/dibujos.h"
#include "ui/fuentes.h"
#include "ui/marco.h"
#include "ui/mensajes.h"
#include "users/usuarios.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QThread>
#include <QTime>
#include <QUrl>

#include <utility>

namespace velotip {

namespace {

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

QLabel *Imagen(QWidget *padre, const QString &recurso, QSize tam) {
    auto *l = new QLabel(padre);
    l->setPixmap(DibujoSvg(recurso, tam));
    l->resize(tam);
    return l;
}

// The three faces, drawn once: the statistics change the face after every keystroke.
const QPixmap &Cara(TCara cara) {
    static const QPixmap triste =
        DibujoSvg(QStringLiteral(":/pictures/cara_triste.svg"), QSize(16, 15));
    static const QPixmap normal =
        DibujoSvg(QStringLiteral(":/pictures/cara_normal.svg"), QSize(16, 15));
    static const QPixmap sonrie =
        DibujoSvg(QStringLiteral(":/pictures/cara_sonrie.svg"), QSize(16, 15));
    switch (cara) {
    case TCara::Triste:
        return triste;
    case TCara::Normal:
        return normal;
    default:
        return sonrie;
    }
}

} // namespace

void TPBEscrito::paintEvent(QPaintEvent *) {
    QPainter p(this);
    velotip::PintarEscrito(p, rect(), estado.Escrito, fuente);
}

TForm1::TForm1(QWidget *padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Form1"));
    // No system caption: the title strip is the window's own; edges still resize it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    AbrirEnlace = [](const QUrl &u) { QDesktopServices::openUrl(u); };
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorVentana);
    setPalette(pal);
    resize(783, 532);

    FuenteLineas = Fuente(QStringLiteral("Courier New"), 37, true);

    CrearControles();
    CrearMenu();

    // FormCreate
    setWindowTitle(QStringLiteral("Curso de mecanografía Velotip ") + VersionPrograma());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icono.svg")));
    LabelVer2->setText(VersionPrograma());
    LabelVer2->adjustSize();
    for (QWidget *w : std::initializer_list<QWidget *>{
             LabelWeb1, LabelWeb2, LabelCorreo1, LabelCorreo2, LabelVer2, Label3, Image1,
             ImageLogoFondo, LabelPortable, LabelCerrar, LabelMinimizar, LabelMnuUsuarios,
             LabelmnuLecciones, LabelmnuPausa, LabelmnuJuegos, LabelmnuOpciones, LabelmnuCurso,
             LabelmnuExamenes, LabelmnuAyuda})
        w->setCursor(CursorApuntando());
    const QString web = DireccionWeb();
    LabelWeb1->setText(web);
    LabelWeb2->setText(web);
    Image1->setToolTip(web);
    LabelCorreo1->setText(DireccionCorreo());
    LabelCorreo2->setText(DireccionCorreo());
    for (QLabel *l : {LabelWeb1, LabelWeb2, LabelCorreo1, LabelCorreo2})
        l->adjustSize();

    AlmacenExplica = Curso.NormasGenerales;

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1.start();
    Timer1Timer();
    TimerPPM.setInterval(1000);
    connect(&TimerPPM, &QTimer::timeout, this, &TForm1::TimerPPMTimer);

    FResultados = new TFResultados(this);
    FResultados->FijarProveedorDatos([this] {
        TDatosInforme d;
        d.Archivo = LabelArchivo->text();
        d.PPM = LabelPPM->text();
        d.Tiempo = LabelTiempo->text();
        d.NErrores = LabelNErrores->text();
        d.NAciertos = LabelNAciertos->text();
        d.Nota = LabelNota->text();
        d.Usuario = LabelUsuario->text();
        return d;
    });
    FJuegoAgua = new TFJuegoAgua(TextosCurso().value(160), this);
    FLetraEscurridiza = new TFLetraEscurridiza(this);
    FLetraNavegante = new TFLetraNavegante(this);
    FTeclado = new TFTeclado(this);
    fManos = new TfManos(this);
    FTeclado->Destino = this;
    fManos->Destino = this;
    FTeclado->Manos = fManos;
    // The blink reads the colour option (its mirror, which exists before the menu does) at every
    // step, so a change shows without a keystroke.
    FTeclado->OpcionColores = [this] { return Opciones.Colorines; };
    // Closing a guide by its own box unticks its option.
    connect(FTeclado, &TFTeclado::cerrado, this, [this] { mnuTeclado->setChecked(false); });
    connect(fManos, &TfManos::cerrado, this, [this] { mnuManos->setChecked(false); });
    FUsuarios = new TFUsuarios(this);
    FVerExamen = new TFVerExamen(this);
    FResultadosExamen = new TFResultadosExamen(this);
    FAcercahttp = new TFAcercahttp(this);
    FActualizar = new TFActualizar(this);
    FActualizar->FijarBase(DireccionWebPrograma());
    FConsejos = new TFConsejos(this);

    // Dragging from the surfaces, resizing from the edges, and the links.
    Arrastre = new TArrastre(this);
    for (QWidget *w : std::initializer_list<QWidget *>{
             PanelTitulo,   ShapeTitulo,  ShapeLineas,    LabelACopiar,       ImgFlecha,
             LabelError,    PBEscrito,    LabelSiguiente, PanelResultados,    ShapeResultados,
             LabelPPM,      LabelTiempo,  LabelNErrores,  LabelNAciertos,     LabelArchivo,
             LabelUsuario,  LabelNota,    LabelNLinea,    LabelProgresoTotal, LabelProgresoLinea,
             imgCara,       PanelExplica, ShapeExplica,   LabelExplica,       LabelReloj,
             PanelInferior, Label12,      PanelLineas})
        Arrastre->Agregar(w);
    Bordes = new TBordes(this);
    for (QWidget *w : std::initializer_list<QWidget *>{LabelWeb1, LabelCorreo1, Label3, LabelVer2,
                                                       LabelPortable, ImageLogoFondo, Image1})
        w->installEventFilter(this);
    setMinimumWidth(AnchoMinimo());

    Motor.FijarMedida([this](QStringView t) {
        return QFontMetrics(FuenteLineas).horizontalAdvance(t.toString());
    });
    ColocarPaneles();

    velotip::SonarRecurso(QStringLiteral("ACIERTO"));
    velotip::SonarRecurso(QStringLiteral("FALLO"));
    CrearMenuLecciones();
    CrearMenuExamenes();
    CargarLeccion(0);

    // Placed before it is first shown, so the window system puts it there from the start.
    if (QScreen *pantalla = QGuiApplication::primaryScreen()) {
        const QRect zona = pantalla->geometry();
        setGeometry(zona.x() + 20, zona.y() + 5, zona.width() - 40, height());
    }
}

TForm1::~TForm1() = default;

void TForm1::CrearControles() {
    const QFont blanca11 = Fuente(QStringLiteral("Arial"), 11);

    // Title strip.
    PanelTitulo = new TPanel(this, 10);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    ShapeTitulo = new TShape(PanelTitulo, ColorRelleno);
    Image1 = Imagen(ShapeTitulo, QStringLiteral(":/pictures/icono.svg"), QSize(32, 32));
    Image1->move(8, 12);
    Label3 = Etiqueta(ShapeTitulo, QStringLiteral("Velotip"),
                      Fuente(QStringLiteral("Arial Black"), 32, false, true), Qt::white);
    Label3->move(46, 0);
    LabelPortable = Etiqueta(ShapeTitulo, QStringLiteral(".Portable"),
                             Fuente(QStringLiteral("Courier New"), 19, true, true), Qt::white);
    LabelPortable->move(Label3->x() + Label3->width() + 2, 18);
    LabelVer2 = Etiqueta(ShapeTitulo, VersionPrograma(),
                         Fuente(QStringLiteral("Courier New"), 19, true, true), Qt::white);
    LabelVer2->move(LabelPortable->x() + LabelPortable->width() + 12, 18);

    const QFont fuenteMenu = Fuente(QStringLiteral("MS Sans Serif"), 13);
    QFont fuenteMenuNegrita = fuenteMenu;
    fuenteMenuNegrita.setBold(true);
    auto etiquetaMenu = [&](const QString &texto) {
        auto *l = new TEtiqueta(ShapeTitulo);
        l->setTextFormat(Qt::PlainText);
        l->setFont(fuenteMenuNegrita);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->setText(texto);
        l->adjustSize(); // room for the bold look under the pointer
        l->setFont(fuenteMenu);
        l->Resaltable = true;
        l->setMouseTracking(true);
        return l;
    };
    LabelMnuUsuarios = etiquetaMenu(QStringLiteral("> Usuarios"));
    LabelmnuLecciones = etiquetaMenu(QStringLiteral("> Lecciones"));
    LabelmnuPausa = etiquetaMenu(QStringLiteral("> PAUSA"));
    LabelmnuJuegos = etiquetaMenu(QStringLiteral("> Juegos"));
    LabelmnuOpciones = etiquetaMenu(QStringLiteral("> Opciones"));
    LabelmnuCurso = etiquetaMenu(QStringLiteral("> Pack de Lecciones"));
    LabelmnuExamenes = etiquetaMenu(QStringLiteral("> Exámenes"));
    LabelmnuAyuda = etiquetaMenu(QStringLiteral("> Ayuda"));
    // The row of menu labels runs from the left of the strip to "> Ayuda" at 688 in the panel.
    const std::initializer_list<TEtiqueta *> etiquetas = {
        LabelMnuUsuarios, LabelmnuLecciones, LabelmnuPausa,    LabelmnuJuegos,
        LabelmnuOpciones, LabelmnuCurso,     LabelmnuExamenes, LabelmnuAyuda};
    int anchos = 0;
    for (TEtiqueta *l : etiquetas)
        anchos += l->width();
    const int primera = 12, ultima = 688 - 10;
    const int hueco = (ultima - primera - (anchos - LabelmnuAyuda->width())) / 7;
    int x = primera;
    for (TEtiqueta *l : etiquetas) {
        l->move(l == LabelmnuAyuda ? ultima : x, 40);
        x += l->width() + hueco;
    }
    const QFont fuenteX = Fuente(QStringLiteral("Arial"), 24);
    LabelMinimizar = new TEtiqueta(QStringLiteral("_"), ShapeTitulo);
    LabelCerrar = new TEtiqueta(QStringLiteral("x"), ShapeTitulo);
    for (TEtiqueta *l : {LabelMinimizar, LabelCerrar}) {
        l->setFont(fuenteX);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        QFont negrita = fuenteX;
        negrita.setBold(true);
        l->resize(QFontMetrics(negrita).horizontalAdvance(l->text()) + 4, 30);
        l->setAlignment(Qt::AlignCenter);
        l->Resaltable = true;
        l->setMouseTracking(true);
    }
    LabelMinimizar->setToolTip(QStringLiteral("Minimizar"));
    LabelCerrar->setToolTip(QStringLiteral("Cerrar"));
    connect(LabelCerrar, &TEtiqueta::clicked, this, &TForm1::mnuSalirClick);
    connect(LabelMinimizar, &TEtiqueta::clicked, this, &TForm1::LabelMinimizarClick);
    PanelTitulo->OnResize = [this] { PanelTituloResize(); };

    // Practice rows.
    PanelLineas = new TPanel(this, 10);
    PanelLineas->setObjectName(QStringLiteral("PanelLineas"));
    ShapeLineas = new TShape(PanelLineas, Qt::white);
    LabelACopiar = Etiqueta(PanelLineas, QString(), FuenteLineas, ColorMarino);
    LabelACopiar->setObjectName(QStringLiteral("LabelACopiar"));
    ImgFlecha = Imagen(PanelLineas, QStringLiteral(":/pictures/flecha.svg"), QSize(14, 23));
    PBEscrito = new TPBEscrito(PanelLineas, Estado, FuenteLineas);
    LabelSiguiente = Etiqueta(PanelLineas, QString(), FuenteLineas, QColor(128, 128, 128));
    LabelSiguiente->setObjectName(QStringLiteral("LabelSiguiente"));
    LabelSiguiente->hide();
    LabelError =
        Etiqueta(PanelLineas, QString(), Fuente(QStringLiteral("Courier New"), 27, true, true),
                 QColor(29, 119, 208));
    LabelError->setObjectName(QStringLiteral("LabelError"));
    LabelError->setAlignment(Qt::AlignCenter);
    PanelLineas->OnResize = [this] { PanelLineasResize(); };

    // Results.
    PanelResultados = new TPanel(this, 10);
    ShapeResultados = new TShape(PanelResultados, ColorRelleno);
    auto blanca = [&](const char *nombre) {
        QLabel *l = Etiqueta(ShapeResultados, QString(), blanca11, Qt::white);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };
    LabelArchivo = blanca("LabelArchivo");
    LabelArchivo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelPPM = blanca("LabelPPM");
    LabelTiempo = blanca("LabelTiempo");
    LabelNErrores = blanca("LabelNErrores");
    LabelNAciertos = blanca("LabelNAciertos");
    LabelNota = blanca("LabelNota");
    imgCara = new QLabel(ShapeResultados);
    imgCara->setPixmap(Cara(TCara::Sonrie));
    imgCara->resize(16, 15);
    LabelNLinea = blanca("LabelNLinea");
    LabelProgresoTotal = blanca("LabelProgresoTotal");
    LabelProgresoTotal->setText(QStringLiteral("Total:"));
    LabelProgresoLinea = blanca("LabelProgresoLinea");
    LabelProgresoLinea->setText(QStringLiteral("Línea:"));
    LabelUsuario = blanca("LabelUsuario");
    LabelUsuario->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto barra = [&](QWidget *&panel, QWidget *&forma) {
        panel = new QWidget(ShapeResultados);
        panel->resize(105, 9);
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, Qt::white);
        panel->setPalette(p);
        forma = new QWidget(panel);
        forma->setAutoFillBackground(true);
        QPalette q = forma->palette();
        q.setColor(QPalette::Window, ColorMarinoMarco);
        forma->setPalette(q);
        forma->setGeometry(0, 0, 0, 9);
    };
    barra(PanelProgresoTotal, ShapeProgresoTotal);
    barra(PanelProgresoLinea, ShapeProgresoLinea);
    PanelResultados->OnResize = [this] { PanelResultadosResize(); };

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
    PanelInferior = new TPanel(this, 0);
    const QFont fuenteEnlace = Fuente(QStringLiteral("Arial"), 11);
    const QColor gris(128, 128, 128);
    Label9 = Etiqueta(PanelInferior, QStringLiteral("Velotip, curso de mecanografía"), fuenteEnlace,
                      Qt::white);
    // Each text of the strip is drawn twice, a pixel apart, for an engraved look.
    Label12 = Etiqueta<TEtiquetaSombra>(PanelInferior, Label9->text(), fuenteEnlace, gris);
    LabelWeb2 = Etiqueta<TEtiquetaSombra>(PanelInferior, QString(), fuenteEnlace, Qt::white);
    auto *web = Etiqueta<TEtiquetaEnlace>(PanelInferior, QString(), fuenteEnlace, gris);
    web->Abrir = [this] { LabelWeb1Click(); };
    LabelWeb1 = web;
    LabelCorreo2 = Etiqueta<TEtiquetaSombra>(PanelInferior, QString(), fuenteEnlace, Qt::white);
    auto *correo = Etiqueta<TEtiquetaEnlace>(PanelInferior, QString(), fuenteEnlace, gris);
    correo->Abrir = [this] { LabelCorreo1Click(); };
    LabelCorreo1 = correo;
    Label9->move(10, 0);
    Label12->move(11, 1);
    PanelInferior->OnResize = [this] { PanelInferiorResize(); };

    connect(LabelmnuPausa, &TEtiqueta::clicked, this, &TForm1::LabelmnuPausaClick);
    // Each title label pops up its submenu (the submenus are built later, so they are read
    // when the label is clicked).
    const std::pair<TEtiqueta *, QMenu * TForm1::*> desplegables[] = {
        {LabelMnuUsuarios, &TForm1::mnuUsuario}, {LabelmnuLecciones, &TForm1::mnuLecciones},
        {LabelmnuJuegos, &TForm1::mnuJuegos},    {LabelmnuOpciones, &TForm1::mnuOpciones},
        {LabelmnuCurso, &TForm1::mnuCurso},      {LabelmnuExamenes, &TForm1::mnuExamenes},
        {LabelmnuAyuda, &TForm1::mnuAyuda}};
    for (const auto &[etiqueta, submenu] : desplegables)
        connect(etiqueta, &TEtiqueta::clicked, this,
                [this, etiqueta = etiqueta, submenu = submenu] {
                    DesplegarSubmenu(this->*submenu, etiqueta);
                });

    // What a screen reader says for the controls that are pictures or painted.
    PBEscrito->setAccessibleName(QStringLiteral("Texto escrito"));
    imgCara->setAccessibleName(QStringLiteral("Cara de la nota"));
    imgCara->setAccessibleDescription(QStringLiteral("Nota buena"));
    ImgFlecha->setAccessibleName(QStringLiteral("Posición de escritura"));
    // Labels keep their text as what is read; their purpose goes in the description.
    LabelACopiar->setAccessibleDescription(QStringLiteral("Texto a copiar"));
    LabelSiguiente->setAccessibleDescription(QStringLiteral("Línea siguiente"));
    LabelError->setAccessibleDescription(QStringLiteral("Mensaje"));
    LabelExplica->setAccessibleDescription(QStringLiteral("Explicación"));
    LabelReloj->setAccessibleDescription(QStringLiteral("Hora"));
    LabelMinimizar->setAccessibleName(QStringLiteral("Minimizar"));
    LabelCerrar->setAccessibleName(QStringLiteral("Cerrar"));
    // The title labels read as buttons named without the "> " drawn before them; those that
    // pop up a menu as menu buttons.
    for (TEtiqueta *l : {LabelMnuUsuarios, LabelmnuLecciones, LabelmnuJuegos, LabelmnuOpciones,
                         LabelmnuCurso, LabelmnuExamenes, LabelmnuAyuda}) {
        l->RolAccesible = QAccessible::ButtonMenu;
        l->setAccessibleDescription(QStringLiteral("Menú"));
    }
    for (TEtiqueta *l : etiquetas)
        l->setAccessibleName(l->text().mid(QStringLiteral("> ").size()));
    LabelmnuPausa->setAccessibleDescription(QStringLiteral("Pausa"));
    LabelWeb1->setAccessibleDescription(QStringLiteral("Enlace"));
    LabelCorreo1->setAccessibleDescription(QStringLiteral("Escribir un correo"));
    Image1->setAccessibleName(QStringLiteral("Velotip"));
    ImageLogoFondo->setAccessibleName(QStringLiteral("Velotip"));
    PanelProgresoTotal->setAccessibleName(QStringLiteral("Progreso en el texto"));
    PanelProgresoLinea->setAccessibleName(QStringLiteral("Progreso en la línea"));

    // Nothing inside the window takes the keyboard focus: every key comes to the window.
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
}

QAction *TForm1::Opcion(QMenu *menu, const char *nombre, const QString &texto, bool marcada,
                        void (TForm1::*manejador)()) {
    QAction *a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nombre));
    a->setCheckable(true);
    a->setChecked(marcada);
    connect(a, &QAction::triggered, this, manejador);
    return a;
}

QAction *TForm1::Orden(QMenu *menu, const char *nombre, const QString &texto,
                       void (TForm1::*manejador)()) {
    QAction *a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nombre));
    if (manejador)
        connect(a, &QAction::triggered, this, manejador);
    else
        a->setEnabled(false); // the window behind this command is not part of this build yet
    return a;
}

void TForm1::CrearMenu() {
    auto submenu = [&](const char *nombre, const QString &titulo) {
        QMenu *m = MainMenu1.addMenu(titulo);
        m->setObjectName(QLatin1String(nombre));
        return m;
    };
    mnuUsuario = submenu("mnuUsuario", QStringLiteral("&Usuarios"));
    mnuAbrirUsuario =
        Orden(mnuUsuario, "mnuAbrirUsuario", QStringLiteral("&Abrir usuario existente..."),
              &TForm1::mnuAbrirUsuarioClick);
    mnuAbrirUsuario->setData(0);
    mnuGuardarComoUsuario = mnuUsuario->addAction(QStringLiteral("Guardar avance como usuario..."));
    mnuGuardarComoUsuario->setObjectName(QStringLiteral("mnuGuardarComoUsuario"));
    mnuGuardarComoUsuario->setData(1);
    mnuGuardarUsuario = mnuUsuario->addAction(QStringLiteral("&Guardar avance"));
    mnuGuardarUsuario->setObjectName(QStringLiteral("mnuGuardarUsuario"));
    mnuGuardarUsuario->setData(0);
    for (QAction *a : {mnuGuardarComoUsuario, mnuGuardarUsuario})
        connect(a, &QAction::triggered, this,
                [this, a] { mnuGuardarUsuarioClick(a->data().toInt()); });
    mnuUsuario->addSeparator()->setObjectName(QStringLiteral("N3"));
    mnuSalir = Orden(mnuUsuario, "mnuSalir", QStringLiteral("&Salir"), &TForm1::mnuSalirClick);

    mnuLecciones = submenu("mnuLecciones", QStringLiteral("&Lecciones"));

    mnuJuegos = submenu("mnuJuegos", QStringLiteral("&Juegos"));
    mnuJuegoAgua = Orden(mnuJuegos, "mnuJuegoAgua", QStringLiteral("&Lluvia de letras..."),
                         &TForm1::mnuJuegoAguaClick);
    mnuJuegoNavegante =
        Orden(mnuJuegos, "mnuJuegoNavegante", QStringLiteral("Juego de la letra na&vegante..."),
              &TForm1::mnuJuegoNaveganteClick);
    mnuJuegoEscurridiza =
        Orden(mnuJuegos, "mnuJuegoEscurridiza", QStringLiteral("Juego de la letra escurridi&za..."),
              &TForm1::mnuJuegoEscurridizaClick);

    mnuOpciones = submenu("mnuOpciones", QStringLiteral("&Opciones"));
    mnuDescargarLeccionesExtra = Orden(mnuOpciones, "mnuDescargarLeccionesExtra",
                                       QStringLiteral("Descargar Lecciones Extras..."),
                                       &TForm1::mnuDescargarLeccionesExtraClick);
    mnuSuTema =
        mnuOpciones->addAction(QStringLiteral("&Abrir archivo txt con su propia Lección..."));
    mnuSuTema->setObjectName(QStringLiteral("mnuSuTema"));
    mnuSuTema->setData(2);
    connect(mnuSuTema, &QAction::triggered, this, [this] { mnuCargarLeccionClick(mnuSuTema); });
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N7"));
    mnuTipoLetra = Orden(mnuOpciones, "mnuTipoLetra", QStringLiteral("Tipo de &letra..."),
                         &TForm1::mnuTipoLetraClick);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N1"));
    mnuConSonido = Opcion(mnuOpciones, "mnuConSonido", QStringLiteral("Con s&onidos de teclas"),
                          true, &TForm1::mnuConSonidoClick);
    mnuDiferenciar = Opcion(mnuOpciones, "mnuDiferenciar",
                            QStringLiteral("&Diferenciar Mayúsculas de minúsculas"), true,
                            &TForm1::mnuDiferenciarClick);
    mnuNoLetrasEspeciales =
        Opcion(mnuOpciones, "mnuNoLetrasEspeciales",
               QStringLiteral("No chequear la letra \" ñ \" ni las vocales acentuadas"), false,
               &TForm1::mnuNoLetrasEspecialesClick);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N4"));
    mnuManos =
        Opcion(mnuOpciones, "mnuManos", QStringLiteral("Ver manos"), false, &TForm1::mnuManosClick);
    mnuTeclado = Opcion(mnuOpciones, "mnuTeclado", QStringLiteral("Ver teclado"), false,
                        &TForm1::mnuTecladoClick);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N5"));
    mnuTecladoColorines = Opcion(mnuOpciones, "mnuTecladoColorines",
                                 QStringLiteral("Diferenciar teclas de cada dedo con colores"),
                                 true, &TForm1::mnuTecladoColorinesClick);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N6"));
    mnuVerLineaSiguiente =
        Opcion(mnuOpciones, "mnuVerLineaSiguiente", QStringLiteral("Ver línea siguiente"), false,
               &TForm1::mnuVerLineaSiguienteClick);
    mnuNoRomperPalabras =
        Opcion(mnuOpciones, "mnuNoRomperPalabras", QStringLiteral("No romper palabras"), true,
               &TForm1::mnuNoRomperPalabrasClick);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N9"));
    mnuVerOcultarResultados =
        Orden(mnuOpciones, "mnuVerOcultarResultados", QStringLiteral("Ver/Ocultar resultados"),
              &TForm1::mnuVerOcultarResultadosClick);

    mnuCurso = submenu("mnuCurso", QStringLiteral("&Pack de lecciones"));
    GrupoPacks = new QActionGroup(this);
    GrupoPacks->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    auto pack = [&](const char *nombre, const QString &texto) {
        QAction *a = mnuCurso->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        a->setCheckable(true);
        GrupoPacks->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { mnuTecladoNumericoClick(a); });
        return a;
    };
    mnuTecladoNormal =
        pack("mnuTecladoNormal", QStringLiteral("Lecciones del curso para el teclado normal"));
    mnuTecladoNumerico =
        pack("mnuTecladoNumerico", QStringLiteral("Lecciones del curso para el teclado numérico"));
    mnuCursoBruto = pack("mnuCursoBruto",
                         QStringLiteral("Lecciones del curso para el teclado normal (2º método)"));
    mnuCursoCompleto2 =
        pack("mnuCursoCompleto2",
             QStringLiteral("Lecciones del curso para el teclado normal (3º método)"));
    mnuTecladoNormal->setChecked(true);

    mnuExamenes = submenu("mnuExamenes", QStringLiteral("Exámenes"));
    mnuSuExamen =
        mnuExamenes->addAction(QStringLiteral("&Abrir archivo txt con su propio examen..."));
    mnuSuExamen->setObjectName(QStringLiteral("mnuSuExamen"));
    mnuSuExamen->setData(2);
    connect(mnuSuExamen, &QAction::triggered, this, [this] { mnuCargarLeccionClick(mnuSuExamen); });
    mnuExamenes->addSeparator()->setObjectName(QStringLiteral("N2"));

    mnuAyuda = submenu("mnuAyuda", QStringLiteral("&Ayuda"));
    mnuConsejos = Orden(mnuAyuda, "mnuConsejos", QStringLiteral("Consejos posturales..."),
                        &TForm1::mnuConsejosClick);
    mnuConsejosGenerales =
        Orden(mnuAyuda, "mnuConsejosGenerales", QStringLiteral("Consejos/Explicaciones"),
              &TForm1::mnuConsejosGeneralesClick);
    mnuAyuda->addSeparator()->setObjectName(QStringLiteral("N8"));
    mnuComprobarActualizaciones = Orden(mnuAyuda, "mnuComprobarActualizaciones",
                                        QStringLiteral("Comprobar actualizaci&ones..."),
                                        &TForm1::mnuComprobarActualizacionesClick);
    mnuAyuda->addSeparator()->setObjectName(QStringLiteral("N10"));
    mnuVisitarWeb =
        Orden(mnuAyuda, "mnuVisitarWeb", QStringLiteral("Visitar Web oficial  de Velotip"),
              &TForm1::LabelWeb1Click);
    mnuAcerca = Orden(mnuAyuda, "mnuAcerca", QStringLiteral("Acerca de Velotip..."),
                      &TForm1::mnuAcercaClick);
}

// ---- Layout -------------------------------------------------------------------------------

int TForm1::AnchoMinimo() const {
    return LabelmnuAyuda->x() + LabelmnuAyuda->width() + ShapeTitulo->x() +
           PanelTitulo->BorderWidth + 20;
}

void TForm1::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    // FormResize: the title strip's labels must fit.
    if (width() < AnchoMinimo()) {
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
    const int alto = std::max(0, h - 14 - arriba);
    // A hidden results panel gives its width to the explanation.
    const bool resultadosVisibles = !PanelResultados->isHidden();
    PanelResultados->setGeometry(0, arriba, resultadosVisibles ? 169 : 0, alto);
    const int izquierda = resultadosVisibles ? 169 : 0;
    PanelExplica->setGeometry(izquierda, arriba, std::max(0, w - izquierda), alto);
}

void TForm1::PanelTituloResize() {
    const int b = PanelTitulo->BorderWidth;
    ShapeTitulo->setGeometry(b, b, PanelTitulo->width() - 2 * b, PanelTitulo->height() - 2 * b);
    LabelCerrar->move(ShapeTitulo->width() - 2 * LabelCerrar->width(), 0);
    LabelMinimizar->move(LabelCerrar->x() - 2 * LabelMinimizar->width(), 0);
}

void TForm1::PanelResultadosResize() {
    const int b = PanelResultados->BorderWidth;
    ShapeResultados->setGeometry(b, b, PanelResultados->width() - 2 * b,
                                 PanelResultados->height() - 2 * b);
    const int ancho = ShapeResultados->width();
    LabelArchivo->setGeometry(4, 10, ancho - 8, 15);
    int y = 30;
    for (QLabel *l :
         {LabelPPM, LabelTiempo, LabelNErrores, LabelNAciertos, LabelNota, LabelNLinea}) {
        l->setGeometry(10, y, ancho - 14, 15);
        y += 17;
    }
    imgCara->move(ancho - 26, LabelNota->y());
    LabelNota->setFixedWidth(ancho - 40);
    LabelProgresoTotal->setGeometry(5, y + 2, 36, 15);
    PanelProgresoTotal->move(42, y + 5);
    y += 17;
    LabelProgresoLinea->setGeometry(5, y + 2, 36, 15);
    PanelProgresoLinea->move(42, y + 5);
    y += 21;
    LabelUsuario->setGeometry(10, y, ancho - 14, 30);
}

void TForm1::PanelExplicaResize() {
    const int b = PanelExplica->BorderWidth;
    ShapeExplica->setGeometry(b / 2, b / 2, PanelExplica->width() - b, PanelExplica->height() - b);
    const QRect s(0, 0, ShapeExplica->width(), ShapeExplica->height());
    // Children of the shape: its right and bottom are the shape's width and height.
    LabelReloj->move(s.width() - LabelReloj->width() - 20, s.height() - LabelReloj->height() - 10);
    ImageLogoFondo->move(s.width() - ImageLogoFondo->width() - 20,
                         s.height() - ImageLogoFondo->height() - LabelReloj->height() - 10);
    LabelExplica->lower();
}

void TForm1::PanelInferiorResize() {
    const int w = PanelInferior->width();
    LabelWeb1->move(w - LabelWeb1->width() - 20, 1);
    LabelWeb2->move(w - LabelWeb2->width() - 22, 0);
    LabelCorreo1->move((w - LabelCorreo1->width()) / 2, 2);
    LabelCorreo2->move((w - LabelCorreo2->width()) / 2 - 2, 1);
}

int TForm1::AltoPanelLineas() const {
    const int fila = QFontMetrics(FuenteLineas).height();
    int alto = fila + ImgFlecha->height() + fila + QFontMetrics(LabelError->font()).height() +
               2 * PanelLineas->BorderWidth;
    if (mnuVerLineaSiguiente && mnuVerLineaSiguiente->isChecked()) alto += fila;
    return alto;
}

void TForm1::ColocarFilasLineas() {
    const int b = PanelLineas->BorderWidth;
    const int w = PanelLineas->width();
    const int h = PanelLineas->height();
    const int fila = QFontMetrics(FuenteLineas).height();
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

void TForm1::PanelLineasResize() {
    const int b = PanelLineas->BorderWidth;
    ShapeLineas->setGeometry(b - 1, b, PanelLineas->width() - 2 * b + 2,
                             PanelLineas->height() - 2 * b);
    Motor.FijarAnchoMarco(ShapeLineas->width());
    ColocarFilasLineas();
    Motor.RecolocarSegmentoActual();
}

void TForm1::AplicarFuenteLineas(const QFont &fuente) {
    FuenteLineas = fuente;
    LabelACopiar->setFont(fuente);
    LabelSiguiente->setFont(fuente);
    LabelACopiar->setText(Motor.TextoACopiar());
    LabelACopiar->adjustSize();
    const int fila = QFontMetrics(fuente).height();
    LabelACopiar->resize(LabelACopiar->width(), fila);
    LabelSiguiente->resize(LabelSiguiente->width(), fila);
    ColocarFilasLineas();
    Motor.AjustarAFuente(PanelLineas->width());
    const int nuevo = AltoPanelLineas();
    const int cambio = nuevo - alturaLineas;
    alturaLineas = nuevo;
    if (cambio != 0) resize(width(), height() + cambio);
    ColocarPaneles();
    PanelLineasResize();
    PBEscrito->update();
    ColocarFlecha(Motor.AnchoEscrito() + 1);
}

// ---- What the practice asks of the window -------------------------------------------------

void TForm1::FijarACopiar(const QString &texto) {
    LabelACopiar->setText(texto);
    LabelACopiar->resize(Motor.AnchoACopiar(), QFontMetrics(FuenteLineas).height());
}

void TForm1::FijarSiguiente(const QString &texto) {
    LabelSiguiente->setText(texto);
    LabelSiguiente->resize(QFontMetrics(FuenteLineas).horizontalAdvance(texto),
                           QFontMetrics(FuenteLineas).height());
}

void TForm1::FijarError(const QString &texto) {
    LabelError->setText(texto);
}

void TForm1::LimpiarEscrito() {
    PBEscrito->update();
}

void TForm1::PintarEscrito() {
    PBEscrito->update();
    // The typed row is painted: a screen reader reads what was typed from its description.
    PBEscrito->setAccessibleDescription(LetrasEscritas(Estado.Escrito));
}

void TForm1::ColocarFlecha(int desplazamiento) {
    ImgFlecha->move(PBEscrito->x() + desplazamiento, ImgFlecha->y());
}

void TForm1::MostrarFlecha(bool visible) {
    ImgFlecha->setVisible(visible);
}

void TForm1::SonarRecurso(const QString &NombreRecurso) {
    velotip::SonarRecurso(NombreRecurso);
}

void TForm1::GuiarTecla(QChar siguiente) {
    ImgFlecha->setAccessibleDescription(siguiente.isNull() ? QString()
                                                           : QStringLiteral("Siguiente tecla: ") +
                                                                 NombreTecla(siguiente));
    const bool colorines = mnuTecladoColorines->isChecked();
    if (mnuManos->isChecked()) fManos->MarcarDedo(siguiente, colorines);
    if (mnuTeclado->isChecked()) FTeclado->IluminarTecla(siguiente, colorines);
}

QChar TForm1::CaracterSiguiente() const {
    if (Estado.PosEnLinea < 1 || Estado.PosEnLinea > Estado.LineaActual.size()) return QChar(0);
    return Estado.LineaActual[Estado.PosEnLinea - 1];
}

void TForm1::mnuManosClick() {
    if (mnuManos->isChecked()) {
        fManos->show();
        // Room is left for the keyboard whether it is open or not, so the two never overlap
        // whichever opens first.
        fManos->Colocar(frameGeometry(), FTeclado->frameGeometry());
        fManos->MarcarDedo(CaracterSiguiente(), mnuTecladoColorines->isChecked());
    } else {
        fManos->close();
    }
}

void TForm1::mnuTecladoClick() {
    if (mnuTeclado->isChecked()) {
        FTeclado->show();
        FTeclado->Colocar(frameGeometry());
        // With no text in progress the keys stay silver, as the window shows them.
        if (Estado.PosEnLinea != 0)
            FTeclado->IluminarTecla(CaracterSiguiente(), mnuTecladoColorines->isChecked());
    } else {
        FTeclado->close();
    }
}

void TForm1::ActivarTimerPPM(bool activo) {
    if (activo) {
        if (!TimerPPM.isActive()) TimerPPM.start();
    } else {
        TimerPPM.stop();
    }
}

void TForm1::MostrarEstadisticas() {
    const TTextosEstadisticas t =
        CalcularEstadisticas(Estado, PanelProgresoTotal->width(), PanelProgresoLinea->width());
    LabelTiempo->setText(t.Tiempo);
    LabelPPM->setText(t.PPM);
    LabelNErrores->setText(t.NErrores);
    LabelNAciertos->setText(t.NAciertos);
    LabelNota->setText(t.Nota);
    LabelNLinea->setText(t.NLinea);
    LabelProgresoTotal->setText(t.ProgresoTotal);
    LabelProgresoLinea->setText(t.ProgresoLinea);
    ShapeProgresoTotal->resize(t.AnchoTotal, ShapeProgresoTotal->height());
    ShapeProgresoLinea->resize(t.AnchoLinea, ShapeProgresoLinea->height());
    const int anchoBarra = std::max(1, PanelProgresoTotal->width());
    PanelProgresoTotal->setAccessibleDescription(
        QStringLiteral("%1 %").arg(t.AnchoTotal * 100 / anchoBarra));
    PanelProgresoLinea->setAccessibleDescription(
        QStringLiteral("%1 %").arg(t.AnchoLinea * 100 / anchoBarra));
    if (t.HayLinea) {
        imgCara->setVisible(true);
        imgCara->setPixmap(Cara(t.Cara));
        imgCara->setAccessibleDescription(t.Cara == TCara::Triste   ? QStringLiteral("Nota baja")
                                          : t.Cara == TCara::Normal ? QStringLiteral("Nota regular")
                                                                    : QStringLiteral("Nota buena"));
        FResultados->FijarNota(t.Calificacion);
    }
}

void TForm1::VaciarExplicacion() {
    LabelExplica->clear();
    LabelArchivo->clear();
}

QString TForm1::NombreLeccion() const {
    return LabelArchivo->text();
}

void TForm1::MostrarResultados() {
    FResultados->exec();
}

void TForm1::MostrarResultadosExamen() {
    FResultadosExamen->Rellenar(Estado.ExamenOriginal, Estado.ExamenEscrito, LabelPPM->text(),
                                LabelNErrores->text(), LabelNota->text());
    FResultadosExamen->exec();
}

void TForm1::PasarALeccionSiguiente() {
    const QList<QAction *> items = mnuLecciones->actions();
    if (Estado.NLeccion < items.size()) mnuLeccionClick(items[Estado.NLeccion]);
    mnuGuardarUsuarioClick(0);
}

void TForm1::Pausa() {
    mnuPausaClick();
}

// ---- Keys ---------------------------------------------------------------------------------

void TForm1::FormKeyPressChar(QChar Key) {
    Motor.FormKeyPress(Key);
}

void TForm1::keyPressEvent(QKeyEvent *e) {
    // TAB is judged when it is released, once per press.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return;
    const QString texto = CaracteresJuzgables(*e);
    if (texto.isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    for (QChar c : texto)
        FormKeyPressChar(c);
}

QString TForm1::CaracteresJuzgables(const QKeyEvent &e) {
    // Ctrl or Alt with a key is a command, not typing, whatever text the platform attaches to it.
    // Both together are AltGr on some systems, which does type characters.
    const Qt::KeyboardModifiers m = e.modifiers();
    const bool ctrl = m.testFlag(Qt::ControlModifier), alt = m.testFlag(Qt::AltModifier);
    if (ctrl != alt || m.testFlag(Qt::MetaModifier)) return {};
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Escape:
        return QString(QChar(27));
    default:
        break;
    }
    // Only characters that print: Delete, and the controls some keys carry, are not typing.
    QString texto;
    for (QChar c : e.text())
        if (c.isPrint()) texto += c;
    return texto;
}

void TForm1::keyReleaseEvent(QKeyEvent *e) {
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !e->isAutoRepeat()) {
        FormKeyPressChar(QChar(9));
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void TForm1::inputMethodEvent(QInputMethodEvent *e) {
    // Characters composed with a dead key (á, é, ü...) arrive here as one commit.
    for (QChar c : e->commitString())
        FormKeyPressChar(c);
    e->accept();
}

QVariant TForm1::inputMethodQuery(Qt::InputMethodQuery consulta) const {
    switch (consulta) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return QRect(PanelLineas->mapTo(this, ImgFlecha->geometry().topLeft()), QSize(1, 1));
    case Qt::ImHints:
        return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    default:
        return QWidget::inputMethodQuery(consulta);
    }
}

// ---- Timers -------------------------------------------------------------------------------

void TForm1::TimerPPMTimer() {
    ++Estado.NSegundos;
    MostrarEstadisticas();
}

void TForm1::Timer1Timer() {
    LabelReloj->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

// ---- Lessons and packs --------------------------------------------------------------------

void TForm1::CrearMenuLecciones() {
    const QList<QAction *> viejos = mnuLecciones->actions();
    for (qsizetype i = viejos.size() - 1; i >= 0; --i) {
        mnuLecciones->removeAction(viejos[i]);
        viejos[i]->deleteLater();
    }
    for (int k = 0; k < LeccionesPorPack; ++k) {
        QAction *a = mnuLecciones->addAction(QStringLiteral("Lección %1").arg(k + 1));
        a->setData(k);
        connect(a, &QAction::triggered, this, [this, a] { mnuLeccionClick(a); });
    }
}

void TForm1::mnuLeccionClick(QAction *item) {
    CargarLeccion(item->data().toInt());
}

void TForm1::CargarLeccion(int indice) {
    if (indice < 0 || indice >= LeccionesPorPack) return;
    Motor.ReiniciarPractica();
    Estado.NLeccion = indice + 1;
    Motor.CargarLineas(DividirEnLineas(Curso.EjerciciosActuales[indice]), [&] {
        LabelExplica->setText(Curso.ExplicacionesActuales[indice]);
        LabelExplica->adjustSize();
        QString nombre = QStringLiteral("Lección %1").arg(indice + 1);
        if (mnuTecladoNumerico->isChecked()) nombre += QStringLiteral(" (Tec. Num)");
        if (mnuCursoBruto->isChecked()) nombre += QStringLiteral(" (2º Método)");
        if (mnuCursoCompleto2->isChecked()) nombre += QStringLiteral(" (3º Método)");
        LabelArchivo->setText(nombre);
        MostrarFlecha(true);
        MostrarEstadisticas();
    });
}

void TForm1::mnuTecladoNumericoClick(QAction *item) {
    const int pack = int(mnuCurso->actions().indexOf(item));
    if (pack < 0) return;
    Estado.NCurso = pack;
    item->setChecked(true);
    SeleccionarPack(pack);
}

void TForm1::SeleccionarPack(int pack) {
    Curso.CopiarPack(pack);
    CrearMenuLecciones();
    CargarLeccion(0);
    FTeclado->ModoTecladoNumerico(false);
    fManos->ModoManoDerecha(false);
    FijarBloqNum(false);
    if (pack == plTecladoNumerico) {
        FTeclado->ModoTecladoNumerico(true);
        fManos->ModoManoDerecha(true);
        FijarBloqNum(true);
    }
    GuiarTecla(CaracterSiguiente());
}

// ---- Options ------------------------------------------------------------------------------

void TForm1::mnuConSonidoClick() {
    SonidoActivoRef() = mnuConSonido->isChecked();
}
void TForm1::mnuDiferenciarClick() {
    Opciones.Diferenciar = mnuDiferenciar->isChecked();
}
void TForm1::mnuNoLetrasEspecialesClick() {
    Opciones.NoLetrasEspeciales = mnuNoLetrasEspeciales->isChecked();
}
void TForm1::mnuTecladoColorinesClick() {
    Opciones.Colorines = mnuTecladoColorines->isChecked();
}

void TForm1::mnuNoRomperPalabrasClick() {
    Opciones.NoRomperPalabras = mnuNoRomperPalabras->isChecked();
    Motor.RecolocarSegmentoActual();
}

void TForm1::mnuVerLineaSiguienteClick() {
    LabelSiguiente->setVisible(mnuVerLineaSiguiente->isChecked());
    AplicarFuenteLineas(FuenteLineas);
}

void TForm1::mnuVerOcultarResultadosClick() {
    MostrarEstadisticas();
    PanelResultados->setVisible(PanelResultados->isHidden());
    ColocarPaneles();
}

void TForm1::mnuTipoLetraClick() {
    const bool corria = TimerPPM.isActive();
    TimerPPM.stop();
    TDialogoFuentes DialogoFuentes(FuenteLineas, ColorLineas, this);
    if (ElegirFuente ? ElegirFuente(DialogoFuentes) : DialogoFuentes.exec() == QDialog::Accepted) {
        ColorLineas = DialogoFuentes.Color();
        QPalette p = LabelACopiar->palette();
        p.setColor(QPalette::WindowText, ColorLineas);
        LabelACopiar->setPalette(p);
        AplicarFuenteLineas(DialogoFuentes.Fuente());
    }
    if (corria) TimerPPM.start();
}

void TForm1::EjecutarModal(const std::function<void()> &mostrar) {
    const bool corria = TimerPPM.isActive();
    TimerPPM.stop();
    mostrar();
    if (corria) TimerPPM.start();
}

void TForm1::mnuConsejosClick() {
    EjecutarModal([this] { FConsejos->exec(); });
}

void TForm1::mnuConsejosGeneralesClick() {
    const QString actual = LabelExplica->text();
    LabelExplica->setText(AlmacenExplica);
    LabelExplica->adjustSize();
    AlmacenExplica = actual;
}

void TForm1::mnuPausaClick() {
    if (Estado.PosEnLinea == 0) return;
    TimerPPM.stop();
    MostrarMensaje(QStringLiteral("Programa en PAUSA. Pulse \"Aceptar\" para continuar"), tmAviso);
    TimerPPM.start();
}

void TForm1::LabelmnuPausaClick() {
    mnuPausaClick();
    PonerNegrita(LabelmnuPausa, false);
}

void TForm1::LabelWeb1Click() {
    AbrirEnlace(QUrl(DireccionWeb()));
}

void TForm1::ImageLogoClick() {
    AbrirEnlace(QUrl(DireccionWeb()));
}

void TForm1::LabelCorreo1Click() {
    AbrirEnlace(QUrl(QStringLiteral("mailto:") + DireccionCorreo()));
}

void TForm1::LabelMinimizarClick() {
    showMinimized();
}

void TForm1::changeEvent(QEvent *e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    // The guide windows go and come back with this one, whoever minimises or restores it: the
    // window manager is not trusted to take windows of their own along.
    if (isMinimized()) {
        for (QWidget *guia : {static_cast<QWidget *>(FTeclado), static_cast<QWidget *>(fManos)})
            if (guia && guia->isVisible()) {
                guiasOcultas.append(guia);
                guia->hide();
            }
    } else {
        const QList<QPointer<QWidget>> ocultas = std::exchange(guiasOcultas, {});
        for (const QPointer<QWidget> &guia : ocultas)
            if (guia) guia->show();
    }
}

void TForm1::mnuJuegoAguaClick() {
    EjecutarModal([this] { FJuegoAgua->exec(); });
}

void TForm1::mnuJuegoNaveganteClick() {
    EjecutarModal([this] { FLetraNavegante->exec(); });
}

void TForm1::mnuJuegoEscurridizaClick() {
    EjecutarModal([this] { FLetraEscurridiza->exec(); });
}

void TForm1::mnuComprobarActualizacionesClick() {
    EjecutarModal([this] { FActualizar->exec(); });
}

void TForm1::mnuDescargarLeccionesExtraClick() {
    // Looks for the page in the background and opens it; the practice goes on meanwhile.
    AbrirLeccionesExtra(DireccionWebPrograma(), this);
}

void TForm1::mnuAcercaClick() {
    EjecutarModal([this] { FAcercahttp->exec(); });
}

void TForm1::CambiarColores(QLabel *arriba, QLabel *abajo) {
    QPalette pa = arriba->palette(), pb = abajo->palette();
    const QColor ca = pa.color(QPalette::WindowText), cb = pb.color(QPalette::WindowText);
    pa.setColor(QPalette::WindowText, cb);
    pb.setColor(QPalette::WindowText, ca);
    arriba->setPalette(pa);
    abajo->setPalette(pb);
}

bool TForm1::eventFilter(QObject *objeto, QEvent *evento) {
    const bool pulsado = evento->type() == QEvent::MouseButtonPress;
    const bool soltado = evento->type() == QEvent::MouseButtonRelease;
    if (!pulsado && !soltado) return QWidget::eventFilter(objeto, evento);
    if (static_cast<QMouseEvent *>(evento)->button() != Qt::LeftButton) return false;
    if (objeto == LabelWeb1) {
        // Looks pressed while the button is down.
        CambiarColores(LabelWeb1, LabelWeb2);
        if (soltado) LabelWeb1Click();
        return true;
    }
    if (objeto == LabelCorreo1) {
        // Changes look at each press and keeps it until the next one.
        if (pulsado)
            CambiarColores(LabelCorreo1, LabelCorreo2);
        else
            LabelCorreo1Click();
        return true;
    }
    // The other links open on click; their press must not start moving the window.
    if (objeto == Image1) {
        if (soltado) ImageLogoClick();
        return true;
    }
    if (objeto == Label3 || objeto == LabelVer2 || objeto == LabelPortable ||
        objeto == ImageLogoFondo) {
        if (soltado) LabelWeb1Click();
        return true;
    }
    return false;
}

// ---- Users and progress ------------------------------------------------------------------

void TForm1::mnuGuardarUsuarioClick(int tag) {
    if (Estado.NLeccion <= 0) {
        MostrarMensaje(QStringLiteral("Solo se puede guardar el avance de las lecciones del curso"),
                       tmAviso);
        return;
    }
    TimerPPM.stop(); // until the next keystroke
    FUsuarios->Modo = modoGuardar;
    if (tag == 1 || Estado.NombreUsuario.isEmpty()) {
        if (FUsuarios->exec() != QDialog::Accepted) return;
        Estado.NombreUsuario = FUsuarios->Nombre();
    }
    TDatosUsuario datos;
    datos.Nombre = Estado.NombreUsuario;
    datos.NLeccion = Estado.NLeccion;
    datos.NAciertos = Estado.NAciertos;
    datos.NErrores = Estado.NErrores;
    datos.NSegundos = Estado.NSegundos;
    datos.NLinea = Estado.NLinea;
    datos.PosEnLinea = Estado.PosEnLinea;
    datos.NCurso = Estado.NCurso;
    if (!GuardarDatosUsuario(datos)) return;
    Estado.Guardado = true;
    MostrarMensaje(QStringLiteral("Se han guardado los datos de: ") + Estado.NombreUsuario,
                   tmInformacion);
}

bool TForm1::GuardarDatosUsuario(const TDatosUsuario &datos) {
    QString error;
    if (!FUsuarios->Archivo.Escribir(datos, &error)) {
        MostrarMensaje(error, tmError);
        return false;
    }
    LabelUsuario->setText(QStringLiteral("Usuario: ") + datos.Nombre);
    return true;
}

TDatosUsuario TForm1::LeerDatosUsuario(const QString &nombre) {
    const TDatosUsuario datos = FUsuarios->Archivo.Leer(nombre);
    LabelUsuario->setText(QStringLiteral("Usuario: ") + nombre);
    return datos;
}

void TForm1::mnuAbrirUsuarioClick() {
    if (!PreguntarGuardarAvance()) return;
    FUsuarios->Modo = modoAbrir;
    if (FUsuarios->exec() != QDialog::Accepted) return;
    const QString nombre = FUsuarios->Nombre();
    const TDatosUsuario datos = FUsuarios->Archivo.Leer(nombre);
    if (datos.NCurso < 0 || datos.NCurso >= NumPacks || datos.NLeccion < 1 ||
        datos.NLeccion > LeccionesPorPack) {
        MostrarMensaje(
            QStringLiteral("No se puede abrir el usuario ") + nombre +
                QStringLiteral(": los datos guardados no son válidos (pack %1, lección %2).")
                    .arg(datos.NCurso)
                    .arg(datos.NLeccion),
            tmError);
        return;
    }
    RestaurarDatosUsuario(LeerDatosUsuario(nombre));
}

bool TForm1::RestaurarDatosUsuario(const TDatosUsuario &datos) {
    if (datos.NCurso < 0 || datos.NCurso >= NumPacks || datos.NLeccion < 1 ||
        datos.NLeccion > LeccionesPorPack)
        return false;
    QAction *pack = mnuCurso->actions().at(datos.NCurso);
    pack->setChecked(true);
    SeleccionarPack(datos.NCurso);
    mnuLeccionClick(mnuLecciones->actions().at(datos.NLeccion - 1));
    Estado.NombreUsuario = datos.Nombre;
    Estado.NLeccion = datos.NLeccion;
    Estado.NAciertos = datos.NAciertos;
    Estado.NErrores = datos.NErrores;
    Estado.NSegundos = datos.NSegundos;
    Estado.NCurso = datos.NCurso;
    // A place that is not in the lesson (as saved after a finished text) restarts the lesson
    // at its first line, keeping the counts.
    const bool lineaValida = datos.NLinea >= 1 && datos.NLinea <= Estado.Lineas.size();
    const bool posValida = lineaValida && datos.PosEnLinea >= 1 &&
                           datos.PosEnLinea <= Recortar(Estado.Lineas[datos.NLinea - 1]).size();
    if (Estado.PosEnLinea != 0 && lineaValida && posValida) {
        Estado.NLinea = datos.NLinea;
        Estado.PosEnLinea = datos.PosEnLinea;
        Estado.LineaActual = Recortar(Estado.Lineas[Estado.NLinea - 1]).toString();
        Motor.RecolocarDesde(Estado.PosEnLinea);
        Estado.Escrito.clear();
        LimpiarEscrito();
        ColocarFlecha(1);
        Motor.TrasTecla(QChar(0), true);
    }
    Estado.Guardado = true;
    MostrarEstadisticas();
    return true;
}

bool TForm1::PreguntarGuardarAvance() {
    const bool corria = TimerPPM.isActive();
    TimerPPM.stop();
    if (!Estado.Guardado && Estado.NLeccion != 0 && !Estado.NombreUsuario.isEmpty()) {
        switch (PreguntarSiNoCancelar(
            QStringLiteral("No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"))) {
        case respSi:
            mnuGuardarUsuarioClick(mnuGuardarUsuario->data().toInt());
            // A save that failed leaves the work unsaved: do not go on and lose it.
            if (!Estado.Guardado) return false;
            break;
        case respNo:
            break;
        default:
            return false;
        }
    }
    if (corria) TimerPPM.start();
    return true;
}

// ---- Own texts and exams ------------------------------------------------------------------

void TForm1::mnuCargarLeccionClick(QAction *item) {
    const QString carpeta = QCoreApplication::applicationDirPath();
    const QString titulo = item->text().mid(1, 500); // without the leading "&"
    const int filtro = item->data().toInt();
    QString ruta;
    if (DialogoAbrir) {
        ruta = DialogoAbrir(titulo, carpeta, filtro);
    } else {
        const QString todos = QStringLiteral("Todos los archivos (*)");
        const QString textos = QStringLiteral("Archivos de texto (*.txt)");
        QString elegido = filtro == 2 ? textos : todos;
        ruta = QFileDialog::getOpenFileName(this, titulo, carpeta,
                                            todos + QStringLiteral(";;") + textos, &elegido);
    }
    if (ruta.isEmpty()) return;
    CargarArchivoTexto(ruta, item->text().contains(QStringLiteral("examen")));
}

void TForm1::CargarArchivoTexto(const QString &ruta, bool esExamen) {
    Motor.ReiniciarPractica();
    Estado.Examen = esExamen;
    Estado.NLeccion = 0;
    QString texto, error, aviso;
    if (!LeerArchivoTexto(ruta, &texto, &error, &aviso)) {
        MostrarMensaje(error, tmError); // the practice stays reset
        MostrarEstadisticas();
        return;
    }
    if (!aviso.isEmpty()) MostrarMensaje(aviso, tmAviso); // only the first part is taken
    const QString nombre = NombreSinCarpeta(ruta);
    Motor.CargarLineas(DividirEnLineas(texto), [&] {
        QString explicacion;
        const QString rutaExp = RutaExplicacion(ruta);
        QString textoExp;
        if (QFileInfo(rutaExp).isFile() && LeerArchivoTexto(rutaExp, &textoExp, nullptr)) {
            for (const QString &l : DividirEnLineas(textoExp))
                explicacion += l + QStringLiteral("\r\n");
        } else if (esExamen) {
            explicacion =
                QStringLiteral("Está realizando una prueba de examen con el archivo: ") + nombre +
                QStringLiteral(
                    "\r\nDebe procurar que la nota final de los exámenes sea superior a 75 "
                    "puntos.\r\nDurante la realización de los exámenes, no se producirán "
                    "interrupciones de la escritura al cometer errores");
        } else {
            explicacion = QStringLiteral("Está trabajando con el archivo: ") + nombre;
        }
        LabelExplica->setText(explicacion);
        LabelExplica->adjustSize();
        LabelArchivo->setText(nombre);
        MostrarFlecha(true);
        MostrarEstadisticas();
    });
}

void TForm1::CrearMenuExamenes() {
    for (int n = 1; n <= NumExamenes; ++n) {
        QAction *ver = mnuExamenes->addAction(QStringLiteral("Ver/Imprimir examen nº %1").arg(n));
        ver->setData(n - 1);
        connect(ver, &QAction::triggered, this, [this, ver] { mnuVerExamenClick(ver); });
        QAction *hacer = mnuExamenes->addAction(QStringLiteral("Realizar examen nº %1").arg(n));
        hacer->setData(n - 1);
        connect(hacer, &QAction::triggered, this, [this, hacer] { mnuRealizarExamenClick(hacer); });
        mnuExamenes->addSeparator();
    }
}

void TForm1::mnuVerExamenClick(QAction *item) {
    VerExamen(item->data().toInt());
}

void TForm1::mnuRealizarExamenClick(QAction *item) {
    RealizarExamen(item->data().toInt());
}

void TForm1::VerExamen(int i) {
    if (i < 0 || i >= NumExamenes) return;
    // The practice is not touched.
    FVerExamen->PonerTexto(Curso.TextosExamen[i]);
    FVerExamen->exec();
}

void TForm1::RealizarExamen(int i) {
    if (i < 0 || i >= NumExamenes) return;
    Motor.ReiniciarPractica();
    Estado.Examen = true;
    Estado.NLeccion = 0;
    Motor.CargarLineas(DividirEnLineas(Curso.TextosExamen[i]), [&] {
        LabelExplica->setText(
            QStringLiteral("Está realizando el examen nº %1\r\n").arg(i + 1) +
            QStringLiteral(
                "Debe procurar que la nota final de los exámenes sea superior a 75 puntos."
                "\r\nDurante la realización de los exámenes, no se producirán "
                "interrupciones de la escritura al cometer errores"));
        LabelExplica->adjustSize();
        LabelArchivo->setText(QStringLiteral("Examen nº %1").arg(i + 1));
        MostrarFlecha(true);
        MostrarEstadisticas();
    });
}

// ---- Pop-up submenus ----------------------------------------------------------------------

QAction *TForm1::CopiarElementoMenu(QAction *item, QObject *padre) {
    auto *copia = new QAction(item->text(), padre);
    copia->setObjectName(item->objectName() + QStringLiteral("Copy"));
    copia->setShortcut(item->shortcut());
    copia->setCheckable(item->isCheckable());
    copia->setChecked(item->isChecked());
    copia->setEnabled(item->isEnabled());
    copia->setSeparator(item->isSeparator());
    copia->setData(item->data());
    if (item->menu()) {
        auto *sub = new QMenu(item->text());
        sub->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction *hijo : item->menu()->actions())
            sub->addAction(CopiarElementoMenu(hijo, sub));
        copia->setMenu(sub);
    }
    // The copy runs the source item's handler, so the state lives in the main menu.
    QPointer<QAction> fuente(item);
    connect(copia, &QAction::triggered, this, [fuente] {
        if (fuente) fuente->trigger();
    });
    return copia;
}

void TForm1::LlenarPopup(QMenu *submenu) {
    const QList<QAction *> viejos = PopupMenu1.actions();
    for (qsizetype i = viejos.size() - 1; i >= 0; --i) {
        PopupMenu1.removeAction(viejos[i]);
        viejos[i]->deleteLater();
    }
    for (QAction *a : submenu->actions())
        PopupMenu1.addAction(CopiarElementoMenu(a, &PopupMenu1));
}

void TForm1::DesplegarSubmenu(QMenu *submenu, QLabel *etiqueta) {
    LlenarPopup(submenu);
    PopupMenu1.exec(etiqueta->mapToGlobal(QPoint(0, etiqueta->height())));
    PonerNegrita(etiqueta, false);
}

// ---- Showing and closing ------------------------------------------------------------------

void TForm1::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (!primeraVez) return;
    primeraVez = false;
    // FormShow
    if (QScreen *pantalla = screen()) {
        const QRect zona = pantalla->geometry();
        const QRect deseada(zona.x() + 20, zona.y() + 5, zona.width() - 40, height());
        if (geometry() != deseada) setGeometry(deseada);
    }
    AplicarFuenteLineas(FuenteLineas);
    // Every key comes here, dead-key compositions included: the window must hold the focus.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    const int anchoPantalla = screen() ? screen()->geometry().width() : 0;
    if (anchoPantalla > 800) {
        // Both options are off at start: these open the keyboard and the hands under the window.
        mnuTeclado->trigger();
        mnuManos->trigger();
        FTeclado->Colocar(frameGeometry()); // now that the hands are there to centre both
    } else {
        QTimer::singleShot(0, this, [] {
            MostrarMensaje(QStringLiteral("La resolución de la pantalla es demasiado baja.\r\n"
                                          "Se recomienda un resolución de 1024x768"),
                           tmAviso);
        });
    }
}

void TForm1::mnuSalirClick() {
    close();
}

void TForm1::closeEvent(QCloseEvent *e) {
    if (!PreguntarGuardarAvance()) {
        e->ignore();
        return;
    }
    e->accept();
    TimerPPM.stop();
    if (SalidaAnimada) AnimacionSalida(int(QRandomGenerator::securelySeeded().bounded(3)));
}

void TForm1::AnimacionSalida(int cual) {
    setEnabled(false);
    const QRect pantalla = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    auto paso = [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(8);
    };
    QElapsedTimer reloj;
    reloj.start();
    const qint64 limite = 4000; // never keep a closing program on screen for long
    // The three windows move together, shown or hidden.
    const std::initializer_list<QWidget *> ventanas = {this, fManos, FTeclado};
    auto mover = [&](int dx, int dy) {
        for (QWidget *w : ventanas)
            w->move(w->x() + dx, w->y() + dy);
    };
    auto alguna = [&](auto condicion) {
        for (QWidget *w : ventanas)
            if (condicion(w)) return true;
        return false;
    };
    switch (cual) {
    case 0: // slide down
        while (alguna([&](QWidget *w) { return w->y() < pantalla.y() + pantalla.height(); }) &&
               reloj.elapsed() < limite) {
            mover(0, 10);
            paso();
        }
        break;
    case 1: // shrink
        FTeclado->hide();
        fManos->hide();
        while (height() > 50 && reloj.elapsed() < limite) {
            setGeometry(x() + 20, y() + 20, std::max(width() - 40, AnchoMinimo()), height() - 40);
            paso();
        }
        break;
    default: // slide right
        while (alguna([&](QWidget *w) { return w->x() < pantalla.x() + pantalla.width(); }) &&
               reloj.elapsed() < limite) {
            mover(10, 0);
            paso();
        }
        break;
    }
}

} // namespace velotip
