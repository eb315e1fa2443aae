#include "games/juego_agua.h"

#include "course/curso.h"
#include "practice/sonido.h"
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

// ---------------------------------------------------------------------------
// Words

QString RecortarControl(const QString &texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto.at(inicio).unicode() <= 32)
        ++inicio;
    while (fin > inicio && texto.at(fin - 1).unicode() <= 32)
        --fin;
    return texto.mid(inicio, fin - inicio);
}

QStringList SepararPalabras(const QString &texto) {
    const QString recortado = RecortarControl(texto);
    QStringList palabras;
    qsizetype inicio = 0;
    auto agregar = [&](qsizetype fin) {
        const QString pieza = RecortarControl(recortado.mid(inicio, fin - inicio));
        if (!pieza.isEmpty()) palabras.append(pieza);
        inicio = fin;
    };
    for (qsizetype i = 1; i < recortado.size(); ++i) {
        const QChar c = recortado.at(i);
        if (c == u' ' || c == u'\r') agregar(i);
    }
    agregar(recortado.size());
    return palabras;
}

QString PalabraAlAzar(const QString &texto, QRandomGenerator &generador) {
    const QStringList palabras = SepararPalabras(texto);
    if (palabras.isEmpty()) return QString();
    return palabras.at(AlAzar(generador, int(palabras.size())));
}

// ---------------------------------------------------------------------------
// Rules

TReglasAgua::TReglasAgua(QRandomGenerator &g) : generador(g) {
    TextoPalabras = TextosCurso().value(160);
    Sonar = [](const QString &recurso) { SonarRecurso(recurso); };
    Mensaje = MostrarErrorLetras;
    SemillaReloj = SemillaDelReloj;
    Color.fill(ColorAzul);
    Top.fill(-AltoGrupo);
}

int TReglasAgua::CalcularAceleracion(int escritos, int perdidos) {
    const int d = escritos - perdidos;
    const int a = ((d / 10) + 1) / 3; // C++ division truncates toward zero
    return a < 1 ? 1 : a;
}

QColor TReglasAgua::ColorDesvanecido(const QString &grupo, const QString &tecleado) {
    static const std::array<QColor, 5> palidos{QColor(85, 85, 255), QColor(136, 136, 255),
                                               QColor(170, 170, 255), QColor(204, 204, 255),
                                               QColor(238, 238, 255)};
    if (grupo.isEmpty()) return ColorAzul;
    for (int k = 1; k <= 5; ++k)
        if (grupo.left(k) == tecleado.right(k)) return palidos[k - 1];
    return ColorAzul;
}

QString TReglasAgua::GrupoNuevo(int n) {
    if (ConPalabras) {
        // Draw words until one has the length asked for; a text without any such word
        // would never give one.
        const QStringList palabras = SepararPalabras(TextoPalabras);
        if (std::none_of(palabras.begin(), palabras.end(),
                         [n](const QString &p) { return p.size() == n; }))
            return QString();
        QString palabra;
        do
            palabra = PalabraAlAzar(TextoPalabras, generador);
        while (palabra.size() != n);
        return palabra;
    }
    QString grupo;
    if (LetrasJuego.isEmpty()) // no game has settled its letters yet
        return grupo;
    for (int i = 0; i < n; ++i)
        grupo.append(LetraAlAzar(LetrasJuego, generador));
    return grupo;
}

void TReglasAgua::SortearVelocidad(int c) {
    switch (Nivel) {
    case TNivel::Novato:
        Velocidad[c] = 1;
        break;
    case TNivel::Normal:
        Velocidad[c] = 1 + AlAzar(generador, 5);
        break;
    case TNivel::Experto:
        Velocidad[c] = 1 + AlAzar(generador, 10);
        break;
    }
}

void TReglasAgua::Reiniciar() {
    Terminar();
    generador.seed(SemillaReloj());
    Top.fill(-AltoGrupo);
    AltoAgua = AltoAguaInicial;
    Aceleracion = 1;
    for (int c = 0; c < NumColumnas; ++c)
        SortearVelocidad(c);
    JuegoTerminadoVisible = false;
    Escritos = 0;
    Perdidos = 0;
    OlaActiva = true;
}

bool TReglasAgua::Comenzar() {
    if (!ConPalabras) {
        const TConjuntoLetras conjunto = ConjuntoDeLetras(ConTodasLasLetras, LetrasPropias);
        if (!conjunto.Valido()) {
            Mensaje(conjunto.Error);
            return false;
        }
        LetrasJuego = conjunto.Letras;
    }
    Reiniciar();
    Corriendo = true;
    for (int c = 0; c < NumColumnas; ++c) {
        Grupo[c] = GrupoNuevo(NLetras);
        Color[c] = ColorAzul;
    }
    return true;
}

void TReglasAgua::Terminar() {
    Corriendo = false;
}

void TReglasAgua::Cerrar() {
    Terminar();
    OlaActiva = false;
}

void TReglasAgua::Tick(int c) {
    if (!Corriendo) return;
    Aceleracion = CalcularAceleracion(Escritos, Perdidos);
    Top[c] += Velocidad[c] + Aceleracion;
    if (Top[c] + AltoGrupo / 2 >= AltoJuego - AltoAgua) Perdido(c);
}

void TReglasAgua::Tecla(QChar tecla) {
    Sonar(QStringLiteral("ACIERTO"));
    Tecleado.append(tecla);
    for (int c = 0; c < NumColumnas; ++c) {
        Color[c] = ColorDesvanecido(Grupo[c], Tecleado);
        if (!Grupo[c].isEmpty() && Tecleado.contains(Grupo[c])) Escrito(c);
    }
}

