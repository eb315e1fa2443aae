/*
 * Builds and lays out the statistics panel: the file name, a column of six figures, a face beside
 * the grade, two progress bars and the user. The constructor creates the children, and Colocar
 * places them from the shape's width on every resize. Mostrar copies texts and bar widths worked
 * out elsewhere into the children after each update. Each bar is a white strip with a navy fill
 * whose width shows the progress.
 */
#include "app/panel_resultados.h"
#include "app/piezas.h"

#include "ui/colores.h"
#include "ui/fuentes.h"

namespace velotip {

namespace {

// The three faces, drawn once: the statistics change the face after every keystroke.
const QPixmap &Cara(TCara cara) {
    // Function-local statics are drawn on the first call and the same pixmaps are returned each
    // time, which lets Mostrar compare them by cache key.
    static const QPixmap triste =
        DibujoSvg(QStringLiteral(":/pictures/cara_triste.svg"), QSize(16, 15));
    static const QPixmap normal =
        DibujoSvg(QStringLiteral(":/pictures/cara_normal.svg"), QSize(16, 15));
    static const QPixmap sonrie =
        DibujoSvg(QStringLiteral(":/pictures/cara_sonrie.svg"), QSize(16, 15));
    switch (cara) {
    case TCara::Triste:
        return triste;
    case TCara::Normal:
        return normal;
    // Any other value gives the smiling face.
    default:
        return sonrie;
    }
}

} // namespace

TPanelResultados::TPanelResultados(QWidget *padre) : TPanel(padre, 10) {
    const QFont blanca11 = Fuente(QStringLiteral("Arial"), 11);
    ShapeResultados = new TShape(this, ColorRelleno);
    // Every label here shares the white 11-point font and the shape as its parent.
    auto blanca = [&](const char *nombre) {
        QLabel *l = Etiqueta(ShapeResultados, QString(), blanca11, Qt::white);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };
    LabelArchivo = blanca("LabelArchivo");
    LabelArchivo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelPPM = blanca("LabelPPM");
    LabelTiempo = blanca("LabelTiempo");
    LabelNErrores = blanca("LabelNErrores");
    LabelNAciertos = blanca("LabelNAciertos");
    LabelNota = blanca("LabelNota");
    imgCara = new QLabel(ShapeResultados);
    // The panel starts with the smiling face, which matches the "Nota buena" description set
    // below.
    imgCara->setPixmap(Cara(TCara::Sonrie));
    imgCara->resize(16, 15);
    LabelNLinea = blanca("LabelNLinea");
    // The figures that change while typing lie on the plain fill of the frame: each paints its
    // own ground, so a change repaints the label alone and not the panels under it.
    for (QLabel *l :
         {LabelPPM, LabelTiempo, LabelNErrores, LabelNAciertos, LabelNota, LabelNLinea}) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ColorRelleno);
        l->setPalette(p);
    }
    LabelProgresoTotal = blanca("LabelProgresoTotal");
    LabelProgresoTotal->setText(QStringLiteral("Total:"));
    LabelProgresoLinea = blanca("LabelProgresoLinea");
    LabelProgresoLinea->setText(QStringLiteral("Línea:"));
    LabelUsuario = blanca("LabelUsuario");
    LabelUsuario->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Each bar is 105 by 9 pixels, and its fill starts at zero width, so the bar starts empty.
    auto barra = [&](QWidget *&panel, QWidget *&forma) {
        panel = new QWidget(ShapeResultados);
        panel->resize(105, 9);
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, Qt::white);
        panel->setPalette(p);
        forma = new QWidget(panel);
        forma->setAutoFillBackground(true);
        QPalette q = forma->palette();
        q.setColor(QPalette::Window, ColorMarino);
        forma->setPalette(q);
        forma->setGeometry(0, 0, 0, 9);
    };
    barra(PanelProgresoTotal, ShapeProgresoTotal);
    barra(PanelProgresoLinea, ShapeProgresoLinea);
    OnResize = [this] { Colocar(); };

    imgCara->setAccessibleName(QStringLiteral("Cara de la nota"));
    imgCara->setAccessibleDescription(QStringLiteral("Nota buena"));
    PanelProgresoTotal->setAccessibleName(QStringLiteral("Progreso en el texto"));
    PanelProgresoLinea->setAccessibleName(QStringLiteral("Progreso en la línea"));
}

