#pragma once

#include "ui/etiqueta_pulsable.h"
#include "ui/paneles.h"

#include <QLabel>

namespace velotip {

// The title strip: the program's name and version, the row of menu labels, and the minimise
// and close boxes. Its owner connects the labels.
class TTiraTitulo : public TPanel {
    Q_OBJECT
  public:
    explicit TTiraTitulo(QWidget *padre);

    TShape *ShapeTitulo;
    QLabel *Image1, *Label3, *LabelPortable, *LabelVer2;
    TEtiquetaPulsable *LabelMnuUsuarios, *LabelmnuLecciones, *LabelmnuPausa, *LabelmnuJuegos,
        *LabelmnuOpciones, *LabelmnuCurso, *LabelmnuExamenes, *LabelmnuAyuda, *LabelMinimizar,
        *LabelCerrar;

  private:
    void Colocar();
};

} // namespace velotip
