#pragma once

#include "course/texto_practica.h"
#include "history/registro.h"
#include "history/teclas_debiles.h"
#include "users/archivo_progreso.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;

namespace velotip {

class TForm1;
class TFResultados;
class TFConsejos;
class TFUsuarios;
class TFAcercahttp;
class TFResultadosExamen;
class TFVerExamen;
class TFActualizar;
class TFJuegoAgua;
class TFLetraNavegante;
class TFLetraEscurridiza;
class TBaseHistorial;
class TDialogoFuentes;
struct TDatosUsuario;

// What the main window's commands do: lessons, packs and exams, the users' progress, the
// learner's record, the options that need more than their mark, and the windows opened from the
// menu. The menu's items and the window's links run these; the window asks them for the flows
// the practice starts (a finished text, the next lesson, a pause).
class TOrdenes : public QObject {
    Q_OBJECT
  public:
    explicit TOrdenes(TForm1 &ventana);
    ~TOrdenes() override;

    // ---- Lessons, packs, own texts and exams (ordenes_lecciones.cpp) ----
    void CrearMenuLecciones();
    void CargarLeccion(int indice);
    // Puts a loaded text into the practice, which the caller has reset.
    void PonerTexto(const TTextoPractica &texto);
    // The pack ticked in its menu, from 0.
    int PackElegido() const;
    // A lesson made from the learner's record: the keys they miss most, with the keys taught so
    // far. Practised as a lesson, it never moves the course on.
    void mnuTeclasDebilesClick();
    // Where its words come from besides the course; tests point it elsewhere.
    QStringList DiccionariosDebiles = TFuentePalabras::RutasDiccionarioSistema();
    void SeleccionarPack(int pack);
    void mnuTecladoNumericoClick(QAction *item);
    void mnuCargarLeccionClick(QAction *item);
    void CargarArchivoTexto(const QString &ruta, bool esExamen);
    void CrearMenuExamenes();
    void VerExamen(int i);
    void RealizarExamen(int i);
    // The open-file dialog: given the title, the folder and the filter entry, returns the file
    // chosen or an empty text. Tests replace it.
    std::function<QString(const QString &, const QString &, int)> DialogoAbrir;
    // A text finished: the next lesson of the course, saved for the user.
    void PasarALeccionSiguiente();
    // The practice is about to start again: the text in it is forgotten.
    void AntesDeReiniciar();

    // ---- Users and their progress (ordenes_usuarios.cpp) ----
    // Where the users' progress is kept; the users dialog lists the names saved in it.
    TArchivoProgreso ArchivoProgreso{TArchivoProgreso::RutaPorDefecto()};
    void mnuGuardarUsuarioClick(int tag);
    void mnuAbrirUsuarioClick();
    bool GuardarDatosUsuario(const TDatosUsuario &datos);
    TDatosUsuario LeerDatosUsuario(const QString &nombre);
    bool RestaurarDatosUsuario(const TDatosUsuario &datos);
    // Offers to save unsaved progress; false when the learner cancels or the save fails.
    bool PreguntarGuardarAvance();

    // ---- The learner's record (ordenes_historial.cpp) ----
    // The attempt being typed, and the database it is written to.
    TRegistroIntento Registro;
    // Folder of the record; empty: the folder of the progress file. Read when the record is
    // first used.
    QString CarpetaHistorial;
    // The record's database, made on first use (never at start-up).
    TBaseHistorial &Historial();
    // The text in practice as the record names it.
    TTextoPracticado TextoEnPractica() const;
    void TeclaJuzgada(QChar esperado, QChar tecleado, bool correcta);
    // Writes the attempt in progress as finished; returns the comparison with the previous
    // attempt at the same text for the lesson results ("PPM: 142 (+12 ...)"), or empty.
    QString GuardarIntentoTerminado();
    // Keeps the attempt in progress as unfinished if it went far enough, and forgets it.
    void GuardarIntentoSinTerminar();
    // Keeps a game's score in the record.
    void GuardarPartida(const QString &juego, qint32 puntos, qint32 aciertos, qint32 errores,
                        qint32 segundos);
    // The reports at the end of a text, with `nota` the last grade the statistics showed.
    void MostrarResultados(int nota);
    void MostrarResultadosExamen();
    void mnuVerProgresoClick();

    // ---- Options, help, games and links (ordenes.cpp) ----
    void mnuNoRomperPalabrasClick();
    void mnuVerLineaSiguienteClick();
    void mnuVerOcultarResultadosClick();
    void mnuTipoLetraClick();
    // Runs the font dialog; tests replace it. Returns whether the user confirmed.
    std::function<bool(TDialogoFuentes &)> ElegirFuente;
    void mnuConsejosClick();
    void mnuConsejosGeneralesClick();
    // Text swapped with the explanation by "Consejos/Explicaciones".
    QString AlmacenExplica;
    void mnuPausaClick();
    void LabelmnuPausaClick();
    void mnuJuegoAguaClick();
    void mnuJuegoNaveganteClick();
    void mnuJuegoEscurridizaClick();
    void mnuComprobarActualizacionesClick();
    void mnuDescargarLeccionesExtraClick();
    void mnuAcercaClick();
    void LabelWeb1Click();
    void LabelCorreo1Click();
    // Runs a modal window with the practice timer stopped, then restores the timer.
    void EjecutarModal(const std::function<void()> &mostrar);

    // ---- The windows opened from the menu, each built the first time it is needed and kept
    // from then on: a session that never opens them does not pay their memory
    // (ordenes_ventanas.cpp) ----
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

  protected:
    // The window's links: a press changes their look, a click opens them.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

  private:
    TForm1 &v;

    TIntento CerrarIntento(bool terminado);
    std::unique_ptr<TBaseHistorial> historial;
    // Where the text in practice came from: its file (own texts and exams from a file) and
    // the built-in exam's number from 1 (0 for any other text).
    QString archivoEnPractica;
    int examenEnPractica = 0;
    // The text in practice is a weak-key lesson.
    bool leccionDebiles = false;
    std::unique_ptr<TFuentePalabras> fuentePalabras; // read on first use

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
