#pragma once

#include "practice/estadisticas.h"
#include "ui/paneles.h"

#include <QLabel>

namespace velotip {

// The results panel: the lesson's name, speed, time, errors, hits, mark with its face, line,
// the two progress bars and the user.
class TPanelResultados : public TPanel {
    Q_OBJECT
  public:
    explicit TPanelResultados(QWidget *padre);

    TShape *ShapeResultados;
    QLabel *LabelArchivo, *LabelPPM, *LabelTiempo, *LabelNErrores, *LabelNAciertos, *LabelNota,
        *imgCara, *LabelNLinea, *LabelProgresoTotal, *LabelProgresoLinea, *LabelUsuario;
    QWidget *PanelProgresoTotal, *PanelProgresoLinea, *ShapeProgresoTotal, *ShapeProgresoLinea;

    // Shows the statistics of the text in progress.
    void Mostrar(const TTextosEstadisticas &t);

  private:
    void Colocar();
};

} // namespace velotip
