#pragma once

// "El juego de la letra escurridiza": one big letter jumps to a random place at every tick;
// typed before the next tick it turns red and earns a point, missed it costs one.

#include "games/juegos_comun.h"
#include "games/ventana_juego.h"

#include <QColor>
#include <QPoint>
#include <QRandomGenerator>
#include <QSize>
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

class TReglasEscurridiza {
  public:
    static constexpr int AnchoCliente = 617;
    static constexpr int AltoCliente = 283;
    static constexpr int AltoPanel1 = 83;
    static constexpr int IntervaloInicial = 1500;
    static inline const QString TextoMensaje =
        QStringLiteral("Finaliza el juego cuando quieras pulsando la tecla ESC\n\r"
                       "Cuantos más puntos consigas, mayor será la dificultad");

    explicit TReglasEscurridiza(QRandomGenerator &generador = GeneradorJuegos());

    // Options, as the controls of the window show them.
    TNivel Nivel = TNivel::Novato;
    bool ConTodasLasLetras = true;
    QString LetrasPropias;

    // What the rules call out to; tests replace them.
    std::function<void(const QString &)> Sonar;
    std::function<void(const QString &)> Mensaje;
    std::function<QSize(const QString &)> TamLetra; // size of the letter shown with a text

    // State.
    QString Letra;
    QColor ColorLetra = ColorAzul; // red once the letter is typed in time
    QPoint PosLetra;
    int PuntosPositivos = 0;
    int PuntosNegativos = 0;
    int PuntuacionMaxima = 0;
    int Intervalo = IntervaloInicial;
    bool Corriendo = false;       // the timer runs
    bool OpcionesVisibles = true; // options and "Comenzar (ENTER)" on view
    // The first tick of a game finds no letter of that game on view, so it judges nothing.
    bool PrimerTick = false;
    QString TextoPositivos = QStringLiteral("Puntos positivos:");
    QString TextoNegativos = QStringLiteral("Puntos negativos:");
    QString TextoTotal = QStringLiteral("Total:");
    QString TextoMax = QStringLiteral("Puntación máxima alcanzada:");

    int Total() const { return PuntosPositivos - PuntosNegativos; }

    // Events.
    void Mostrado();         // showing the window
    void Comenzar();         // "Comenzar (ENTER)"
    void Terminar();         // "Terminar partida" or Escape
    void Cerrar();           // closing the window
    void Tick();             // the timer
    void Tecla(QChar tecla); // a character key

    // Base tick interval for a total; -1 where the interval keeps its last value.
    static int IntervaloBase(int total);

  private:
    QRandomGenerator &generador;
};

class TFLetraEscurridiza : public TVentanaLetra {
    Q_OBJECT
  public:
    explicit TFLetraEscurridiza(QWidget *padre = nullptr);

    TReglasEscurridiza Reglas;

    QLabel *LabelMensaje = nullptr;
    QLabel *LabelLetra = nullptr;
    QLabel *LabelPositivos = nullptr;
    QLabel *LabelNegativos = nullptr;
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
};

} // namespace velotip
