/*
 * Runs the update check window. Each showing starts a TConectar thread that downloads a version
 * text, while a 10 ms timer both slides the progress block and polls the thread's atomic flags.
 * Once Terminado is seen, the timer stops, the window shows one of three outcomes (no connection,
 * a newer version, nothing new) and the thread is joined and deleted. Hiding, cancelling or
 * destroying the window hands a running thread to Abandonar, which asks it to stop and lets it
 * delete itself when finished; the destructor waits for any still running.
 */
#include "online/actualizar.h"
#include "ui/dibujos.h"
#include "ui/enlaces.h"

#include "online/version.h"
#include "ui/cursores.h"
#include "ui/fuentes.h"
#include "ui/paneles.h"
#include "ui/pantalla.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSvgRenderer>

namespace velotip {

namespace {

// Design values of the window, in pixels.
constexpr QSize kCliente(396, 330);
// Panel1 takes the top 89 pixels, Panel2 the bottom 48, and Panel3 the 193 between them (330 - 89
// - 48).
constexpr int kAltoPanel1 = 89;
constexpr int kAltoPanel2 = 48;
constexpr QPoint kPosLabelSuperior(16, 16);
constexpr QRect kImage1(328, 16, 48, 48);
constexpr QRect kLabelCentral(16, 16, 365, 73);
// The track is 353 wide and the block 70, so the block travels between x 0 and about 283.
constexpr QRect kPanelBarrita(24, 136, 353, 15);
constexpr QSize kBarrita(70, 15);
constexpr QRect kBtnFinalizar(168, 16, 100, 25);
constexpr QRect kBtnCancelar(280, 16, 100, 25);
// At 2 pixels a tick, crossing the track takes about 142 ticks, roughly 1.4 s.
constexpr int kIntervalo = 10; // ms between ticks

const QColor kFondo(222, 222, 222);

const QString kFinalizar = QStringLiteral("Finalizar");
const QString kDescargar = QStringLiteral("Descargar");
const QString kSinNovedad = QStringLiteral("No se encontraron nuevas actualizaciones");

// The program's default face at 8 points, given in pixels.
QFont FuenteDialogo(bool negrita = false) {
    // 11 pixels.
    return Fuente(QStringLiteral("MS Sans Serif"), 11, negrita);
}

// A CR (alone or before LF) or a lone LF starts a new line of the label.
QString LineasDeEtiqueta(QString texto) {
    // CR LF is replaced first so it becomes one break, not two: "a\r\nb" gives "a\nb", while
    // "\r\r" leaves a blank line.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

} // namespace

// ---------------------------------------------------------------------------------------

TConectar::TConectar(const QString &base, int plazoMs, QObject *padre)
    : QThread(padre), base(base), plazoMs(plazoMs) {}

// Called before start, so Terminado reads false until Execute ends.
void TConectar::Limpiar() {
    Texto.clear();
    HayNueva.store(false, std::memory_order_relaxed);
    SinConexion.store(false, std::memory_order_relaxed);
    Terminado.store(false, std::memory_order_release);
}

// When the first address yields nothing or a version that is not newer, the second address is
// tried into the same variable, and the outcome is judged on what it holds last.
void TConectar::Execute() {
    QString texto;
    DescargarTexto(UnirDireccion(base, kRutaVersion1), texto, plazoMs);
    if (texto.isEmpty() || !EsVersionNueva(texto))
        DescargarTexto(UnirDireccion(base, kRutaVersion2), texto, plazoMs);
    // Texto is a plain string; the window reads it only after loading Terminado as true with
    // acquire, which orders it after this write.
    Texto = texto;
    if (texto.isEmpty())
        SinConexion.store(true, std::memory_order_relaxed);
    else
        HayNueva.store(EsVersionNueva(texto), std::memory_order_relaxed);
    // The last write, with release: whatever was written above is visible to a thread that loads
    // it as true with acquire.
    Terminado.store(true, std::memory_order_release);
}

// ---------------------------------------------------------------------------------------

TFActualizar::TFActualizar(QWidget *padre) : QDialog(padre), base(DireccionWebPrograma()) {
    setWindowTitle(QStringLiteral("Actualización de software"));
    setFixedSize(kCliente);
    setFont(FuenteDialogo());
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kFondo);
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);

