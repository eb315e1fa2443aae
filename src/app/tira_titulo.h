#pragma once

#include "ui/etiqueta_pulsable.h"
#include "ui/paneles.h"

#include <QLabel>

namespace velotip {

// The pieces of the title strip, which the main window names as its own.
struct TPiezasTitulo {
    TShape *ShapeTitulo;
    QLabel *Image1, *Label3, *LabelPortable, *LabelVer2;
    TEtiquetaPulsable *LabelMnuUsuarios, *LabelmnuLecciones, *LabelmnuPausa, *LabelmnuJuegos,
        *LabelmnuOpciones, *LabelmnuCurso, *LabelmnuExamenes, *LabelmnuAyuda, *LabelMinimizar,
        *LabelCerrar;
};

// The title strip: the program's name and version, the row of menu labels, and the minimise
// and close boxes. Its owner connects the labels.
class TTiraTitulo : public TPanel, public TPiezasTitulo {
    Q_OBJECT
  public:
    explicit TTiraTitulo(QWidget *padre);

  private:
    void Colocar();
};

} // namespace velotip
