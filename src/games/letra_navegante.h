#pragma once

// "El juego de la letra navegante": a row of big letters sails in from the right and grows
// to the left, bobbing; the player types its leftmost letter. The game is lost when the row
// is as wide as the window.

#include "games/juegos_comun.h"
#include "games/ventana_juego.h"

#include <QRandomGenerator>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace velotip {

class TReglasNavegante {
  public:
    static constexpr int AnchoCliente = 616;
    static constexpr int BordeDerecho = 617; // the row's right edge, one pixel past the window
    static constexpr int IntervaloInicial = 600;
    static constexpr std::array<int, 6> Alturas{-10, 10, 30, 50, 30, 10};

    explicit TReglasNavegante(QRandomGenerator &generador = GeneradorJuegos());

    // Options, as the controls of the window show them.
    TNivel Nivel = TNivel::Novato;
    bool ConTodasLasLetras = true;
    QString LetrasPropias;

    // What the rules call out to; tests replace them.
    std::function<void(const QString &)> Sonar;
    std::function<void(const QString &)> Mensaje;
    std::function<int(const QString &)> AnchoFila; // width of the row shown with a text

    // State.
    QString Fila;
    int PuntosPositivos = 0;
    int PuntosNegativos = 0;
    int PuntuacionMaxima = 0;
    static inline int ContadorOla = 0; // ticks since the program started; never reset
    int TopFila = 0;
    int Intervalo = IntervaloInicial;
    bool Corriendo = false;       // the timer runs
    bool OpcionesVisibles = true; // options and "Comenzar (ENTER)" on view
    QString TextoPuntuacion = QStringLiteral("Puntos positivos:");
    QString TextoNeg = QStringLiteral("Puntos negativos:");
    QString TextoTotal = QStringLiteral("Total:");
    QString TextoMax = QStringLiteral("Puntación máxima alcanzada:");

    int Total() const { return PuntosPositivos - PuntosNegativos; }

    // Events.
    void Mostrado();         // showing the window
    void Comenzar();         // "Comenzar (ENTER)"
    void Terminar();         // "Terminar partida" or Escape
    void Cerrar();           // closing the window
    void Tick();             // the timer, and on demand from a key
    void Tecla(QChar tecla); // a character key

    // Base tick interval for a total; -1 where the interval keeps its last value.
    static int IntervaloBase(int total);

  private:
    QRandomGenerator &generador;
};

class TFLetraNavegante : public TVentanaLetra {
    Q_OBJECT
  public:
    explicit TFLetraNavegante(QWidget *padre = nullptr);

    TReglasNavegante Reglas;

    QLabel *Label1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *LabelPuntuacion = nullptr;
    QLabel *LabelNeg = nullptr;
    QLabel *LabelTotal = nullptr;
    QLabel *LabelMax = nullptr;
    TPanelBisel *Panel1 = nullptr;
    QTimer *Timer1 = nullptr;

    void ButtonComenzarClick() override;
    void ButtonTerminarClick() override;

  protected:
    void FormKeyPress(QChar tecla) override;
    void FormShow() override;
    void FormClose() override;

  private:
    void Timer1Timer();
    void LeerOpciones();
    void Mostrar();
    void Animar();

    // Smooth display: the row glides to its new height over a tick. Its right edge never moves,
    // so the letters a tick or a key brings show at once.
    QTimer *TimerAnimacion = nullptr;
    double desdeTop = 0;
    int hastaTop = 0;
    QElapsedTimer relojTop;
    int duracion = TReglasNavegante::IntervaloInicial;
    int anchoFila = 0;
    double TopMostrado() const;
};

} // namespace velotip
