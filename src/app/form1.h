#pragma once

#include "app/ajustes.h"
#include "app/filas_practica.h"
#include "app/menu_ventana.h"
#include "app/ordenes.h"
#include "app/panel_explica.h"
#include "app/panel_resultados.h"
#include "app/tira_enlaces.h"
#include "app/tira_titulo.h"
#include "course/curso.h"
#include "practice/motor_practica.h"
#include "practice/opciones.h"
#include "practice/sonido.h"

#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace velotip {

class TFTeclado;
class TfManos;
class TArrastre;
class TBordes;

// The main window: the practice rows, the results panel and the explanation, put together with
// the menu and the guides; what the commands do is in `Ordenes`.
class TForm1 : public QWidget,
               public TVistaPractica,
               public TPiezasTitulo,
               public TPiezasFilas,
               public TPiezasResultados,
               public TPiezasExplica,
               public TPiezasEnlaces,
               public TElementosMenu {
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

    // Controls, named as the program's windows name them: the pieces of the strips and panels
    // are the window's own names too (from the bases above).
    TTiraTitulo *PanelTitulo;
    TFilasPractica *PanelLineas;
    TPanelResultados *PanelResultados;
    TPanelExplica *PanelExplica;
    TTiraEnlaces *PanelInferior;

    // The command model: never shown as a menu bar; the title labels pop up copies.
    TMenuVentana Menu{*this};
    QMenu &MainMenu1 = Menu.MainMenu1;
    QMenu &PopupMenu1 = Menu.PopupMenu1;
    // What the menu's items, the links and the practice's flows run.
    TOrdenes Ordenes{*this};

    QTimer Timer1;   // the clock
    QTimer TimerPPM; // practice seconds

    // The guides, built at start: most learners keep them open.
    TFTeclado *FTeclado = nullptr;
    TfManos *fManos = nullptr;
    TArrastre *Arrastre = nullptr;
    TBordes *Bordes = nullptr;

    // The practice font and the colour of the row to copy, as the options hold them.
    const QFont &FuenteLineas = Opciones->Fuente;
    const QColor &ColorLineas = Opciones->ColorLineas;
    void AplicarFuenteLineas(const QFont &fuente);
    // Gives the row to copy the colour the options hold.
    void AplicarColorLineas();
    void PanelLineasResize();
    // Lays the panels out in the window, the results panel taking no room while hidden.
    void ColocarPaneles();
    // Width the client area may not go below.
    int AnchoMinimo() const;

    void FormKeyPressChar(QChar Key); // a character keystroke
    // The characters a key press types, as the practice judges them; empty for keys that type
    // nothing (Delete, arrows, Ctrl or Alt with a letter...).
    static QString CaracteresJuzgables(const QKeyEvent &e);
    void TimerPPMTimer();
    void Timer1Timer();

    // The guides follow their options.
    void mnuManosClick();
    void mnuTecladoClick();
    // The character the guides must show: the next one to type, or NUL.
    QChar CaracterSiguiente() const;

    void mnuSalirClick();
    void LabelMinimizarClick();
    // Fills the shared pop-up with copies of a submenu's items (without opening it).
    void LlenarPopup(QMenu *submenu) { Menu.LlenarPopup(submenu); }
    // Plays one of the three exit animations.
    void AnimacionSalida(int cual);
    bool SalidaAnimada = true; // tests switch the exit animation off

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
    void TeclaJuzgada(QChar esperado, QChar tecleado, bool correcta) override {
        Ordenes.TeclaJuzgada(esperado, tecleado, correcta);
    }
    void AntesDeReiniciar() override { Ordenes.AntesDeReiniciar(); }

  protected:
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
    // Where the window goes on a screen: all its width but a margin on each side, at the top.
    QRect GeometriaEn(const QScreen &pantalla) const;

    int alturaLineas = 204;
    bool primeraVez = true;
    TAjustesLeidos recordados; // what the last run left, for the guides at first showing
    QList<QPointer<QWidget>> guiasOcultas; // guides hidden while this window is minimised
    // The last grade the statistics showed, for the lesson report.
    int notaInforme = 0;
};

} // namespace velotip
