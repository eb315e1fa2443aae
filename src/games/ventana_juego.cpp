/*
 * Shared window plumbing for the games: tiled and bevelled backgrounds, label helpers, an easing
 * function, key routing and the common controls of the letter games. TVentanaJuego filters keys on
 * the focusable children. Enter and Escape click the default and cancel buttons, and typed or
 * input-method characters reach FormKeyPress; show and hide events call FormShow and FormClose.
 * TVentanaLetra adds the start and stop buttons, the level and letter options and the tick timer.
 * It copies the options into the rules before each start and tick, and MostrarOpcionesYReloj makes
 * the buttons and timer follow the rules' state.
 */
#include "games/ventana_juego.h"

#include "games/juegos_comun.h"
#include "ui/fuentes.h"
#include "ui/pantalla.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace velotip {

TCajaMosaico::TCajaMosaico(QWidget *padre, const QPixmap &(*d)()) : QWidget(padre), dibujo(d) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCajaMosaico::paintEvent(QPaintEvent *) {
    QPainter p(this);
    PintarMosaico(p, size(), dibujo());
}

TPanelBiselado *PanelBisel(QWidget *padre, QColor color, bool bisel) {
    auto *panel = new TPanelBiselado(
        padre, color, bisel ? QList<TBisel>{{0, false}, {1, true}} : QList<TBisel>{});
    panel->setAttribute(Qt::WA_OpaquePaintEvent);
    return panel;
}

QLabel *Etiqueta(QWidget *padre, const QString &texto, const QFont &fuente, QColor color,
                 QRect lugar, Qt::Alignment alineacion) {
    auto *l = new QLabel(texto, padre);
    // Plain text, so letters or texts that look like markup show as typed.
    l->setTextFormat(Qt::PlainText);
    l->setFont(fuente);
    l->setAlignment(alineacion);
    // No background fill, so the tiled background shows through the label.
    l->setAutoFillBackground(false);
    PonerColor(l, color);
    l->setGeometry(lugar);
    return l;
}

void PonerColor(QLabel *etiqueta, QColor color) {
    QPalette pal = etiqueta->palette();
    // setPalette is skipped when the colour already matches, since Mostrar sets colours on every
    // refresh.
    if (pal.color(QPalette::WindowText) == color) return;
    pal.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(pal);
}

double Deslizamiento(double desde, double hasta, qint64 transcurrido, int duracion, bool suavizar) {
    // A zero or negative duration, or time past it, gives the end value at once.
    if (duracion <= 0 || transcurrido >= duracion) return hasta;
    double t = std::clamp(double(transcurrido) / duracion, 0.0, 1.0);
    // Cosine easing starts and ends slowly. Example: from 10 to 50 over 600 ms, 300 ms gives t =
    // 0.5 and 30; 150 ms gives t ≈ 0.146 and about 15.9.
    if (suavizar) t = (1.0 - std::cos(t * M_PI)) / 2.0;
    return desde + (hasta - desde) * t;
}

TVentanaJuego::TVentanaJuego(QWidget *padre) : QDialog(padre) {
    // Characters composed with a dead key (á, é, ü...) come as input-method commits.
    setAttribute(Qt::WA_InputMethodEnabled);
    PaintBox1 = new TCajaMosaico(this, &Marmol);
}

bool TVentanaJuego::PrevisualizarTecla(int tecla, const QString &texto) {
    // A button counts only when shown within the window and enabled, so Enter does nothing while
    // Comenzar is hidden during a game.
    auto visible = [this](QPushButton *b) { return b && b->isVisibleTo(this) && b->isEnabled(); };
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && visible(BotonPorDefecto)) {
        BotonPorDefecto->click();
        return true;
    }
    if (tecla == Qt::Key_Escape && visible(BotonCancelar)) {
        BotonCancelar->click();
        return true;
    }
    // Tab and Backtab keep their focus movement and type nothing.
    if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) return false;
    // Keys without text, such as arrows or modifiers, send no characters.
    for (QChar c : texto)
        FormKeyPress(c);
    // false tells the filter to let the focused control handle the key as well.
    return false;
}

