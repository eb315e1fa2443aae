/*
 * Window of the letter-rain game. It builds a fixed layout of play area, water and option panel,
 * and hands every event to the TReglasAgua rules object. Each handler reads the options from the
 * controls into Reglas, runs one rules step, then calls Mostrar. Mostrar copies the rules' state
 * to the widgets and starts or stops the column and wave timers. Movement is smoothed: Mostrar
 * records a start value, a target and a clock for each column and for the water. Animar runs on a
 * 16 ms timer from FormShow to FormClose and places the widgets at the in-between positions.
 */
#include "games/juego_agua.h"

#include "ui/fuentes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace velotip {

namespace {

// The water is inset by this much on the left, right and bottom of the play area, so it is
// AnchoJuego - 4 wide.
constexpr int kBisel = 2; // raised outer plus lowered inner bevel of the play area
// Milliseconds the water takes to glide to a new height.
constexpr int kDuracionAgua = 400;

QFont FuenteControles() {
    return Fuente(QStringLiteral("MS Sans Serif"), 11);
}

} // namespace

TFJuegoAgua::TFJuegoAgua(const QString &textoPalabras, QWidget *padre) : TVentanaJuego(padre) {
    Reglas.TextoPalabras = textoPalabras;
    setObjectName(QStringLiteral("FJuegoAgua"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Lluvia de letras"));
    setFixedSize(597, 418);
    setFont(FuenteControles());

    PaintBox1->setGeometry(rect());

    Label8 = Etiqueta(
        this, QStringLiteral("Debe teclear cada grupo ó palabra  antes de que llegue abajo"),
        Fuente(QStringLiteral("Comic Sans MS"), 19), ColorMarino, {0, 0, 597, 25}, Qt::AlignCenter);

    PanelJuego = PanelBisel(this, ColorAgua, true);
    PanelJuego->setGeometry(8, 28, TReglasAgua::AnchoJuego, TReglasAgua::AltoJuego);
    const QFont fuenteGrupo = Fuente(QStringLiteral("Comic Sans MS"), 32, true);
    // Each group label starts one group height above the panel, out of sight, at its column's left
    // edge.
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c)
        Labels[c] = Etiqueta(PanelJuego, QString(), fuenteGrupo, ColorAzul,
                             {TReglasAgua::Izquierdas[c], -TReglasAgua::AltoGrupo,
                              TReglasAgua::AnchoGrupo, TReglasAgua::AltoGrupo},
                             Qt::AlignCenter);
    for (QLabel *grupo : Labels)
        grupo->setAccessibleDescription(QStringLiteral("Grupo"));

    // The water lies over the groups, so a group sinks into it.
    PanelAgua = PanelBisel(PanelJuego, Qt::white, false);
    // Panel3 is the top 17 px band of the water and carries the wave strip; Panel2 fills the rest
    // and carries the game-over picture. Animar keeps these sizes.
    Panel3 = PanelBisel(PanelAgua, ColorAzul, false);
    imgcenefa = new QLabel(Panel3);
    imgcenefa->setPixmap(DibujoSvg(QStringLiteral(":/pictures/olas.svg"), {600, 14}));
    imgcenefa->setGeometry(TReglasAgua::IzqCenefaInicial, 0, 600, TReglasAgua::AltoCenefa);
    Panel2 = PanelBisel(PanelAgua, ColorAzul, false);
    ImgJuegoTerminado = new QLabel(Panel2);
    ImgJuegoTerminado->setPixmap(
        DibujoSvg(QStringLiteral(":/pictures/juego_terminado.svg"), {150, 60}));
    ImgJuegoTerminado->setGeometry(212, 101, 150, 60);
    ImgJuegoTerminado->setAccessibleName(QStringLiteral("Juego terminado"));
    ImgJuegoTerminado->hide();

    Panel1 = PanelBisel(this, ColorGrisPlata, true);
    Panel1->setGeometry(8, 320, 577, 94);
    const QFont fuenteCuenta = Fuente(QStringLiteral("Comic Sans MS"), 13, true);
    Label6 = Etiqueta(Panel1, QStringLiteral("Nº de grupos escritos:"), fuenteCuenta, ColorMarino,
                      {10, 6, 160, 20});
    LabelPuntos =
        Etiqueta(Panel1, QStringLiteral("0"), fuenteCuenta, ColorMarino, {172, 6, 40, 20});
    Label7 = Etiqueta(Panel1, QStringLiteral("Nº de grupos perdidos:"), fuenteCuenta, ColorRojo,
                      {10, 28, 160, 20});
    LabelErrores =
        Etiqueta(Panel1, QStringLiteral("0"), fuenteCuenta, ColorRojo, {172, 28, 40, 20});
    // The counts are bare numbers: a screen reader says what each one counts.
    LabelPuntos->setAccessibleDescription(QStringLiteral("Nº de grupos escritos"));
    LabelErrores->setAccessibleDescription(QStringLiteral("Nº de grupos perdidos"));

    BtnComenzar = new QPushButton(QStringLiteral("Comenzar (ENTER)"), Panel1);
    BtnComenzar->setGeometry(10, 56, 190, 30);
    BtnComenzar->setDefault(true);
    BtnTerminar = new QPushButton(QStringLiteral("Terminar partida"), Panel1);
    // Both buttons share one place; Mostrar shows only one of them, depending on whether a game is
    // running.
    BtnTerminar->setGeometry(BtnComenzar->geometry());
    BtnTerminar->hide();
    for (QPushButton *b : {BtnComenzar, BtnTerminar})
        b->setFocusPolicy(Qt::NoFocus);
    BotonPorDefecto = BtnComenzar;
    BotonCancelar = BtnTerminar;

    PanelConLetras = new QWidget(Panel1);
    PanelConLetras->setGeometry(212, 3, 362, 88);

    RadioGroupNLetras =
        new QGroupBox(QStringLiteral("Nº de letras en cada grupo "), PanelConLetras);
    RadioGroupNLetras->setGeometry(0, 0, 150, 42);
    auto *rejillaN = new QGridLayout(RadioGroupNLetras);
    rejillaN->setContentsMargins(6, 2, 2, 2);
    rejillaN->setHorizontalSpacing(2);
    for (int i = 0; i < 4; ++i) {
        // Radio i stands for groups of 3 + i letters, so LeerOpciones gets NLetras 3 to 6; the
        // 4-letter radio starts checked.
        RadiosNLetras[i] = new QRadioButton(QString::number(3 + i), RadioGroupNLetras);
        rejillaN->addWidget(RadiosNLetras[i], 0, i);
    }
    RadiosNLetras[1]->setChecked(true);

    RadioGroupModalidad = new QGroupBox(QStringLiteral("Niveles del juego "), PanelConLetras);
    RadioGroupModalidad->setGeometry(154, 0, 206, 42);
    auto *rejillaM = new QGridLayout(RadioGroupModalidad);
    rejillaM->setContentsMargins(4, 2, 2, 2);
    rejillaM->setHorizontalSpacing(2);
    const QStringList niveles{QStringLiteral("Novato"), QStringLiteral("Normal"),
                              QStringLiteral("Experto")};
    for (int i = 0; i < 3; ++i) {
        // Radio i maps to TNivel(i), which matches the enum order Novato, Normal, Experto.
        RadiosModalidad[i] = new QRadioButton(niveles[i], RadioGroupModalidad);
        rejillaM->addWidget(RadiosModalidad[i], 0, i);
    }
    RadiosModalidad[1]->setChecked(true);

    CheckLetras = new QCheckBox(QStringLiteral("Con todas las letras al azar"), PanelConLetras);
    CheckLetras->setGeometry(2, 46, 170, 19);
    CheckLetras->setChecked(true);
    CBConPalabras = new QCheckBox(QStringLiteral("Usar palabras reales"), PanelConLetras);
    CBConPalabras->setGeometry(2, 67, 170, 19);
    LabelLetras = new QLabel(QStringLiteral("Letras:"), PanelConLetras);
    LabelLetras->setGeometry(176, 48, 40, 17);
    EditLetras = new QLineEdit(PanelConLetras);
    EditLetras->setFrame(false);
    EditLetras->setGeometry(216, 47, 144, 19);
    // The own-letter field stays hidden while "all letters" is checked; CheckLetrasClick shows it
    // when that box is cleared.
    LabelLetras->hide();
    EditLetras->hide();

    connect(BtnComenzar, &QPushButton::clicked, this, &TFJuegoAgua::BtnComenzarClick);
    connect(BtnTerminar, &QPushButton::clicked, this, &TFJuegoAgua::ButtonTerminarClick);
    connect(CheckLetras, &QCheckBox::toggled, this, &TFJuegoAgua::CheckLetrasClick);
    connect(CBConPalabras, &QCheckBox::toggled, this, &TFJuegoAgua::CBConPalabrasClick);

    for (int c = 0; c < TReglasAgua::NumColumnas; ++c) {
        Timers[c] = new QTimer(this);
        Timers[c]->setInterval(TReglasAgua::Intervalos[c]);
        // Each column has its own timer and interval, so the columns fall at different paces; the
        // lambda captures the column index.
        connect(Timers[c], &QTimer::timeout, this, [this, c] { TimerColumna(c); });
    }
    TimerAgua = new QTimer(this);
    TimerAgua->setInterval(50);
    connect(TimerAgua, &QTimer::timeout, this, &TFJuegoAgua::TimerAguaTimer);
    TimerAnimacion = new QTimer(this);
    TimerAnimacion->setTimerType(Qt::PreciseTimer);
    TimerAnimacion->setInterval(16);
    connect(TimerAnimacion, &QTimer::timeout, this, &TFJuegoAgua::Animar);

    // Starting the clocks now gives YMostrada a valid elapsed time before the first change; with
    // the start value equal to the target, each group rests at its initial Top.
    for (QElapsedTimer &r : relojY)
        r.start();
    relojAgua.start();
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c)
        desdeY[c] = hastaY[c] = Reglas.Top[c];

    VigilarTeclas();
    Mostrar();
}

