#pragma once

#include "app/ajustes.h"
#include "app/filas_practica.h"
#include "app/menu_ventana.h"
#include "app/panel_resultados.h"
#include "app/tira_enlaces.h"
#include "app/tira_titulo.h"
#include "course/curso.h"
#include "course/texto_practica.h"
#include "history/registro.h"
#include "history/teclas_debiles.h"
#include "practice/motor_practica.h"
#include "practice/opciones.h"
#include "practice/sonido.h"
#include "ui/etiqueta_pulsable.h"
#include "ui/paneles.h"
#include "users/archivo_progreso.h"

#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QAction;
class QActionGroup;

namespace velotip {

class TFResultados;
class TFConsejos;
class TFUsuarios;
class TFAcercahttp;
class TFTeclado;
class TFResultadosExamen;
class TFVerExamen;
class TFActualizar;
class TFJuegoAgua;
class TFLetraNavegante;
class TFLetraEscurridiza;
class TfManos;
class TArrastre;
class TBordes;
class TBaseHistorial;
struct TDatosUsuario;

// The main window: the practice rows, the results panel, the explanation and the commands.
class TForm1 : public QWidget, public TVistaPractica {
    Q_OBJECT
  public:
    // With `ajustes`, the options left by the last run are restored before anything reads
    // them, and every change is written there; without, the window starts from the defaults.
    explicit TForm1(QWidget *padre = nullptr, std::unique_ptr<TAjustes> ajustes = nullptr);
    ~TForm1() override;

    TEstadoPractica Estado;
    // The options: written only by the menu's actions, read from here by everyone else.
    TAlmacenOpciones Opciones;
    TCurso Curso;
    TMotorPractica Motor{Estado, Opciones.Valores(), *this};
    // Where the options are kept between runs; none in most tests.
    std::unique_ptr<TAjustes> Ajustes;

    // Controls, named as the program's windows name them.
    TTiraTitulo *PanelTitulo;
    TFilasPractica *PanelLineas;
    TPanel *PanelExplica;
    TTiraEnlaces *PanelInferior;
    TPanelResultados *PanelResultados;
    TShape *ShapeTitulo, *ShapeLineas, *ShapeResultados, *ShapeExplica;
    QLabel *LabelACopiar, *LabelSiguiente, *LabelError, *ImgFlecha;
    TPBEscrito *PBEscrito;
    QLabel *LabelArchivo, *LabelPPM, *LabelTiempo, *LabelNErrores, *LabelNAciertos, *LabelNota,
        *imgCara, *LabelNLinea, *LabelProgresoTotal, *LabelProgresoLinea, *LabelUsuario;
    QWidget *PanelProgresoTotal, *PanelProgresoLinea, *ShapeProgresoTotal, *ShapeProgresoLinea;
    QLabel *LabelExplica, *LabelReloj, *ImageLogoFondo;
    QLabel *Image1, *Label3, *LabelPortable, *LabelVer2;
    TEtiquetaPulsable *LabelMnuUsuarios, *LabelmnuLecciones, *LabelmnuPausa, *LabelmnuJuegos,
        *LabelmnuOpciones, *LabelmnuCurso, *LabelmnuExamenes, *LabelmnuAyuda, *LabelMinimizar,
        *LabelCerrar;
    QLabel *Label9, *Label12, *LabelWeb1, *LabelWeb2, *LabelCorreo1, *LabelCorreo2;

    // The command model: never shown as a menu bar; the title labels pop up copies. The
    // window keeps pointers to its items.
    TMenuVentana Menu{*this};
    QMenu &MainMenu1 = Menu.MainMenu1;
    QMenu &PopupMenu1 = Menu.PopupMenu1;
    QMenu *mnuUsuario, *mnuLecciones, *mnuJuegos, *mnuOpciones, *mnuCurso, *mnuExamenes, *mnuAyuda;
    QAction *mnuAbrirUsuario, *mnuGuardarComoUsuario, *mnuGuardarUsuario, *mnuSalir,
        *mnuVerProgreso;
    QAction *mnuJuegoAgua, *mnuJuegoNavegante, *mnuJuegoEscurridiza;
    QAction *mnuDescargarLeccionesExtra, *mnuSuTema, *mnuTipoLetra, *mnuConSonido, *mnuDiferenciar,
        *mnuNoLetrasEspeciales, *mnuManos, *mnuTeclado, *mnuTecladoColorines, *mnuVerLineaSiguiente,
        *mnuNoRomperPalabras, *mnuVerOcultarResultados;
    QAction *mnuTecladoNormal, *mnuTecladoNumerico, *mnuCursoBruto, *mnuCursoCompleto2;
    QAction *mnuSuExamen;
    QAction *mnuConsejos, *mnuConsejosGenerales, *mnuComprobarActualizaciones, *mnuVisitarWeb,
        *mnuAcerca;
    QActionGroup *GrupoPacks;