void TPanelResultados::Colocar() {
    const int b = BorderWidth;
    // The shape is inset by the border width on every side.
    ShapeResultados->setGeometry(b, b, width() - 2 * b, height() - 2 * b);
    const int ancho = ShapeResultados->width();
    LabelArchivo->setGeometry(4, 10, ancho - 8, 15);
    // The six figures are 17 pixels apart from y = 30, so the last one sits at 115 and y ends at
    // 132.
    int y = 30;
    for (QLabel *l :
         {LabelPPM, LabelTiempo, LabelNErrores, LabelNAciertos, LabelNota, LabelNLinea}) {
        l->setGeometry(10, y, ancho - 14, 15);
        y += 17;
    }
    // The face sits at the right of the grade row, and the grade is narrowed by 40 pixels so its
    // text stays clear of the face.
    imgCara->move(ancho - 26, LabelNota->y());
    LabelNota->setFixedWidth(ancho - 40);
    // With y at 132, the total label sits at 134 and its bar at 137. The line label follows at 151
    // and its bar at 154, and the user goes at 170.
    LabelProgresoTotal->setGeometry(5, y + 2, 36, 15);
    PanelProgresoTotal->move(42, y + 5);
    y += 17;
    LabelProgresoLinea->setGeometry(5, y + 2, 36, 15);
    PanelProgresoLinea->move(42, y + 5);
    y += 21;
    LabelUsuario->setGeometry(10, y, ancho - 14, 30);
}

void TPanelResultados::Mostrar(const TTextosEstadisticas &t) {
    LabelTiempo->setText(t.Tiempo);
    LabelPPM->setText(t.PPM);
    LabelNErrores->setText(t.NErrores);
    LabelNAciertos->setText(t.NAciertos);
    LabelNota->setText(t.Nota);
    LabelNLinea->setText(t.NLinea);
    LabelProgresoTotal->setText(t.ProgresoTotal);
    LabelProgresoLinea->setText(t.ProgresoLinea);
    // The widths are applied as given, with no clamp to the bar.
    ShapeProgresoTotal->resize(t.AnchoTotal, ShapeProgresoTotal->height());
    ShapeProgresoLinea->resize(t.AnchoLinea, ShapeProgresoLinea->height());
    // Both bars are 105 wide, so the total bar's width serves for both, and max(1) guards against
    // a division by zero. A fill of 42 gives 42 * 100 / 105 = 40 %.
    const int anchoBarra = std::max(1, PanelProgresoTotal->width());
    PanelProgresoTotal->setAccessibleDescription(
        QStringLiteral("%1 %").arg(t.AnchoTotal * 100 / anchoBarra));
    PanelProgresoLinea->setAccessibleDescription(
        QStringLiteral("%1 %").arg(t.AnchoLinea * 100 / anchoBarra));
    // With no line, the face is left as it was, not hidden.
    if (t.HayLinea) {
        imgCara->setVisible(true);
        // A face set again would be painted again: only a change is passed on.
        if (imgCara->pixmap().cacheKey() != Cara(t.Cara).cacheKey())
            imgCara->setPixmap(Cara(t.Cara));
        imgCara->setAccessibleDescription(t.Cara == TCara::Triste   ? QStringLiteral("Nota baja")
                                          : t.Cara == TCara::Normal ? QStringLiteral("Nota regular")
                                                                    : QStringLiteral("Nota buena"));
    }
}

} // namespace velotip
