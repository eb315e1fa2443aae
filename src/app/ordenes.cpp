/*
 * Holds the TOrdenes commands for options, the font, the pause, help, games and links. Each modal
 * window runs through EjecutarModal, which stops TimerPPM, cuts the record's time, and restarts
 * the timer only if it was running. The font command and the pause follow the same steps inline.
 * eventFilter turns the window's labels and images into links, giving the web and mail pairs a
 * pressed look by swapping their colours.
 */
#include "app/ordenes.h"
#include "app/form1.h"
#include "base/configuracion.h"

#include "app/acerca.h"
#include "app/consejos.h"
#include "app/dialogo_fuentes.h"
#include "games/juego_agua.h"
#include "games/letra_escurridiza.h"
#include "games/letra_navegante.h"
#include "online/actualizar.h"
#include "online/descarga.h"
#include "online/lecciones_extra.h"
#include "ui/enlaces.h"
#include "ui/mensajes.h"

#include <QMouseEvent>
#include <QUrl>

namespace velotip {

TOrdenes::TOrdenes(TForm1 &ventana) : v(ventana) {}

TOrdenes::~TOrdenes() = default;

// ---- Options, the font and the pause -------------------------------------------------------

void TOrdenes::mnuNoRomperPalabrasClick() {
    // Places the current segment again, so the new setting applies without restarting the text.
    v.Motor.RecolocarSegmentoActual();
}

void TOrdenes::mnuVerLineaSiguienteClick() {
    v.LabelSiguiente->setVisible(v.Opciones->VerLineaSiguiente);
    // The current font is applied again once the next line has been shown or hidden.
    v.AplicarFuenteLineas(v.FuenteLineas);
}

void TOrdenes::mnuVerOcultarResultadosClick() {
    // Statistics are refreshed first, so a panel that appears shows current figures; its
    // visibility flips, then the panels are placed again.
    v.MostrarEstadisticas();
    v.PanelResultados->setVisible(v.PanelResultados->isHidden());
    v.ColocarPaneles();
}

void TOrdenes::mnuTipoLetraClick() {
    // The same steps as EjecutarModal, written inline because the dialog's result is needed.
    const bool corria = v.TimerPPM.isActive();
    v.TimerPPM.stop();
    Registro.CortarTiempo();
    TDialogoFuentes DialogoFuentes(v.FuenteLineas, v.ColorLineas, &v);
    // A test's ElegirFuente replaces exec; on confirm the colour is stored and applied before the
    // chosen font.
    if (ElegirFuente ? ElegirFuente(DialogoFuentes) : DialogoFuentes.exec() == QDialog::Accepted) {
        v.Opciones.Fijar(&TOpcionesPractica::ColorLineas, DialogoFuentes.Color());
        v.AplicarColorLineas();
        v.AplicarFuenteLineas(DialogoFuentes.Fuente());
    }
    if (corria) v.TimerPPM.start();
}

void TOrdenes::EjecutarModal(const std::function<void()> &mostrar) {
    const bool corria = v.TimerPPM.isActive();
    v.TimerPPM.stop();
    Registro.CortarTiempo(); // the time spent in the window is no keystroke's
    mostrar();
    if (corria) v.TimerPPM.start();
}

void TOrdenes::mnuPausaClick() {
    // With no text in progress (PosEnLinea 0) there is nothing to pause.
    if (v.Estado.PosEnLinea == 0) return;
    v.TimerPPM.stop();
    Registro.CortarTiempo();
    MostrarMensaje(QStringLiteral("Programa en PAUSA. Pulse \"Aceptar\" para continuar"), tmAviso);
    // The timer starts again after the message whether or not it was running before.
    v.TimerPPM.start();
}

void TOrdenes::LabelmnuPausaClick() {
    mnuPausaClick();
    v.LabelmnuPausa->QuitarRealce();
}

// ---- Help, games and the other windows ------------------------------------------------------

void TOrdenes::mnuConsejosClick() {
    EjecutarModal([this] { Consejos().exec(); });
}

void TOrdenes::mnuConsejosGeneralesClick() {
    const QString actual = v.LabelExplica->text();
    // A swap: the first click shows what AlmacenExplica held and keeps the current text, and the
    // next click swaps them back.
    v.LabelExplica->setText(AlmacenExplica);
    v.LabelExplica->adjustSize();
    AlmacenExplica = actual;
}

void TOrdenes::mnuJuegoAguaClick() {
    EjecutarModal([this] { JuegoAgua().exec(); });
}

void TOrdenes::mnuJuegoNaveganteClick() {
    EjecutarModal([this] { LetraNavegante().exec(); });
}

void TOrdenes::mnuJuegoEscurridizaClick() {
    EjecutarModal([this] { LetraEscurridiza().exec(); });
}

void TOrdenes::mnuComprobarActualizacionesClick() {
    EjecutarModal([this] { Actualizar().exec(); });
}

void TOrdenes::mnuDescargarLeccionesExtraClick() {
    // Looks for the page in the background and opens it; the practice goes on meanwhile.
    AbrirLeccionesExtra(DireccionWebPrograma(), &v);
}

void TOrdenes::mnuAcercaClick() {
    EjecutarModal([this] { Acercahttp().exec(); });
}

// ---- Links -------------------------------------------------------------------------------

void TOrdenes::LabelWeb1Click() {
    AbrirEnlace(QUrl(DireccionWeb()));
}

void TOrdenes::LabelCorreo1Click() {
    AbrirEnlace(QUrl(QStringLiteral("mailto:") + DireccionCorreo()));
}

// Exchanges the colours of an engraved pair (the grey copy on top, the white one under it).
static void CambiarColores(QLabel *arriba, QLabel *abajo) {
    // Only the WindowText colours trade places; the rest of each palette stays.
    QPalette pa = arriba->palette(), pb = abajo->palette();
    const QColor ca = pa.color(QPalette::WindowText), cb = pb.color(QPalette::WindowText);
    pa.setColor(QPalette::WindowText, cb);
    pb.setColor(QPalette::WindowText, ca);
    arriba->setPalette(pa);
    abajo->setPalette(pb);
}

bool TOrdenes::eventFilter(QObject *objeto, QEvent *evento) {
    const bool pulsado = evento->type() == QEvent::MouseButtonPress;
    const bool soltado = evento->type() == QEvent::MouseButtonRelease;
    // Only presses and releases are handled; every other event goes to the base filter.
    if (!pulsado && !soltado) return QObject::eventFilter(objeto, evento);
    // Presses and releases of other buttons pass through untouched.
    if (static_cast<QMouseEvent *>(evento)->button() != Qt::LeftButton) return false;
    if (objeto == v.LabelWeb1) {
        // Looks pressed while the button is down.
        CambiarColores(v.LabelWeb1, v.LabelWeb2);
        if (soltado) LabelWeb1Click();
        return true;
    }
    if (objeto == v.LabelCorreo1) {
        // Changes look at each press and keeps it until the next one.
        if (pulsado)
            CambiarColores(v.LabelCorreo1, v.LabelCorreo2);
        else
            LabelCorreo1Click();
        return true;
    }
    // The other links open on click; their press must not start moving the window.
    if (objeto == v.Image1 || objeto == v.Label3 || objeto == v.LabelVer2 ||
        objeto == v.LabelPortable || objeto == v.ImageLogoFondo) {
        if (soltado) LabelWeb1Click();
        // Both press and release are consumed, and only the release opens the web page.
        return true;
    }
    return false;
}

} // namespace velotip