    QTimer Timer1;   // the clock
    QTimer TimerPPM; // practice seconds

    // The guides, built at start: most learners keep them open.
    TFTeclado *FTeclado = nullptr;
    TfManos *fManos = nullptr;
    // The other windows are built the first time they are needed and kept from then on: a
    // session that never opens them does not pay their memory.
    TFResultados &Resultados();
    TFResultadosExamen &ResultadosExamen();
    TFVerExamen &VisorExamen();
    TFUsuarios &Usuarios();
    TFConsejos &Consejos();
    TFAcercahttp &Acercahttp();
    TFActualizar &Actualizar();
    TFJuegoAgua &JuegoAgua();
    TFLetraNavegante &LetraNavegante();
    TFLetraEscurridiza &LetraEscurridiza();
    // Where the users' progress is kept; the users dialog lists the names saved in it.
    TArchivoProgreso ArchivoProgreso{TArchivoProgreso::RutaPorDefecto()};
    TArrastre *Arrastre = nullptr;
    TBordes *Bordes = nullptr;

    // The practice font and the colour of the row to copy, as the options hold them.
    const QFont &FuenteLineas = Opciones->Fuente;
    const QColor &ColorLineas = Opciones->ColorLineas;
    // Runs the font dialog; tests replace it. Returns whether the user confirmed.
    std::function<bool(class TDialogoFuentes &)> ElegirFuente;

    // Operations of the window.
    void CrearMenuLecciones();
    void CargarLeccion(int indice);
    // Puts a loaded text into the practice, which the caller has reset.
    void PonerTexto(const TTextoPractica &texto);
    // The pack ticked in its menu, from 0.
    int PackElegido() const;
    void mnuLeccionClick(QAction *item);
    // A lesson made from the learner's record: the keys they miss most, with the keys taught so
    // far. Practised as a lesson, it never moves the course on.
    void mnuTeclasDebilesClick();
    QAction *mnuTeclasDebiles = nullptr;
    // Where its words come from besides the course; tests point it elsewhere.
    QStringList DiccionariosDebiles = TFuentePalabras::RutasDiccionarioSistema();
    void SeleccionarPack(int pack);
    void mnuTecladoNumericoClick(QAction *item);
    void AplicarFuenteLineas(const QFont &fuente);
    void PanelLineasResize();
    void FormKeyPressChar(QChar Key); // a character keystroke
    // The characters a key press types, as the practice judges them; empty for keys that type
    // nothing (Delete, arrows, Ctrl or Alt with a letter...).
    static QString CaracteresJuzgables(const QKeyEvent &e);
    void TimerPPMTimer();
    void Timer1Timer();
    void mnuPausaClick();
    void LabelmnuPausaClick();
    void mnuNoRomperPalabrasClick();
    void mnuVerLineaSiguienteClick();
    void mnuVerOcultarResultadosClick();
    void mnuTipoLetraClick();
    void mnuConsejosClick();
    void mnuConsejosGeneralesClick();
    void mnuSalirClick();
    void mnuManosClick();
    void mnuTecladoClick();
    // The character the guides must show: the next one to type, or NUL.
    QChar CaracterSiguiente() const;
    // Users and their progress.
    void mnuGuardarUsuarioClick(int tag);
    void mnuAbrirUsuarioClick();
    bool GuardarDatosUsuario(const TDatosUsuario &datos);
    TDatosUsuario LeerDatosUsuario(const QString &nombre);
    bool RestaurarDatosUsuario(const TDatosUsuario &datos);
    bool PreguntarGuardarAvance();
    // Texts of the user's own, and the built-in exams.
    void mnuCargarLeccionClick(QAction *item);
    void CargarArchivoTexto(const QString &ruta, bool esExamen);
    void CrearMenuExamenes();
    void mnuVerExamenClick(QAction *item);
    void mnuRealizarExamenClick(QAction *item);
    void VerExamen(int i);
    void RealizarExamen(int i);
    // The open-file dialog: given the title, the folder and the filter entry, returns the file
    // chosen or an empty text. Tests replace it.
    std::function<QString(const QString &, const QString &, int)> DialogoAbrir;
    void LabelWeb1Click();
    void LabelCorreo1Click();
    void ImageLogoClick();
    void LabelMinimizarClick();
    void mnuAcercaClick();
    void mnuJuegoAguaClick();
    void mnuJuegoNaveganteClick();
    void mnuJuegoEscurridizaClick();
    void mnuComprobarActualizacionesClick();
    void mnuDescargarLeccionesExtraClick();
    // Gives the row to copy the colour the options hold.
    void AplicarColorLineas();
    // Exchanges the colours of an engraved pair (the grey copy on top, the white one under it).
    static void CambiarColores(QLabel *arriba, QLabel *abajo);
    // Fills the shared pop-up with copies of a submenu's items (without opening it).
    void LlenarPopup(QMenu *submenu) { Menu.LlenarPopup(submenu); }
    void DesplegarSubmenu(QMenu *submenu, TEtiquetaPulsable *etiqueta) {
        Menu.DesplegarSubmenu(submenu, etiqueta);
    }
    // Runs a modal window with the practice timer stopped, then restores the timer.
    void EjecutarModal(const std::function<void()> &mostrar);
    // The learner's record: the attempt being typed, and the database it is written to.
    TRegistroIntento Registro;
    // Folder of the record; empty: the folder of the progress file. Read when the record is
    // first used.
    QString CarpetaHistorial;
    // The record's database, made on first use (never at start-up).
    TBaseHistorial &Historial();
    // The text in practice as the record names it.
    TTextoPracticado TextoEnPractica() const;
    // Writes the attempt in progress as finished; returns the comparison with the previous
    // attempt at the same text for the lesson results ("PPM: 142 (+12 ...)"), or empty.
    QString GuardarIntentoTerminado();
    // Keeps the attempt in progress as unfinished if it went far enough, and forgets it.
    void GuardarIntentoSinTerminar();
    // Keeps a game's score in the record.
    void GuardarPartida(const QString &juego, qint32 puntos, qint32 aciertos, qint32 errores,
                        qint32 segundos);
    void mnuVerProgresoClick();

