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

#include "practice/escrito.h" // ColorMarino and ColorRojo, shared with the typed row

namespace velotip {

inline const QColor ColorAzul{0, 0, 255};
inline const QColor ColorAgua{0, 255, 255};
inline const QColor ColorPlata{192, 192, 192};
inline const QColor ColorAmarillo{255, 255, 0};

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

// A panel with a colour of its own and, if wanted, a raised outer and a lowered inner bevel
// of one pixel each.
class TPanelBisel : public QWidget {
    Q_OBJECT
  public:
    TPanelBisel(QWidget *padre, QColor color, bool bisel);

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    QColor color;
    bool bisel;
};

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

// The controls the sailing letter and the slippery letter share under their play area: the
// start and stop buttons, the level, and the choice between all letters and letters of one's own.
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

    virtual void ButtonComenzarClick() = 0;
    virtual void ButtonTerminarClick() = 0;
    void CheckLetrasClick();

  protected:
    // Builds the controls in `panel`: the buttons at height `yBotones`, the options in `opciones`.
    void CrearControlesLetra(QWidget *panel, int yBotones, const QRect &opciones);
    // The level chosen with the radio items.
    int NivelElegido() const;
    // Shows the options and the start button, or the stop button alone.
    void MostrarOpciones(bool visibles);
};

} // namespace velotip
