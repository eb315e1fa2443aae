#include "games/letra_escurridiza.h"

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

// The jumping letter.
QFont FuenteLetra() {
    return Fuente(QStringLiteral("Comic Sans MS"), 96, true);
}

} // namespace

// ---------------------------------------------------------------------------
// Rules

TReglasEscurridiza::TReglasEscurridiza(QRandomGenerator &g) : generador(g) {
    Sonar = [](const QString &recurso) { SonarRecurso(recurso); };
    Mensaje = MostrarErrorLetras;
    TamLetra = [](const QString &t) {
        const QFontMetrics m(FuenteLetra());
        return QSize(m.horizontalAdvance(t), m.height());
    };
}

int TReglasEscurridiza::IntervaloBase(int total) {
    struct Tramo {
        int hasta;
        int base;
    };
    static constexpr Tramo tramos[] = {{4, 2000},  {10, 1900}, {15, 1800}, {20, 1700},
                                       {30, 1600}, {35, 1500}, {40, 1400}, {45, 1300},
                                       {50, 1200}, {55, 1100}, {100, 1000}};
    if (total < -10 || total > 100) return -1;
    for (const Tramo &t : tramos)
        if (total <= t.hasta) return t.base;
    return -1;
}

void TReglasEscurridiza::Mostrado() {
    Letra.clear();
}

void TReglasEscurridiza::Comenzar() {
    PuntosPositivos = 0;
    PuntosNegativos = 0;
    PuntuacionMaxima = 0;
    PrimerTick = true;
    Corriendo = true;
}

void TReglasEscurridiza::Terminar() {
    Corriendo = false;
    OpcionesVisibles = true;
}

void TReglasEscurridiza::Cerrar() {
    if (Corriendo) Terminar();
}

void TReglasEscurridiza::Tick() {
    if (!PrimerTick) {
        if (ColorLetra == ColorRojo) {
            ++PuntosPositivos;
        } else {
            ++PuntosNegativos;
            Sonar(QStringLiteral("FALLO"));
        }
    }
    PrimerTick = false;
    if (Total() > PuntuacionMaxima) PuntuacionMaxima = Total();
    TextoPositivos = QStringLiteral("Puntos positivos:\t") + QString::number(PuntosPositivos);
    TextoNegativos = QStringLiteral("Puntos negativos:\t") + QString::number(PuntosNegativos);
    TextoTotal = QStringLiteral("Total:\t") + QString::number(Total());
    TextoMax = QStringLiteral("Puntuación máxima alcanzada: ") + QString::number(PuntuacionMaxima);

    if (const int base = IntervaloBase(Total()); base >= 0) Intervalo = base + AjusteNivel(Nivel);

    const TConjuntoLetras conjunto = ConjuntoDeLetras(ConTodasLasLetras, LetrasPropias);
    if (!conjunto.Valido()) {
        Corriendo = false;
        Mensaje(conjunto.Error);
        return;
    }
    Letra = LetraAlAzar(conjunto.Letras, generador);
    ColorLetra = ColorMarino;

    const QSize tam = TamLetra(Letra);
    const int x = AlAzar(generador, AnchoCliente - tam.width());
    const int y = AlAzar(generador, AltoCliente - tam.height() - AltoPanel1);
    PosLetra = QPoint(x, y);

    OpcionesVisibles = false;
}

void TReglasEscurridiza::Tecla(QChar tecla) {
    if (Letra.size() == 1 && MismaLetra(tecla, Letra.at(0))) {
        ColorLetra = ColorRojo;
        Sonar(QStringLiteral("ACIERTO"));
    } else {
        Sonar(QStringLiteral("FALLO"));
    }
}

// ---------------------------------------------------------------------------
// Window