// Called before each rules step, so a change made to the controls between steps takes effect. The
// own letters are read even while their field is hidden.
void TFJuegoAgua::LeerOpciones() {
    for (int i = 0; i < 4; ++i)
        if (RadiosNLetras[i]->isChecked()) Reglas.NLetras = 3 + i;
    for (int i = 0; i < 3; ++i)
        if (RadiosModalidad[i]->isChecked()) Reglas.Nivel = TNivel(i);
    Reglas.ConTodasLasLetras = CheckLetras->isChecked();
    Reglas.LetrasPropias = EditLetras->text();
    Reglas.ConPalabras = CBConPalabras->isChecked();
}

void TFJuegoAgua::BtnComenzarClick() {
    LeerOpciones();
    Reglas.Comenzar();
    Mostrar();
}

void TFJuegoAgua::ButtonTerminarClick() {
    Reglas.Terminar();
    Mostrar();
}

void TFJuegoAgua::FormKeyPress(QChar tecla) {
    LeerOpciones();
    Reglas.Tecla(tecla);
    Mostrar();
}

void TFJuegoAgua::FormShow() {
    LeerOpciones();
    Reglas.Reiniciar();
    Mostrar();
    TimerAnimacion->start();
}

void TFJuegoAgua::FormClose() {
    Reglas.Cerrar();
    Mostrar();
    TimerAnimacion->stop();
}

