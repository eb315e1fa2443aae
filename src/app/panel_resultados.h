#pragma once

#include "practice/estadisticas.h"
#include "ui/paneles.h"

#include <QLabel>

namespace velotip {

// The pieces of the results panel, which the main window names as its own.
struct TPiezasResultados {
    TShape *ShapeResultados;
    QLabel *LabelArchivo, *LabelPPM, *LabelTiempo, *LabelNErrores, *LabelNAciertos, *LabelNota,
        *imgCara, *LabelNLinea, *LabelProgresoTotal, *LabelProgresoLinea, *LabelUsuario;
    QWidget *PanelProgresoTotal, *PanelProgresoLinea, *ShapeProgresoTotal, *ShapeProgresoLinea;
};

// The results panel: the lesson's name, speed, time, errors, hits, mark with its face, line,
// the two progress bars and the user.
class TPanelResultados : public TPanel, public TPiezasResultados {
    Q_OBJECT
  public:
    explicit TPanelResultados(QWidget *padre);

    // Shows the statistics of the text in progress.
    void Mostrar(const TTextosEstadisticas &t);

  private:
    void Colocar();
};

} // namespace velotip
