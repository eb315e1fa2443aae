#include "games/letra_navegante.h"

#include "practice/sonido.h"
#include "ui/fuentes.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace velotip {

namespace {

// The big letters of the row.
QFont FuenteFila() {
    return Fuente(QStringLiteral("Comic Sans MS"), 96, true);
}

} // namespace

// ---------------------------------------------------------------------------
// Rules

TReglasNavegante::TReglasNavegante(QRandomGenerator &g) : generador(g) {
    Sonar = [](const QString &recurso) { SonarRecurso(recurso); };
    Mensaje = MostrarErrorLetras;
    AnchoFila = [](const QString &t) { return QFontMetrics(FuenteFila()).horizontalAdvance(t); };
}

int TReglasNavegante::IntervaloBase(int total) {
    struct Tramo {
        int hasta;
        int base;
    };
    static constexpr Tramo tramos[] = {{4, 1000}, {10, 800}, {15, 650}, {20, 550}, {30, 500},
                                       {35, 450}, {40, 400}, {50, 350}, {60, 300}, {100, 250}};
    if (total < -100 || total > 100) return -1;
    for (const Tramo &t : tramos)
        if (total <= t.hasta) return t.base;
    return -1;
}

void TReglasNavegante::Mostrado() {
    Fila.clear();
}

void TReglasNavegante::Comenzar() {
    PuntosPositivos = 0;
    PuntosNegativos = 0;
    PuntuacionMaxima = 0;
    Fila.clear();
    Corriendo = true;
}

void TReglasNavegante::Terminar() {
    Corriendo = false;
    OpcionesVisibles = true;
}

void TReglasNavegante::Cerrar() {
    if (Corriendo) Terminar();
}

void TReglasNavegante::Tick() {
    QChar letra;
    if (ConTodasLasLetras) {
        letra = LetraAlAzar(TodasLasLetras, generador);
    } else {
        const TConjuntoLetras conjunto = ConjuntoDeLetras(false, LetrasPropias);
        if (!conjunto.Valido()) {
            Corriendo = false;
            Mensaje(conjunto.Error);
            return;
        }
        letra = LetraAlAzar(conjunto.Letras, generador);
    }
    Fila.append(letra);

    ++ContadorOla;
    TopFila = Alturas[ContadorOla % 6];

    if (const int base = IntervaloBase(Total()); base >= 0) Intervalo = base + AjusteNivel(Nivel);

    OpcionesVisibles = false;

    if (AnchoFila(Fila) >= AnchoCliente) Terminar();
}

void TReglasNavegante::Tecla(QChar tecla) {
    if (!Corriendo) return;
    while (Fila.size() < 2 && Corriendo)
        Tick();
    if (!Corriendo) return;

    if (MismaLetra(tecla, Fila.at(0))) {
        Sonar(QStringLiteral("ACIERTO"));
        Fila.remove(0, 1);
        ++PuntosPositivos;
        TextoPuntuacion = QStringLiteral("Puntos positivos:\t") + QString::number(PuntosPositivos);
    } else {
        Sonar(QStringLiteral("FALLO"));
        ++PuntosNegativos;
        TextoNeg = QStringLiteral("Puntos negativos:\t") + QString::number(PuntosNegativos);
    }
    if (Total() > PuntuacionMaxima) PuntuacionMaxima = Total();
    TextoTotal = QStringLiteral("Total:\t") + QString::number(Total());
    TextoMax = QStringLiteral("Puntación máxima alcanzada: ") + QString::number(PuntuacionMaxima);
}

// ---------------------------------------------------------------------------
// Window