void TVentanaJuego::VigilarTeclas() {
    // Only controls that can take focus receive keys; controls created after this call are not
    // watched.
    for (QWidget *w : findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

bool TVentanaJuego::eventFilter(QObject *objeto, QEvent *evento) {
    if (evento->type() == QEvent::InputMethod) {
        // Returning false lets the control also receive the composed text, for example a line edit
        // being typed into.
        for (QChar c : static_cast<QInputMethodEvent *>(evento)->commitString())
            FormKeyPress(c);
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    auto *e = static_cast<QKeyEvent *>(evento);
    if (!PrevisualizarTecla(e->key(), e->text()))
        // The control has its key here, and the key goes no further: a key the control
        // does not want must not reach the window a second time.
        objeto->event(e);
    // Accepting and returning true keeps Qt from passing the key on to the parents.
    e->accept();
    return true;
}

void TVentanaJuego::keyPressEvent(QKeyEvent *evento) {
    // Keys sent to the window itself (no control has the focus). Escape is not passed on:
    // a game window closes only by its close box.
    PrevisualizarTecla(evento->key(), evento->text());
    evento->accept();
}

void TVentanaJuego::inputMethodEvent(QInputMethodEvent *evento) {
    for (QChar c : evento->commitString())
        FormKeyPress(c);
    evento->accept();
}

QVariant TVentanaJuego::inputMethodQuery(Qt::InputMethodQuery consulta) const {
    switch (consulta) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        // Prediction and automatic capitals would change the characters the player types.
        return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    default:
        return QDialog::inputMethodQuery(consulta);
    }
}

void TVentanaJuego::showEvent(QShowEvent *evento) {
    // Only non-spontaneous show and hide events, which the program itself causes, start or close
    // the game; spontaneous ones from the window system pass straight to QDialog.
    if (!evento->spontaneous()) {
        CentrarEnPantalla(this, ZonaPantalla::Disponible);
        FormShow();
    }
    QDialog::showEvent(evento);
}

void TVentanaJuego::hideEvent(QHideEvent *evento) {
    if (!evento->spontaneous()) FormClose();
    QDialog::hideEvent(evento);
}

void TVentanaLetra::PrepararVentana(const QString &nombre, const QString &titulo, QSize tam) {
    setObjectName(nombre);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(titulo);
    setFixedSize(tam);
    setFont(Fuente(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorAmarillo);
    setPalette(pal);
}

void TVentanaLetra::CrearControlesLetra(QWidget *panel, int yBotones, const QRect &opciones,
                                        TReglasLetra &reglas) {
    // Kept as the base class, so the shared handlers drive whichever game's rules were given.
    reglasLetra = &reglas;
    ButtonComenzar = new QPushButton(QStringLiteral("Comenzar (ENTER)"), panel);
    ButtonComenzar->setGeometry(10, yBotones, 170, 30);
    ButtonComenzar->setDefault(true);
    ButtonTerminar = new QPushButton(QStringLiteral("Terminar partida"), panel);
    // Both buttons share one place; MostrarOpcionesYReloj shows only one of them at a time.
    ButtonTerminar->setGeometry(ButtonComenzar->geometry());
    ButtonTerminar->hide();
    for (QPushButton *b : {ButtonComenzar, ButtonTerminar})
        b->setFocusPolicy(Qt::NoFocus);
    BotonPorDefecto = ButtonComenzar;
    BotonCancelar = ButtonTerminar;

    PanelNLetras = new QWidget(panel);
    PanelNLetras->setGeometry(opciones);
    RadioGroupModalidad = new QGroupBox(QStringLiteral("Niveles del juego "), PanelNLetras);
    RadioGroupModalidad->setGeometry(0, 0, 210, 44);
    auto *rejilla = new QGridLayout(RadioGroupModalidad);
    rejilla->setContentsMargins(6, 2, 4, 2);
    const QStringList niveles{QStringLiteral("Novato"), QStringLiteral("Normal"),
                              QStringLiteral("Experto")};
    for (int i = 0; i < 3; ++i) {
        RadiosModalidad[i] = new QRadioButton(niveles[i], RadioGroupModalidad);
        rejilla->addWidget(RadiosModalidad[i], 0, i);
    }
    // The starting choices match the rules' defaults: Novato and all letters.
    RadiosModalidad[0]->setChecked(true);
    CheckLetras = new QCheckBox(QStringLiteral("Con todas las letras"), PanelNLetras);
    CheckLetras->setGeometry(222, 4, 190, 19);
    CheckLetras->setChecked(true);
    LabelLetras = new QLabel(QStringLiteral("Letras:"), PanelNLetras);
    LabelLetras->setGeometry(222, 30, 40, 17);
    EditLetras = new QLineEdit(PanelNLetras);
    EditLetras->setGeometry(264, 28, 148, 21);
    LabelLetras->hide();
    EditLetras->hide();

    connect(ButtonComenzar, &QPushButton::clicked, this, [this] { ButtonComenzarClick(); });
    connect(ButtonTerminar, &QPushButton::clicked, this, [this] { ButtonTerminarClick(); });
    connect(CheckLetras, &QCheckBox::toggled, this, &TVentanaLetra::CheckLetrasClick);

    Timer1 = new QTimer(this);
    Timer1->setInterval(reglas.Intervalo);
    connect(Timer1, &QTimer::timeout, this, &TVentanaLetra::Timer1Timer);
}

void TVentanaLetra::LeerOpciones() {
    // The checked radio's index is cast to TNivel; with none checked it stays 0.
    int nivel = 0;
    for (int i = 0; i < 3; ++i)
        if (RadiosModalidad[i]->isChecked()) {
            nivel = i;
            break;
        }
    reglasLetra->Nivel = TNivel(nivel);
    reglasLetra->ConTodasLasLetras = CheckLetras->isChecked();
    reglasLetra->LetrasPropias = EditLetras->text();
}

void TVentanaLetra::ButtonComenzarClick() {
    // Options are read first, so Comenzar and the first tick use the controls' current values.
    LeerOpciones();
    reglasLetra->Comenzar();
    Mostrar();
}

void TVentanaLetra::ButtonTerminarClick() {
    reglasLetra->Terminar();
    Mostrar();
}

void TVentanaLetra::FormShow() {
    reglasLetra->Mostrado();
    Mostrar();
}

void TVentanaLetra::FormClose() {
    reglasLetra->Cerrar();
    Mostrar();
}

void TVentanaLetra::Timer1Timer() {
    // Options are read again at every tick, so the rules always work with what the controls show.
    LeerOpciones();
    reglasLetra->Tick();
    Mostrar();
}

void TVentanaLetra::CheckLetrasClick() {
    const bool propias = !CheckLetras->isChecked();
    LabelLetras->setVisible(propias);
    EditLetras->setVisible(propias);
    // Focus moves to the field so the player can type the letters right away.
    if (propias) EditLetras->setFocus();
}

void TVentanaLetra::MostrarOpcionesYReloj() {
    const TReglasLetra &r = *reglasLetra;
    PanelNLetras->setVisible(r.OpcionesVisibles);
    ButtonComenzar->setVisible(r.OpcionesVisibles);
    ButtonTerminar->setVisible(!r.OpcionesVisibles);
    // Setting the interval restarts a running timer, so it is set only when the rules changed it.
    if (Timer1->interval() != r.Intervalo) Timer1->setInterval(r.Intervalo);
    // Start is skipped on an active timer, since starting it again would restart its count; the
    // timer stops as soon as Corriendo is false.
    if (r.Corriendo && !Timer1->isActive())
        Timer1->start();
    else if (!r.Corriendo)
        Timer1->stop();
}

} // namespace velotip