    // The three panels tile the whole client area.
    Panel1 = new TPanelBiselado(this, kFondo, {{0, false}});
    Panel1->setGeometry(0, 0, kCliente.width(), kAltoPanel1);
    Panel2 = new TPanelBiselado(this, kFondo, {{0, false}});
    Panel2->setGeometry(0, kCliente.height() - kAltoPanel2, kCliente.width(), kAltoPanel2);
    Panel3 = new TPanelBiselado(this, kFondo, {{0, false}});
    Panel3->setGeometry(0, kAltoPanel1, kCliente.width(),
                        kCliente.height() - kAltoPanel1 - kAltoPanel2);

    LabelSuperior = new QLabel(Panel1);
    LabelSuperior->setFont(FuenteDialogo(true));
    LabelSuperior->setTextFormat(Qt::PlainText);
    LabelSuperior->move(kPosLabelSuperior);

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(kImage1);
    Image1->setPixmap(DibujoSvg(QStringLiteral(":/pictures/actualizar_globo.svg"), kImage1.size()));

    // Text from the web site ends up here: plain text only, never markup or links.
    LabelCentral = new QLabel(Panel3);
    LabelCentral->setGeometry(kLabelCentral);
    LabelCentral->setTextFormat(Qt::PlainText);
    LabelCentral->setTextInteractionFlags(Qt::NoTextInteraction);
    LabelCentral->setOpenExternalLinks(false);
    // The composed lines of the newer-version text are wider than the label; they are wrapped
    // at spaces rather than cut at both ends. CR still starts a new line.
    LabelCentral->setWordWrap(true);
    LabelCentral->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // A white sunken track the block slides inside.
    PanelBarrita = new TPanelBiselado(Panel3, Qt::white, {{0, true}});
    PanelBarrita->setGeometry(kPanelBarrita);
    imgBarrita = new QLabel(PanelBarrita);
    imgBarrita->setGeometry(QRect(QPoint(0, 0), kBarrita));
    imgBarrita->setPixmap(DibujoSvg(QStringLiteral(":/pictures/actualizar_barrita.svg"), kBarrita));

    BtnFinalizar = new QPushButton(kFinalizar, Panel2);
    BtnFinalizar->setGeometry(kBtnFinalizar);
    BtnFinalizar->setFont(FuenteDialogo(true));
    BtnFinalizar->setIcon(
        QIcon(DibujoSvg(QStringLiteral(":/pictures/actualizar_finalizar.svg"), QSize(16, 16))));
    BtnFinalizar->setIconSize(QSize(16, 16));
    BtnFinalizar->setDefault(true);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), Panel2);
    BtnCancelar->setGeometry(kBtnCancelar);
    BtnCancelar->setFont(FuenteDialogo(true));
    // Only Finalizar answers Enter.
    BtnCancelar->setAutoDefault(false);
    BtnFinalizar->setCursor(CursorApuntando());
    BtnCancelar->setCursor(CursorApuntando());

    connect(BtnFinalizar, &QPushButton::clicked, this, &TFActualizar::BtnFinalizarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFActualizar::BtnCancelarClick);

    Timer1.setInterval(kIntervalo);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &TFActualizar::Timer1Timer);
}

// The timer stops first so no tick polls a thread while it is being handed over.
TFActualizar::~TFActualizar() {
    Timer1.stop();
    Abandonar();
    // Whatever is still reading has been asked to stop and gives up within a few ms.
    for (const QPointer<TConectar> &c : std::as_const(abandonados)) {
        // A QPointer turns null once deleteLater has run, so only threads still alive are waited
        // for and deleted here.
        if (c) {
            c->wait();
            delete c.data();
        }
    }
}

void TFActualizar::FijarBase(const QString &url) {
    base = url;
}

void TFActualizar::PonerCentral(const QString &texto) {
    textoCentral = texto;
    LabelCentral->setText(LineasDeEtiqueta(texto));
}

void TFActualizar::showEvent(QShowEvent *evento) {
    QDialog::showEvent(evento);
    if (evento->spontaneous()) return; // coming back from minimised is not a new showing

    // Centred on the available area of the screen.
    CentrarEnPantalla(this, ZonaPantalla::Disponible);

    LabelSuperior->setText(QStringLiteral("Buscando actualizaciones de SoftWare"));
    LabelSuperior->adjustSize();
    PonerCentral(QStringLiteral("Velotip está buscando ahora actualizaciones..."));

    imgBarrita->move(0, 0);
    BtnCancelar->setEnabled(true);
    BtnFinalizar->setEnabled(false);
    BtnFinalizar->setText(kFinalizar);
    PanelBarrita->show();
    // The block starts at the left moving 2 pixels a tick to the right.
    Paso = 2;
    BtnCancelar->setFocus();

    Abandonar(); // a check from an earlier showing that never got to its end
    // Each showing starts a fresh thread against the current base address.
    Conexion = new TConectar(base, plazoMs);
    Conexion->Limpiar();
    Conexion->start();

    Timer1.start();
}