    // Plays one of the three exit animations.
    void AnimacionSalida(int cual);

    // Text swapped with the explanation by "Consejos/Explicaciones".
    QString AlmacenExplica;

    // What the practice asks of the window.
    void FijarACopiar(const QString &texto) override;
    void FijarSiguiente(const QString &texto) override;
    void FijarError(const QString &texto) override;
    void LimpiarEscrito() override;
    void PintarEscrito() override;
    void ColocarFlecha(int desplazamiento) override;
    void MostrarFlecha(bool visible) override;
    // Plays a key sound when the option asks for them: the practice's, the games' and the about
    // box's sounds all come through here.
    void SonarRecurso(const QString &NombreRecurso) override;
    // What plays the sound; tests replace it.
    std::function<void(const QString &)> Altavoz = [](const QString &n) {
        velotip::SonarRecurso(n);
    };
    void GuiarTecla(QChar siguiente) override;
    void ActivarTimerPPM(bool activo) override;
    void MostrarEstadisticas() override;
    void VaciarExplicacion() override;
    QString NombreLeccion() const override;
    void MostrarResultados() override;
    void MostrarResultadosExamen() override;
    void PasarALeccionSiguiente() override;
    void Pausa() override;
    void TeclaJuzgada(QChar esperado, QChar tecleado, bool correcta) override;
    void AntesDeReiniciar() override;

    // Width the client area may not go below.
    int AnchoMinimo() const;

    bool SalidaAnimada = true; // tests switch the exit animation off

  protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;
    bool focusNextPrevChild(bool) override { return false; }
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

  private:
    void CrearControles();
    void CrearMenu();
    void ColocarPaneles();
    void PanelExplicaResize();
    void ColocarFilasLineas();
    int AltoPanelLineas() const;

    int alturaLineas = 204;
    bool primeraVez = true;
    TAjustesLeidos recordados; // what the last run left, for the guides at first showing
    QList<QPointer<QWidget>> guiasOcultas; // guides hidden while this window is minimised
    std::unique_ptr<TBaseHistorial> historial;
    TIntento CerrarIntento(bool terminado);
    // Where the text in practice came from: its file (own texts and exams from a file) and
    // the built-in exam's number from 1 (0 for any other text).
    QString archivoEnPractica;
    int examenEnPractica = 0;
    // The text in practice is a weak-key lesson.
    bool leccionDebiles = false;
    std::unique_ptr<TFuentePalabras> fuentePalabras; // read on first use
    // The last grade the statistics showed, for the lesson report.
    int notaInforme = 0;
    TFResultados *FResultados = nullptr;
    TFResultadosExamen *FResultadosExamen = nullptr;
    TFVerExamen *FVerExamen = nullptr;
    TFUsuarios *FUsuarios = nullptr;
    TFConsejos *FConsejos = nullptr;
    TFAcercahttp *FAcercahttp = nullptr;
    TFActualizar *FActualizar = nullptr;
    TFJuegoAgua *FJuegoAgua = nullptr;
    TFLetraNavegante *FLetraNavegante = nullptr;
    TFLetraEscurridiza *FLetraEscurridiza = nullptr;
};

} // namespace velotip