TFLetraNavegante::TFLetraNavegante(QWidget *padre) : TVentanaLetra(padre) {
    // The program's random generator is seeded when this window is created.
    GeneradorJuegos().seed(SemillaDelReloj());

    setObjectName(QStringLiteral("FLetraNavegante"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("El juego de la letra navegante"));
    setFixedSize(TReglasNavegante::AnchoCliente, 303);
    setFont(Fuente(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorAmarillo);
    setPalette(pal);

    PaintBox1->setGeometry(0, 0, TReglasNavegante::AnchoCliente, 224);

    Label1 = Etiqueta(
        this,
        QStringLiteral("Si las letras llegan a la parte izquierda de la ventana habrás perdido"),
        Fuente(QStringLiteral("Comic Sans MS"), 16), ColorMarino, {40, 0, 500, 23},
        Qt::AlignCenter);

    StaticText1 =
        Etiqueta(this, QString(), FuenteFila(), ColorAzul,
                 {575, 0, 42, QFontMetrics(FuenteFila()).height()}, Qt::AlignRight | Qt::AlignTop);
    StaticText1->setAccessibleDescription(QStringLiteral("Letras"));

    const QFont fuentePuntos = Fuente(QStringLiteral("Comic Sans MS"), 13);
    LabelPuntuacion =
        Etiqueta(this, Reglas.TextoPuntuacion, fuentePuntos, ColorMarino, {8, 184, 210, 17});
    LabelNeg = Etiqueta(this, Reglas.TextoNeg, fuentePuntos, ColorMarino, {8, 200, 210, 17});
    LabelTotal = Etiqueta(this, Reglas.TextoTotal, fuentePuntos, ColorMarino, {224, 184, 380, 17});
    LabelMax = Etiqueta(this, Reglas.TextoMax, fuentePuntos, ColorMarino, {224, 200, 380, 17});

    Panel1 = new TPanelBisel(this, ColorAmarillo, true);
    Panel1->setGeometry(0, 224, TReglasNavegante::AnchoCliente, 79);

    CrearControlesLetra(Panel1, 24, QRect(192, 6, 416, 66));

    Timer1 = new QTimer(this);
    Timer1->setInterval(TReglasNavegante::IntervaloInicial);
    connect(Timer1, &QTimer::timeout, this, &TFLetraNavegante::Timer1Timer);
    TimerAnimacion = new QTimer(this);
    TimerAnimacion->setTimerType(Qt::PreciseTimer);
    TimerAnimacion->setInterval(16);
    connect(TimerAnimacion, &QTimer::timeout, this, &TFLetraNavegante::Animar);
    relojTop.start();

    VigilarTeclas();
    Mostrar();
}

void TFLetraNavegante::LeerOpciones() {
    Reglas.Nivel = TNivel(NivelElegido());
    Reglas.ConTodasLasLetras = CheckLetras->isChecked();
    Reglas.LetrasPropias = EditLetras->text();
}

void TFLetraNavegante::ButtonComenzarClick() {
    LeerOpciones();
    Reglas.Comenzar();
    Mostrar();
}

void TFLetraNavegante::ButtonTerminarClick() {
    Reglas.Terminar();
    Mostrar();
}

void TFLetraNavegante::FormKeyPress(QChar tecla) {
    LeerOpciones();
    Reglas.Tecla(tecla);
    Mostrar();
}

void TFLetraNavegante::FormShow() {
    Reglas.Mostrado();
    Mostrar();
    TimerAnimacion->start();
}

void TFLetraNavegante::FormClose() {
    Reglas.Cerrar();
    Mostrar();
    TimerAnimacion->stop();
}

void TFLetraNavegante::Timer1Timer() {
    LeerOpciones();
    Reglas.Tick();
    Mostrar();
}

double TFLetraNavegante::TopMostrado() const {
    return Deslizamiento(desdeTop, hastaTop, relojTop.elapsed(), duracion, true);
}

void TFLetraNavegante::Mostrar() {
    const TReglasNavegante &r = Reglas;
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
    MostrarOpciones(r.OpcionesVisibles);
    if (Timer1->interval() != r.Intervalo) Timer1->setInterval(r.Intervalo);
    if (r.Corriendo && !Timer1->isActive())
        Timer1->start();
    else if (!r.Corriendo)
        Timer1->stop();
    Animar();
}

void TFLetraNavegante::Animar() {
    const QRect lugar(TReglasNavegante::BordeDerecho - anchoFila, qRound(TopMostrado()), anchoFila,
                      StaticText1->height());
    if (StaticText1->geometry() != lugar) StaticText1->setGeometry(lugar);
}

} // namespace velotip
