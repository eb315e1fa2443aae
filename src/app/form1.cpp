#include "app/form1.h"
#include "base/configuracion.h"

#include "guides/manos.h"
#include "guides/teclado.h"
#include "practice/escrito.h"
#include "ui/cursores.h"
#include "ui/fuentes.h"
#include "ui/marco.h"

#include <QGuiApplication>
#include <QScreen>

namespace velotip {

TForm1::TForm1(QWidget *padre, std::unique_ptr<TAjustes> ajustes)
    : QWidget(padre), Ajustes(std::move(ajustes)) {
    setObjectName(QStringLiteral("Form1"));
    // No system caption: the title strip is the window's own; edges still resize it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorVentana);
    setPalette(pal);
    resize(783, 532);

    Opciones.Fijar(&TOpcionesPractica::Fuente, Fuente(QStringLiteral("Courier New"), 37, true));
    // The options the learner left last time, before the controls and the menu are built
    // from them and before the first lesson is laid out with them.
    if (Ajustes) recordados = Ajustes->Restaurar(Opciones);

    CrearControles();
    Menu.Crear();
    LabelSiguiente->setVisible(Opciones->VerLineaSiguiente);
    AplicarColorLineas();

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
    Image1->setToolTip(DireccionWeb());

    Ordenes.AlmacenExplica = Curso.NormasGenerales;

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1.start();
    Timer1Timer();
    TimerPPM.setInterval(1000);
    connect(&TimerPPM, &QTimer::timeout, this, &TForm1::TimerPPMTimer);

    FTeclado = new TFTeclado(this);
    fManos = new TfManos(this);
    FTeclado->Destino = this;
    fManos->Destino = this;
    FTeclado->Manos = fManos;
    // The blink reads the colour option at every step, so a change shows without a keystroke.
    FTeclado->OpcionColores = [this] { return Opciones->Colorines; };
    // Closing a guide by its own box unticks its option.
    connect(FTeclado, &TFTeclado::cerrado, this, [this] { mnuTeclado->setChecked(false); });
    connect(fManos, &TfManos::cerrado, this, [this] { mnuManos->setChecked(false); });
    // A save killed halfway may have left its temporary copy beside the progress file.
    TArchivoProgreso::BorrarTemporalesHuerfanos(Ordenes.ArchivoProgreso.Ruta());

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
        w->installEventFilter(&Ordenes);
    setMinimumWidth(AnchoMinimo());

    Motor.FijarMedida(TMedidaRecordada(FuenteLineas));
    ColocarPaneles();

    SonarRecurso(QStringLiteral("ACIERTO"));
    SonarRecurso(QStringLiteral("FALLO"));
    Ordenes.CrearMenuLecciones();
    Ordenes.CrearMenuExamenes();
    Ordenes.CargarLeccion(0);
    if (Ajustes) Ajustes->Seguir(Opciones);

    // Placed before it is first shown, so the window system puts it there from the start.
    if (QScreen *pantalla = QGuiApplication::primaryScreen()) setGeometry(GeometriaEn(*pantalla));
}

TForm1::~TForm1() = default;

} // namespace velotip
