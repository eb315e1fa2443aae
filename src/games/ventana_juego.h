#pragma once

// The pieces every game window is built from: the marble paint box, bevelled panels, and a
// dialog that sees every key before its controls do, presses its start button on Enter and
// its stop button on Escape, and never closes on Escape.

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

#include "games/juegos_comun.h"
#include "games/reglas_letra.h"
#include "ui/paneles.h"

namespace velotip {

// A paint box that tiles a picture over itself.
class TCajaMosaico : public QWidget {
    Q_OBJECT
  public:
    // Tiles `dibujo`, a function so the picture is only drawn once the box is painted.
    TCajaMosaico(QWidget *padre, const QPixmap &(*dibujo)());

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    const QPixmap &(*dibujo)();
};

// A panel of the games: one colour that covers it whole and, if wanted, a raised outer and a
// lowered inner bevel of one pixel each.
TPanelBiselado *PanelBisel(QWidget *padre, QColor color, bool bisel);

// A transparent label with a given font, colour, place and alignment.
QLabel *Etiqueta(QWidget *padre, const QString &texto, const QFont &fuente, QColor color,
                 QRect lugar, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop);

// Sets the text colour of a label.
void PonerColor(QLabel *etiqueta, QColor color);

// Position along a glide that lasts `duracion` ms and began `transcurrido` ms ago, from
// `desde` to `hasta`, at an even pace or eased in and out; `hasta` once the time is up.
double Deslizamiento(double desde, double hasta, qint64 transcurrido, int duracion,
                     bool suavizar = false);

class TVentanaJuego : public QDialog {
    Q_OBJECT
  public:
    explicit TVentanaJuego(QWidget *padre);

    TCajaMosaico *PaintBox1 = nullptr;

    // Handles a key as the window does before its controls see it: Enter presses the start
    // button while it is visible, Escape the stop button while it is visible; any other key
    // that yields characters (Tab excepted) is handed to FormKeyPress one character at a
    // time. Returns whether the key was used up by a button.
    bool PrevisualizarTecla(int tecla, const QString &texto);

  protected:
    // Buttons pressed by Enter and Escape.
    QPushButton *BotonPorDefecto = nullptr;
    QPushButton *BotonCancelar = nullptr;

    virtual void FormKeyPress(QChar tecla) = 0;
    virtual void FormShow() {}
    virtual void FormClose() {}

    // Lets the window see the keys of every control that can take the focus. Called once the
    // controls are built.
    void VigilarTeclas();

    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void inputMethodEvent(QInputMethodEvent *evento) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;
};

// What the sailing letter and the slippery letter share: the controls under their play area
// (the start and stop buttons, the level, and the choice between all letters and letters of
// one's own), the timer that ticks the game, and the events that only run the rules and show
// their state.
class TVentanaLetra : public TVentanaJuego {
    Q_OBJECT
  public:
    explicit TVentanaLetra(QWidget *padre) : TVentanaJuego(padre) {}

    QPushButton *ButtonComenzar = nullptr;
    QPushButton *ButtonTerminar = nullptr;
    QWidget *PanelNLetras = nullptr;
    QGroupBox *RadioGroupModalidad = nullptr;
    std::array<QRadioButton *, 3> RadiosModalidad{};
    QCheckBox *CheckLetras = nullptr;
    QLabel *LabelLetras = nullptr;
    QLineEdit *EditLetras = nullptr;
    QTimer *Timer1 = nullptr;

    void ButtonComenzarClick();
    void ButtonTerminarClick();
    void CheckLetrasClick();

  protected:
    // A yellow dialog of a fixed size that stays on top, with a title and a close button.
    void PrepararVentana(const QString &nombre, const QString &titulo, QSize tam);
    // Builds the controls in `panel`: the buttons at height `yBotones`, the options in
    // `opciones`; and the timer, which runs the rules' ticks.
    void CrearControlesLetra(QWidget *panel, int yBotones, const QRect &opciones,
                             TReglasLetra &reglas);
    // Hands the options on view to the rules.
    void LeerOpciones();
    // Shows the options and the start button, or the stop button alone, and keeps the timer
    // at the rules' interval, running while they run.
    void MostrarOpcionesYReloj();
    // Shows the state of the rules: each game its own labels, then MostrarOpcionesYReloj.
    virtual void Mostrar() = 0;

    void FormShow() override;
    void FormClose() override;

  private:
    void Timer1Timer();

    TReglasLetra *reglasLetra = nullptr;
};

} // namespace velotip
