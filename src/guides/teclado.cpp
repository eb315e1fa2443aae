#include "guides/teclado.h"

#include "practice/motor_practica.h"
#include "ui/fuentes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace velotip {

namespace {

// The patch of the Enter key sits over its lower part.
constexpr QRect kParcheIntro(513, 72, 35, 13);

constexpr QSize kCliente(552, 208);
constexpr int kAltoPaneles = 193;
constexpr int kAnchoTeclado = 553;
constexpr int kAnchoTecladoN = 161;

} // namespace

// ---------------------------------------------------------------------------

TFTeclado::TFTeclado(QWidget *padre) : TVentanaGuia(padre, QStringLiteral("Teclado"), kCliente) {
    const auto panel = [this](int ancho) {
        auto *p = new QWidget(Cliente);
        p->setGeometry(0, 16, ancho, kAltoPaneles);
        p->setAutoFillBackground(true);
        QPalette fondo = p->palette();
        fondo.setColor(QPalette::Window, ColorVentana);
        p->setPalette(fondo);
        Arrastrable(p);
        return p;
    };
    PanelTeclado = panel(kAnchoTeclado);
    PanelTecladoN = panel(kAnchoTecladoN);
    PanelTecladoN->hide();
    Panel1->raise();

    for (const TDatosTecla &d : Teclas()) {
        auto *forma = new TFigura(d.Numerico ? PanelTecladoN : PanelTeclado, d.forma);
        forma->setGeometry(d.Izq, d.Arriba, d.Ancho, d.Alto);
        Arrastrable(forma);
        Formas.append(forma);
    }
    // The upper part of Enter lies over the lower one; the patch hides the line between them.
    Formas[IndiceTecla("Shapeintro2")]->stackUnder(Formas[IndiceTecla("Shapeintro1")]);
    LabelIntrotapar = new QLabel(PanelTeclado);
    LabelIntrotapar->setGeometry(kParcheIntro);
    LabelIntrotapar->setAutoFillBackground(true);
    // A key alone on the panel paints the panel's colour around its rounded corners itself: a
    // key that lights up is then one widget to paint. The two halves of Enter lie on each other
    // and keep their corners clear.
    for (TFigura *forma : std::as_const(Formas)) {
        bool sola = !forma->geometry().intersects(kParcheIntro);
        for (const TFigura *otra : std::as_const(Formas))
            if (otra != forma && otra->parentWidget() == forma->parentWidget() &&
                otra->geometry().intersects(forma->geometry()))
                sola = false;
        forma->PonerFondoLiso(sola);
    }

    // Each key writes its own caption: one widget to paint when its colour changes.
    for (int i = 0; i < NumTeclas; ++i) {
        const TDatosTecla &d = Teclas()[i];
        const int ancho = d.forma == Figura::Cuadrado ? 25 : d.Ancho - 4;
        Formas[i]->PonerRotulo(TextoRotulo(d.Rotulo),
                               Fuente(QStringLiteral("Arial"), d.Pixeles, d.Negrita),
                               QRect(4, 0, ancho, d.Alto), d.Pixeles == 11);
    }

    ColorearTeclas(true);

    Timer1.setInterval(300);
    connect(&Timer1, &QTimer::timeout, this, &TFTeclado::Timer1Timer);
    Timer1.start();
    // A closed keyboard blinks no more: opened again with no text in progress, its keys must stay
    // silver rather than take the colours of a character typed long ago.
    connect(this, &TVentanaGuia::cerrado, this, [this] { Timer1.stop(); });
}

QColor TFTeclado::ColorParche() const {
    return LabelIntrotapar->palette().color(QPalette::Window);
}

void TFTeclado::PonerColor(int i, const QColor &color) {
    if (Formas[i]->Brush() == color) return;
    Formas[i]->PonerBrush(color);
    static const int intro = IndiceTecla("Shapeintro1");
    if (i == intro) {
        QPalette p = LabelIntrotapar->palette();
        p.setColor(QPalette::Window, color);
        LabelIntrotapar->setPalette(p);
    }
}

void TFTeclado::ColorearTodas(const QColor &color) {
    for (int i = 0; i < NumTeclas; ++i)
        PonerColor(i, color);
}

QColor TFTeclado::ColorPropio(int i, bool colorines) {
    return colorines ? ColorDedo(Teclas()[i].dedo) : ColorTeclaNormal;
}

void TFTeclado::ColorearTeclas(bool colorines) {
    for (int i = 0; i < NumTeclas; ++i)
        PonerColor(i, ColorPropio(i, colorines));
}

void TFTeclado::IluminarTecla(QChar c, bool colorines) {
    // What a screen reader says of the keyboard: the key that comes next.
    if (c != QChar(0xFF))
        setAccessibleDescription(c.isNull() ? QString()
                                            : QStringLiteral("Siguiente tecla: ") + NombreTecla(c));
    ultimosColores = colorines;

    if (c.isNull()) {
        Timer1.stop();
    } else if (c != QChar(0xFF)) {
        teclaParpadeo = c;
        if (!Timer1.isActive()) Timer1.start();
    }

    // Each key gets its final colour at once, so that only the keys whose colour changes are
    // painted again.
    std::array<bool, NumTeclas> resaltada{};
    for (int i : TeclasDe(c))
        resaltada[i] = true;
    for (int i = 0; i < NumTeclas; ++i)
        PonerColor(i, resaltada[i] ? ColorResaltado : ColorPropio(i, colorines));
}

void TFTeclado::Timer1Timer() {
    const bool colorines = OpcionColores ? OpcionColores() : ultimosColores;
    if (faseParpadeo) {
        IluminarTecla(QChar(0xFF), colorines);
        faseParpadeo = false;
    } else {
        IluminarTecla(teclaParpadeo, colorines);
        faseParpadeo = true;
    }
}

void TFTeclado::ModoTecladoNumerico(bool activo) {
    PanelTecladoN->setVisible(activo);
    PonerAnchoCliente(activo ? kAnchoTecladoN : kAnchoTeclado);
}

void TFTeclado::Colocar(const QRect &ventanaPrincipal) {
    if (!PuedeColocar()) return;
    QScreen *pantalla = QGuiApplication::screenAt(ventanaPrincipal.center());
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const int anchoManos = Manos ? Manos->frameGeometry().width() : 0;
    move(PosicionTeclado(ventanaPrincipal, frameGeometry().size(), anchoManos,
                         pantalla->geometry()));
}

void TFTeclado::showEvent(QShowEvent *e) {
    TVentanaGuia::showEvent(e);
    if (!e->spontaneous()) ColorearTodas(ColorGrisPlata);
}

} // namespace velotip
