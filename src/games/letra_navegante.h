#pragma once

// "El juego de la letra navegante": a row of big letters sails in from the right and grows
// to the left, bobbing; the player types its leftmost letter. The game is lost when the row
// is as wide as the window.

#include "games/reglas_navegante.h"
#include "games/ventana_juego.h"

#include <QElapsedTimer>

class QTimer;

namespace velotip {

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
    TPanelBiselado *Panel1 = nullptr;

  protected:
    void FormKeyPress(QChar tecla) override;
    void FormShow() override;
    void FormClose() override;
    void Mostrar() override;

  private:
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
