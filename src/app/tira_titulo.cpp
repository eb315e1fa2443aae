/*
 * Builds the title strip inside a filled shape inset by the panel's border. It holds the icon and
 * the name, with .Portable and the version chained after it, then a row of eight menu labels
 * spread evenly, then the minimise and close boxes, which Colocar keeps at the right edge through
 * OnResize. Here the labels are only created, placed and named for screen readers; the owner
 * connects them.
 */
#include "app/tira_titulo.h"
#include "app/piezas.h"
#include "base/configuracion.h"

#include "ui/fuentes.h"

#include <QAccessible>

namespace velotip {

TTiraTitulo::TTiraTitulo(QWidget *padre) : TPanel(padre, 10) {
    setObjectName(QStringLiteral("PanelTitulo"));
    ShapeTitulo = new TShape(this, ColorRelleno);
    Image1 = Imagen(ShapeTitulo, QStringLiteral(":/pictures/icono.svg"), QSize(32, 32));
    Image1->move(8, 12);
    Label3 = Etiqueta(ShapeTitulo, QStringLiteral("Velotip"),
                      Fuente(QStringLiteral("Arial Black"), 32, false, true), Qt::white);
    Label3->move(46, 0);
    LabelPortable = Etiqueta(ShapeTitulo, QStringLiteral(".Portable"),
                             Fuente(QStringLiteral("Courier New"), 19, true, true), Qt::white);
    // Each part of the name is placed from the previous one's measured width, so a change of font
    // or text cannot make them overlap.
    LabelPortable->move(Label3->x() + Label3->width() + 2, 18);
    LabelVer2 = Etiqueta(ShapeTitulo, VersionPrograma(),
                         Fuente(QStringLiteral("Courier New"), 19, true, true), Qt::white);
    LabelVer2->move(LabelPortable->x() + LabelPortable->width() + 12, 18);

    const QFont fuenteMenu = Fuente(QStringLiteral("MS Sans Serif"), 13);
    QFont fuenteMenuNegrita = fuenteMenu;
    fuenteMenuNegrita.setBold(true);
    auto etiquetaMenu = [&](const QString &texto) {
        auto *l = new TEtiquetaPulsable(ShapeTitulo, TEtiquetaPulsable::Realce::Negrita);
        l->setTextFormat(Qt::PlainText);
        l->setFont(fuenteMenuNegrita);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->setText(texto);
        l->adjustSize(); // room for the bold look under the pointer
        l->setFont(fuenteMenu);
        return l;
    };
    LabelMnuUsuarios = etiquetaMenu(QStringLiteral("> Usuarios"));
    LabelmnuLecciones = etiquetaMenu(QStringLiteral("> Lecciones"));
    LabelmnuPausa = etiquetaMenu(QStringLiteral("> PAUSA"));
    LabelmnuJuegos = etiquetaMenu(QStringLiteral("> Juegos"));
    LabelmnuOpciones = etiquetaMenu(QStringLiteral("> Opciones"));
    LabelmnuCurso = etiquetaMenu(QStringLiteral("> Pack de Lecciones"));
    LabelmnuExamenes = etiquetaMenu(QStringLiteral("> Exámenes"));
    LabelmnuAyuda = etiquetaMenu(QStringLiteral("> Ayuda"));
    // The row of menu labels runs from the left of the strip to "> Ayuda" at 688 in the panel.
    const std::initializer_list<TEtiquetaPulsable *> etiquetas = {
        LabelMnuUsuarios, LabelmnuLecciones, LabelmnuPausa,    LabelmnuJuegos,
        LabelmnuOpciones, LabelmnuCurso,     LabelmnuExamenes, LabelmnuAyuda};
    int anchos = 0;
    for (TEtiquetaPulsable *l : etiquetas)
        anchos += l->width();
    const int primera = 12, ultima = 688 - 10;
    // Seven gaps share the room from 12 to 678 that the first seven labels leave. If those labels
    // measure 420 px, each gap is (666 - 420) / 7 = 35 px, and the pixel lost to the division
    // stays before Ayuda.
    const int hueco = (ultima - primera - (anchos - LabelmnuAyuda->width())) / 7;
    int x = primera;
    for (TEtiquetaPulsable *l : etiquetas) {
        // Ayuda is pinned at 678 instead of at the running x, so its left edge does not depend on
        // how the gaps round.
        l->move(l == LabelmnuAyuda ? ultima : x, 40);
        x += l->width() + hueco;
    }
    const QFont fuenteX = Fuente(QStringLiteral("Arial"), 24);
    LabelMinimizar =
        new TEtiquetaPulsable(QStringLiteral("_"), ShapeTitulo, TEtiquetaPulsable::Realce::Negrita);
    LabelCerrar =
        new TEtiquetaPulsable(QStringLiteral("x"), ShapeTitulo, TEtiquetaPulsable::Realce::Negrita);
    for (TEtiquetaPulsable *l : {LabelMinimizar, LabelCerrar}) {
        l->setFont(fuenteX);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        QFont negrita = fuenteX;
        negrita.setBold(true);
        // Each box is sized to its bold width plus 4 px and centred, so it holds the bold
        // highlight without resizing.
        l->resize(QFontMetrics(negrita).horizontalAdvance(l->text()) + 4, 30);
        l->setAlignment(Qt::AlignCenter);
    }
    LabelMinimizar->setToolTip(QStringLiteral("Minimizar"));
    LabelCerrar->setToolTip(QStringLiteral("Cerrar"));
    OnResize = [this] { Colocar(); };

    LabelMinimizar->setAccessibleName(QStringLiteral("Minimizar"));
    LabelCerrar->setAccessibleName(QStringLiteral("Cerrar"));
    // The title labels read as buttons named without the "> " drawn before them; those that
    // pop up a menu as menu buttons.
    for (TEtiquetaPulsable *l :
         {LabelMnuUsuarios, LabelmnuLecciones, LabelmnuJuegos, LabelmnuOpciones, LabelmnuCurso,
          LabelmnuExamenes, LabelmnuAyuda}) {
        // Pausa is left out of this loop and keeps the role it was built with; it gets its own
        // description further down.
        l->RolAccesible = QAccessible::ButtonMenu;
        l->setAccessibleDescription(QStringLiteral("Menú"));
    }
    for (TEtiquetaPulsable *l : etiquetas)
        l->setAccessibleName(l->text().mid(QStringLiteral("> ").size()));
    LabelmnuPausa->setAccessibleDescription(QStringLiteral("Pausa"));
    Image1->setAccessibleName(QStringLiteral("Velotip"));
}

void TTiraTitulo::Colocar() {
    const int b = BorderWidth;
    ShapeTitulo->setGeometry(b, b, width() - 2 * b, height() - 2 * b);
    // Close stands one of its own widths in from the right edge, and minimise one of its own
    // widths to the left of close. With a 780 px shape and boxes 20 px wide, close goes at 740 and
    // minimise at 700.
    LabelCerrar->move(ShapeTitulo->width() - 2 * LabelCerrar->width(), 0);
    LabelMinimizar->move(LabelCerrar->x() - 2 * LabelMinimizar->width(), 0);
}

} // namespace velotip
