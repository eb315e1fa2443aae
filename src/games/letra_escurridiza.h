#pragma once

// "El juego de la letra escurridiza": one big letter jumps to a random place at every tick;
// typed before the next tick it turns red and earns a point, missed it costs one.

#include "games/reglas_escurridiza.h"
#include "games/ventana_juego.h"

#include <QElapsedTimer>

class QTimer;

namespace velotip {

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
    TPanelBiselado *Panel1 = nullptr;

  protected:
    void FormKeyPress(QChar tecla) override;
    void Mostrar() override;
};

} // namespace velotip