void TFJuegoAgua::TimerColumna(int c) {
    LeerOpciones();
    Reglas.Tick(c);
    Mostrar();
}

// Only the wave strip's offset changes on this tick, so the full Mostrar is not needed.
void TFJuegoAgua::TimerAguaTimer() {
    Reglas.TickOla();
    imgcenefa->move(Reglas.IzqCenefa, 0);
}

void TFJuegoAgua::CheckLetrasClick() {
    const bool propias = !CheckLetras->isChecked();
    LabelLetras->setVisible(propias);
    EditLetras->setVisible(propias);
    if (propias) EditLetras->setFocus();
}

// Real words hide the letter choice entirely; when they are turned off, the own-letter field comes
// back only if "all letters" is unchecked.
void TFJuegoAgua::CBConPalabrasClick() {
    const bool palabras = CBConPalabras->isChecked();
    CheckLetras->setVisible(!palabras);
    if (!CheckLetras->isChecked()) {
        LabelLetras->setVisible(!palabras);
        EditLetras->setVisible(!palabras);
    }
}

double TFJuegoAgua::YMostrada(int c) const {
    // The glide lasts the column's own tick interval.
    return Deslizamiento(desdeY[c], hastaY[c], relojY[c].elapsed(), TReglasAgua::Intervalos[c]);
}