void TReglasAgua::TickOla() {
    if (!OlaActiva) return;
    if (IzqCenefa >= 0) PasoOla = -2;
    if (IzqCenefa <= -25) PasoOla = 2;
    IzqCenefa += PasoOla;
}

void TReglasAgua::Escrito(int c) {
    Color[c] = ColorAzul;
    Top[c] = -AltoGrupo;
    Grupo[c] = GrupoNuevo(NLetras);
    ++Escritos;
    Tecleado.clear();
    SortearVelocidad(c);
}

void TReglasAgua::Perdido(int c) {
    Color[c] = ColorAzul;
    Top[c] = -AltoGrupo;
    Grupo[c] = GrupoNuevo(NLetras);
    ++Perdidos;
    AltoAgua += SubidaAgua;
    if (AltoAgua >= AltoJuego) FinDelJuego();
    SortearVelocidad(c);
    Sonar(QStringLiteral("FALLO"));
}

void TReglasAgua::FinDelJuego() {
    Corriendo = false;
    JuegoTerminadoVisible = true;
    AltoAgua = AltoJuego + AltoCenefa;
    Terminar();
}

// ---------------------------------------------------------------------------
// Window

namespace {

constexpr int kBisel = 2; // raised outer plus lowered inner bevel of the play area
constexpr int kDuracionAgua = 400;

QFont FuenteControles() {
    return Fuente(QStringLiteral("MS Sans Serif"), 11);
}

} // namespace

TFJuegoAgua::TFJuegoAgua(QWidget *padre) : TVentanaJuego(padre) {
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

    PanelJuego = new TPanelBisel(this, ColorAgua, true);
    PanelJuego->setGeometry(8, 28, TReglasAgua::AnchoJuego, TReglasAgua::AltoJuego);
    const QFont fuenteGrupo = Fuente(QStringLiteral("Comic Sans MS"), 32, true);
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c)
        Labels[c] = Etiqueta(PanelJuego, QString(), fuenteGrupo, ColorAzul,
                             {TReglasAgua::Izquierdas[c], -TReglasAgua::AltoGrupo,
                              TReglasAgua::AnchoGrupo, TReglasAgua::AltoGrupo},
                             Qt::AlignCenter);
    for (QLabel *grupo : Labels)
        grupo->setAccessibleDescription(QStringLiteral("Grupo"));

    // The water lies over the groups, so a group sinks into it.
    PanelAgua = new TPanelBisel(PanelJuego, Qt::white, false);
    Panel3 = new TPanelBisel(PanelAgua, ColorAzul, false);
    imgcenefa = new QLabel(Panel3);
    imgcenefa->setPixmap(DibujoSvg(QStringLiteral(":/pictures/olas.svg"), {600, 14}));
    imgcenefa->setGeometry(TReglasAgua::IzqCenefaInicial, 0, 600, TReglasAgua::AltoCenefa);
    Panel2 = new TPanelBisel(PanelAgua, ColorAzul, false);
    ImgJuegoTerminado = new QLabel(Panel2);
    ImgJuegoTerminado->setPixmap(
        DibujoSvg(QStringLiteral(":/pictures/juego_terminado.svg"), {150, 60}));
    ImgJuegoTerminado->setGeometry(212, 101, 150, 60);
    ImgJuegoTerminado->setAccessibleName(QStringLiteral("Juego terminado"));
    ImgJuegoTerminado->hide();

    Panel1 = new TPanelBisel(this, ColorPlata, true);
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
    LabelLetras->hide();
    EditLetras->hide();

    connect(BtnComenzar, &QPushButton::clicked, this, &TFJuegoAgua::BtnComenzarClick);
    connect(BtnTerminar, &QPushButton::clicked, this, &TFJuegoAgua::ButtonTerminarClick);
    connect(CheckLetras, &QCheckBox::toggled, this, &TFJuegoAgua::CheckLetrasClick);
    connect(CBConPalabras, &QCheckBox::toggled, this, &TFJuegoAgua::CBConPalabrasClick);

    for (int c = 0; c < TReglasAgua::NumColumnas; ++c) {
        Timers[c] = new QTimer(this);
        Timers[c]->setInterval(TReglasAgua::Intervalos[c]);
        connect(Timers[c], &QTimer::timeout, this, [this, c] { TimerColumna(c); });
    }
    TimerAgua = new QTimer(this);
    TimerAgua->setInterval(50);
    connect(TimerAgua, &QTimer::timeout, this, &TFJuegoAgua::TimerAguaTimer);
    TimerAnimacion = new QTimer(this);
    TimerAnimacion->setTimerType(Qt::PreciseTimer);
    TimerAnimacion->setInterval(16);
    connect(TimerAnimacion, &QTimer::timeout, this, &TFJuegoAgua::Animar);

    for (QElapsedTimer &r : relojY)
        r.start();
    relojAgua.start();
    for (int c = 0; c < TReglasAgua::NumColumnas; ++c)
        desdeY[c] = hastaY[c] = Reglas.Top[c];

    VigilarTeclas();
    Mostrar();
}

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

void TFJuegoAgua::CBConPalabrasClick() {
    const bool palabras = CBConPalabras->isChecked();
    CheckLetras->setVisible(!palabras);
    if (!CheckLetras->isChecked()) {
        LabelLetras->setVisible(!palabras);
        EditLetras->setVisible(!palabras);
    }
}

double TFJuegoAgua::YMostrada(int c) const {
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
    if (PanelAgua->geometry() != agua) {
        PanelAgua->setGeometry(agua);
        Panel3->setGeometry(0, 0, ancho, 17);
        Panel2->setGeometry(0, 17, ancho, qMax(0, alto - 17));
    }
}

} // namespace velotip