void TFActualizar::hideEvent(QHideEvent *evento) {
    QDialog::hideEvent(evento);
    if (evento->spontaneous()) return;
    // Hiding gives up the check; the next showing starts a new one.
    Timer1.stop();
    Abandonar();
}

void TFActualizar::Timer1Timer() {
    // The block turns at either end: at x 284, 284 + 70 reaches the track's 353, so Paso becomes
    // -2.
    const int izquierda = imgBarrita->x() + Paso;
    imgBarrita->move(izquierda, 0);
    if (izquierda <= 0 || izquierda + imgBarrita->width() >= PanelBarrita->width()) Paso = -Paso;

    // Keeps animating until the thread's last write is seen; the acquire pairs with the release in
    // Execute and in BtnCancelarClick.
    if (!Conexion || !Conexion->Terminado.load(std::memory_order_acquire)) return;

    Timer1.stop();
    PanelBarrita->hide();
    BtnCancelar->setEnabled(false);
    // Once Terminado has been loaded with acquire, relaxed loads of the other flags see the
    // thread's values.
    if (Conexion->SinConexion.load(std::memory_order_relaxed)) {
        LabelSuperior->setText(kSinNovedad);
        PonerCentral(
            QStringLiteral("No se ha podido conectar con el servidor de actualizaciones."));
    } else if (Conexion->HayNueva.load(std::memory_order_relaxed)) {
        LabelSuperior->setText(QStringLiteral("Hay disponible una NUEVA VERSIÓN"));
        // "\r\r" becomes a blank line through LineasDeEtiqueta; the version text is shown as plain
        // text.
        PonerCentral(
            QStringLiteral("Tiene disponible la versión ") + Conexion->Texto +
            QStringLiteral(" para descargar desde la Web del programa.") + QStringLiteral("\r\r") +
            QStringLiteral("Pulse el botón \"Descargar\" para visitar la página de ") +
            QStringLiteral("Velotip") + QStringLiteral(" desde donde podrá realizar la descarga."));
        BtnFinalizar->setText(kDescargar);
    } else {
        LabelSuperior->setText(kSinNovedad);
        PonerCentral(QStringLiteral("No hay nuevas actualizaciones disponibles"));
    }
    LabelSuperior->adjustSize();
    BtnFinalizar->setEnabled(true);
    BtnFinalizar->setFocus();
    // Joins and deletes the finished thread.
    Soltar();
}

void TFActualizar::Soltar() {
    if (!Conexion) return;
    Conexion->wait(); // Terminado is its last write: the thread is at its end
    delete Conexion;
    Conexion = nullptr;
}

void TFActualizar::Abandonar() {
    if (!Conexion) return;
    TConectar *c = Conexion;
    Conexion = nullptr;
    c->requestInterruption();
    connect(c, &QThread::finished, c, &QObject::deleteLater);
    // The deleteLater connection is made before this test, so a thread finishing in between is
    // still deleted; one already finished has emitted its signal and is deleted here instead.
    if (c->isFinished()) {
        c->deleteLater();
        return;
    }
    // Drops entries whose thread has already been deleted, so the list does not keep growing.
    abandonados.removeAll(nullptr);
    abandonados.append(c);
}

void TFActualizar::BtnCancelarClick() {
    if (Conexion) {
        // Marks the check as ended and asks the download to stop; the reject that follows hides
        // the window, and hideEvent abandons the thread.
        Conexion->Terminado.store(true, std::memory_order_release);
        Conexion->requestInterruption();
    }
    QDialog::reject();
}

void TFActualizar::reject() {
    // Escape and closing the window come through here: while the check runs they act as Cancelar,
    // and afterwards they just close.
    if (BtnCancelar->isEnabled())
        BtnCancelarClick();
    else
        QDialog::reject();
}

void TFActualizar::BtnFinalizarClick() {
    // The text reads Descargar only after a newer version was found; each showing sets it back to
    // Finalizar.
    const bool descargar = BtnFinalizar->text() == kDescargar;
    accept();
    // The page opened is base, which FijarBase may have changed.
    if (descargar) AbrirEnlace(QUrl(base));
}

} // namespace velotip