double TFJuegoAgua::AguaMostrada() const {
    return Deslizamiento(desdeAgua, hastaAgua, relojAgua.elapsed(), kDuracionAgua, true);
}

void TFJuegoAgua::Mostrar() {
    const TReglasAgua &r = Reglas;
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c) {
        if (r.Top[c] != hastaY[c]) {
            // Downwards the group glides; back to the top it jumps.
            desdeY[c] = r.Top[c] > hastaY[c] ? YMostrada(c) : r.Top[c];
            hastaY[c] = r.Top[c];
            relojY[c].restart();
        }
        Labels[c]->setText(r.Grupo[c]);
        PonerColor(Labels[c], r.Color[c]);
    }
    if (r.AltoAgua != hastaAgua) {
        // Rising water likewise continues from its drawn height, while lower water is placed at
        // once.
        desdeAgua = r.AltoAgua > hastaAgua ? AguaMostrada() : r.AltoAgua;
        hastaAgua = r.AltoAgua;
        relojAgua.restart();
    }
    LabelPuntos->setText(QString::number(r.Escritos));
    LabelErrores->setText(QString::number(r.Perdidos));
    ImgJuegoTerminado->setVisible(r.JuegoTerminadoVisible);
    PanelConLetras->setVisible(!r.Corriendo);
    BtnComenzar->setVisible(!r.Corriendo);
    BtnTerminar->setVisible(r.Corriendo);
    // A timer is started only when it is idle, because QTimer::start restarts an active timer and
    // each Mostrar would otherwise delay every column's next tick.
    for (QTimer *t : Timers) {
        if (r.Corriendo && !t->isActive())
            t->start();
        else if (!r.Corriendo)
            t->stop();
    }
    if (r.OlaActiva && !TimerAgua->isActive())
        TimerAgua->start();
    else if (!r.OlaActiva)
        TimerAgua->stop();
    imgcenefa->move(r.IzqCenefa, 0);
    // Placing the widgets at once shows the new state even when the animation timer is stopped, as
    // it is after FormClose.
    Animar();
}

void TFJuegoAgua::Animar() {
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c) {
        const int y = qRound(YMostrada(c));
        if (Labels[c]->y() != y) Labels[c]->move(Labels[c]->x(), y);
    }
    const int alto = qRound(AguaMostrada());
    const int ancho = TReglasAgua::AnchoJuego - 2 * kBisel;
    const QRect agua(kBisel, TReglasAgua::AltoJuego - kBisel - alto, ancho, alto);
    // The geometry is set only when it changes, so the 16 ms frames cause no relayout. Below 17 px
    // of water, Panel2's height is clamped to 0.
    if (PanelAgua->geometry() != agua) {
        PanelAgua->setGeometry(agua);
        Panel3->setGeometry(0, 0, ancho, 17);
        Panel2->setGeometry(0, 17, ancho, qMax(0, alto - 17));
    }
}

} // namespace velotip