TFLetraEscurridiza::TFLetraEscurridiza(QWidget *padre) : TVentanaLetra(padre) {
    setObjectName(QStringLiteral("FLetraEscurridiza"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("El juego de la letra escurridiza"));
    setFixedSize(TReglasEscurridiza::AnchoCliente, TReglasEscurridiza::AltoCliente);
    setFont(Fuente(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorAmarillo);
    setPalette(pal);

    const int altoJuego = TReglasEscurridiza::AltoCliente - TReglasEscurridiza::AltoPanel1;
    PaintBox1->setGeometry(0, 0, TReglasEscurridiza::AnchoCliente, altoJuego);

    LabelMensaje = Etiqueta(this, TReglasEscurridiza::TextoMensaje,
                            Fuente(QStringLiteral("Comic Sans MS"), 16), ColorMarino,
                            {0, 0, TReglasEscurridiza::AnchoCliente, 49}, Qt::AlignCenter);

    const QFont fuentePuntos = Fuente(QStringLiteral("Comic Sans MS"), 13);
    LabelPositivos =
        Etiqueta(this, Reglas.TextoPositivos, fuentePuntos, ColorMarino, {8, 160, 220, 17});
    LabelNegativos =
        Etiqueta(this, Reglas.TextoNegativos, fuentePuntos, ColorMarino, {8, 176, 220, 17});
    LabelTotal = Etiqueta(this, Reglas.TextoTotal, fuentePuntos, ColorMarino, {232, 160, 380, 17});
    LabelMax = Etiqueta(this, Reglas.TextoMax, fuentePuntos, ColorMarino, {232, 176, 380, 17});

    LabelLetra = Etiqueta(this, QString(), FuenteLetra(), ColorAzul, {0, 0, 0, 0}, Qt::AlignCenter);
    LabelLetra->setAccessibleDescription(QStringLiteral("Letra"));

    Panel1 = new TPanelBisel(this, ColorAmarillo, true);
    Panel1->setGeometry(0, altoJuego, TReglasEscurridiza::AnchoCliente,
                        TReglasEscurridiza::AltoPanel1);

    CrearControlesLetra(Panel1, 26, QRect(192, 8, 418, 68));

    Timer1 = new QTimer(this);
    Timer1->setInterval(TReglasEscurridiza::IntervaloInicial);
    connect(Timer1, &QTimer::timeout, this, &TFLetraEscurridiza::Timer1Timer);

    VigilarTeclas();
    Mostrar();
}

void TFLetraEscurridiza::LeerOpciones() {
    Reglas.Nivel = TNivel(NivelElegido());
    Reglas.ConTodasLasLetras = CheckLetras->isChecked();
    Reglas.LetrasPropias = EditLetras->text();
}

void TFLetraEscurridiza::ButtonComenzarClick() {
    LeerOpciones();
    Reglas.Comenzar();
    Mostrar();
}

void TFLetraEscurridiza::ButtonTerminarClick() {
    Reglas.Terminar();
    Mostrar();
}

void TFLetraEscurridiza::FormKeyPress(QChar tecla) {
    Reglas.Tecla(tecla);
    Mostrar();
}

void TFLetraEscurridiza::FormShow() {
    Reglas.Mostrado();
    Mostrar();
}

void TFLetraEscurridiza::FormClose() {
    Reglas.Cerrar();
    Mostrar();
}

void TFLetraEscurridiza::Timer1Timer() {
    LeerOpciones();
    Reglas.Tick();
    Mostrar();
}

void TFLetraEscurridiza::Mostrar() {
    const TReglasEscurridiza &r = Reglas;
    LabelLetra->setText(r.Letra);
    PonerColor(LabelLetra, r.ColorLetra);
    LabelLetra->setGeometry(QRect(r.PosLetra, r.TamLetra(r.Letra)));
    LabelPositivos->setText(r.TextoPositivos);
    LabelNegativos->setText(r.TextoNegativos);
    LabelTotal->setText(r.TextoTotal);
    LabelMax->setText(r.TextoMax);
    MostrarOpciones(r.OpcionesVisibles);
    if (Timer1->interval() != r.Intervalo) Timer1->setInterval(r.Intervalo);
    if (r.Corriendo && !Timer1->isActive())
        Timer1->start();
    else if (!r.Corriendo)
        Timer1->stop();
}

} // namespace velotip
