/*
 * Builds the sailing-letter window and moves its row of letters smoothly. The layout follows the
 * shared pattern: play area, labels, bevelled panel, then CrearControlesLetra with Reglas. Besides
 * the shared tick timer, a 16 ms animation timer runs between FormShow and FormClose and calls
 * Animar. Animar places the row label at the height TopMostrado gives for the time since the rules
 * last changed TopFila. Mostrar starts a new glide whenever the rules pick a new height, and it
 * refreshes the row width and the texts.
 */
#include "games/letra_navegante.h"

#include "ui/fuentes.h"

#include <QFontMetrics>
#include <QTimer>

namespace velotip {

TFLetraNavegante::TFLetraNavegante(QWidget *padre) : TVentanaLetra(padre) {
    // The program's random generator is seeded when this window is created.
    GeneradorJuegos().seed(SemillaDelReloj());

    PrepararVentana(QStringLiteral("FLetraNavegante"),
                    QStringLiteral("El juego de la letra navegante"),
                    QSize(TReglasNavegante::AnchoCliente, 303));

    // The play area takes 224 of the 303 pixels; the panel below takes the other 79.
    PaintBox1->setGeometry(0, 0, TReglasNavegante::AnchoCliente, 224);

    Label1 = Etiqueta(
        this,
        QStringLiteral("Si las letras llegan a la parte izquierda de la ventana habrás perdido"),
        Fuente(QStringLiteral("Comic Sans MS"), 16), ColorMarino, {40, 0, 500, 23},
        Qt::AlignCenter);

    // Its height is one line of the big font; x and width are replaced by Animar, which keeps the
    // right edge at BordeDerecho.
    StaticText1 = Etiqueta(this, QString(), FuenteLetras(), ColorAzul,
                           {575, 0, 42, QFontMetrics(FuenteLetras()).height()},
                           Qt::AlignRight | Qt::AlignTop);
    StaticText1->setAccessibleDescription(QStringLiteral("Letras"));

    const QFont fuentePuntos = Fuente(QStringLiteral("Comic Sans MS"), 13);
    LabelPuntuacion =
        Etiqueta(this, Reglas.TextoPuntuacion, fuentePuntos, ColorMarino, {8, 184, 210, 17});
    LabelNeg = Etiqueta(this, Reglas.TextoNeg, fuentePuntos, ColorMarino, {8, 200, 210, 17});
    LabelTotal = Etiqueta(this, Reglas.TextoTotal, fuentePuntos, ColorMarino, {224, 184, 380, 17});
    LabelMax = Etiqueta(this, Reglas.TextoMax, fuentePuntos, ColorMarino, {224, 200, 380, 17});

    Panel1 = PanelBisel(this, ColorAmarillo, true);
    Panel1->setGeometry(0, 224, TReglasNavegante::AnchoCliente, 79);

    CrearControlesLetra(Panel1, 24, QRect(192, 6, 416, 66), Reglas);

    TimerAnimacion = new QTimer(this);
    TimerAnimacion->setTimerType(Qt::PreciseTimer);
    TimerAnimacion->setInterval(16);
    connect(TimerAnimacion, &QTimer::timeout, this, &TFLetraNavegante::Animar);
    // Started here so TopMostrado has a running clock before the first glide.
    relojTop.start();

    VigilarTeclas();
    Mostrar();
}

void TFLetraNavegante::FormKeyPress(QChar tecla) {
    // Options are read first because Tecla may call Tick on demand, and Tick uses the letter
    // options.
    LeerOpciones();
    Reglas.Tecla(tecla);
    Mostrar();
}

void TFLetraNavegante::FormShow() {
    TVentanaLetra::FormShow();
    TimerAnimacion->start();
}

void TFLetraNavegante::FormClose() {
    TVentanaLetra::FormClose();
    TimerAnimacion->stop();
}

double TFLetraNavegante::TopMostrado() const {
    return Deslizamiento(desdeTop, hastaTop, relojTop.elapsed(), duracion, true);
}

void TFLetraNavegante::Mostrar() {
    const TReglasNavegante &r = Reglas;
    // A new target starts the glide from where the row is shown now, not from the old target, so a
    // change in mid-glide does not jump; the glide lasts one tick interval.
    if (r.TopFila != hastaTop) {
        desdeTop = TopMostrado();
        hastaTop = r.TopFila;
        duracion = r.Intervalo;
        relojTop.restart();
    }
    anchoFila = r.AnchoFila(r.Fila);
    StaticText1->setText(r.Fila);
    LabelPuntuacion->setText(r.TextoPuntuacion);
    LabelNeg->setText(r.TextoNeg);
    LabelTotal->setText(r.TextoTotal);
    LabelMax->setText(r.TextoMax);
    MostrarOpcionesYReloj();
    // Places the label at once, so a new width shows even while the animation timer is stopped.
    Animar();
}

void TFLetraNavegante::Animar() {
    const QRect lugar(TReglasNavegante::BordeDerecho - anchoFila, qRound(TopMostrado()), anchoFila,
                      StaticText1->height());
    // The widget is moved only when the rectangle changed, so most 16 ms frames do nothing.
    if (StaticText1->geometry() != lugar) StaticText1->setGeometry(lugar);
}

} // namespace velotip
