/*
 * Handles the main window's orders and clicks other than lessons: view options, fonts, pause,
 * games, dialogs and web links. Modal windows are shown through EjecutarModal. It stops the
 * words-per-minute timer and cuts Registro's time, so minutes spent in the window count for no
 * key. It restarts the timer only if it was running. Link labels get their mouse presses through
 * eventFilter, which opens the link on release and consumes the press.
 */
#include "app/form1.h"
#include "base/configuracion.h"

#include "app/acerca.h"
#include "app/consejos.h"
#include "app/dialogo_fuentes.h"
#include "games/juego_agua.h"
#include "games/letra_escurridiza.h"
#include "games/letra_navegante.h"
#include "guides/manos.h"
#include "guides/teclado.h"
#include "online/actualizar.h"
#include "online/descarga.h"
#include "online/lecciones_extra.h"
#include "ui/enlaces.h"
#include "ui/fuentes.h"
#include "ui/mensajes.h"

#include <QMouseEvent>
#include <QUrl>

#include <utility>
namespace velotip {

// ---- Options ------------------------------------------------------------------------------

void TForm1::mnuNoRomperPalabrasClick() {
    // Re-lays the current segment so the changed word-breaking option takes effect at once.
    Motor.RecolocarSegmentoActual();
}

void TForm1::mnuVerLineaSiguienteClick() {
    LabelSiguiente->setVisible(Opciones->VerLineaSiguiente);
    // Applying the same font again recomputes the rows' height with or without the next line.
    AplicarFuenteLineas(FuenteLineas);
}

void TForm1::mnuVerOcultarResultadosClick() {
    MostrarEstadisticas();
    // Toggles the panel, then ColocarPaneles gives its width to the explanation or takes it back.
    PanelResultados->setVisible(PanelResultados->isHidden());
    ColocarPaneles();
}

void TForm1::mnuTipoLetraClick() {
    const bool corria = TimerPPM.isActive();
    TimerPPM.stop();
    // Works like EjecutarModal, and the timer is restarted whether or not the dialog is accepted.
    Registro.CortarTiempo();
    TDialogoFuentes DialogoFuentes(FuenteLineas, ColorLineas, this);
    // When ElegirFuente is set, it replaces running the dialog and says whether to apply the
    // choice.
    if (ElegirFuente ? ElegirFuente(DialogoFuentes) : DialogoFuentes.exec() == QDialog::Accepted) {
        Opciones.Fijar(&TOpcionesPractica::ColorLineas, DialogoFuentes.Color());
        AplicarColorLineas();
        AplicarFuenteLineas(DialogoFuentes.Fuente());
    }
    if (corria) TimerPPM.start();
}

void TForm1::AplicarColorLineas() {
    QPalette p = LabelACopiar->palette();
    p.setColor(QPalette::WindowText, ColorLineas);
    LabelACopiar->setPalette(p);
}

void TForm1::EjecutarModal(const std::function<void()> &mostrar) {
    const bool corria = TimerPPM.isActive();
    TimerPPM.stop();
    Registro.CortarTiempo(); // the time spent in the window is no keystroke's
    mostrar();
    if (corria) TimerPPM.start();
}

void TForm1::mnuConsejosClick() {
    EjecutarModal([this] { Consejos().exec(); });
}

void TForm1::mnuConsejosGeneralesClick() {
    // Swaps the shown explanation with the stored one, so a second call restores the first.
    const QString actual = LabelExplica->text();
    LabelExplica->setText(AlmacenExplica);
    LabelExplica->adjustSize();
    AlmacenExplica = actual;
}

void TForm1::mnuPausaClick() {
    // Does nothing while the position on the line is zero.
    if (Estado.PosEnLinea == 0) return;
    TimerPPM.stop();
    Registro.CortarTiempo();
    MostrarMensaje(QStringLiteral("Programa en PAUSA. Pulse \"Aceptar\" para continuar"), tmAviso);
    // Restarted once the message is closed, even if the timer was not running before.
    TimerPPM.start();
}

void TForm1::LabelmnuPausaClick() {
    mnuPausaClick();
    LabelmnuPausa->QuitarRealce();
}

void TForm1::LabelWeb1Click() {
    AbrirEnlace(QUrl(DireccionWeb()));
}

void TForm1::ImageLogoClick() {
    AbrirEnlace(QUrl(DireccionWeb()));
}

void TForm1::LabelCorreo1Click() {
    AbrirEnlace(QUrl(QStringLiteral("mailto:") + DireccionCorreo()));
}

void TForm1::LabelMinimizarClick() {
    showMinimized();
}

void TForm1::changeEvent(QEvent *e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    // The guide windows go and come back with this one, whoever minimises or restores it: the
    // window manager is not trusted to take windows of their own along.
    if (isMinimized()) {
        for (QWidget *guia : {static_cast<QWidget *>(FTeclado), static_cast<QWidget *>(fManos)})
            if (guia && guia->isVisible()) {
                guiasOcultas.append(guia);
                guia->hide();
            }
    } else {
        // The list is emptied before the guides are shown, so a second restore shows nothing
        // again; a null QPointer means the guide was destroyed, and it is skipped.
        const QList<QPointer<QWidget>> ocultas = std::exchange(guiasOcultas, {});
        for (const QPointer<QWidget> &guia : ocultas)
            if (guia) guia->show();
    }
}

void TForm1::mnuJuegoAguaClick() {
    EjecutarModal([this] { JuegoAgua().exec(); });
}

void TForm1::mnuJuegoNaveganteClick() {
    EjecutarModal([this] { LetraNavegante().exec(); });
}

void TForm1::mnuJuegoEscurridizaClick() {
    EjecutarModal([this] { LetraEscurridiza().exec(); });
}

void TForm1::mnuComprobarActualizacionesClick() {
    EjecutarModal([this] { Actualizar().exec(); });
}

void TForm1::mnuDescargarLeccionesExtraClick() {
    // Looks for the page in the background and opens it; the practice goes on meanwhile.
    AbrirLeccionesExtra(DireccionWebPrograma(), this);
}

void TForm1::mnuAcercaClick() {
    EjecutarModal([this] { Acercahttp().exec(); });
}

void TForm1::CambiarColores(QLabel *arriba, QLabel *abajo) {
    // Swaps the text colours of two labels; doing it twice puts them back.
    QPalette pa = arriba->palette(), pb = abajo->palette();
    const QColor ca = pa.color(QPalette::WindowText), cb = pb.color(QPalette::WindowText);
    pa.setColor(QPalette::WindowText, cb);
    pb.setColor(QPalette::WindowText, ca);
    arriba->setPalette(pa);
    abajo->setPalette(pb);
}

bool TForm1::eventFilter(QObject *objeto, QEvent *evento) {
    const bool pulsado = evento->type() == QEvent::MouseButtonPress;
    const bool soltado = evento->type() == QEvent::MouseButtonRelease;
    // Only mouse presses and releases are handled here; every other event goes to the base filter.
    if (!pulsado && !soltado) return QWidget::eventFilter(objeto, evento);
    // Other buttons are not consumed and reach the object as usual.
    if (static_cast<QMouseEvent *>(evento)->button() != Qt::LeftButton) return false;
    if (objeto == LabelWeb1) {
        // Looks pressed while the button is down.
        CambiarColores(LabelWeb1, LabelWeb2);
        // Swapped on press and again on release, so the colours return when the button goes up.
        if (soltado) LabelWeb1Click();
        return true;
    }
    if (objeto == LabelCorreo1) {
        // Changes look at each press and keeps it until the next one.
        if (pulsado)
            CambiarColores(LabelCorreo1, LabelCorreo2);
        else
            LabelCorreo1Click();
        return true;
    }
    // The other links open on click; their press must not start moving the window.
    if (objeto == Image1) {
        if (soltado) ImageLogoClick();
        return true;
    }
    if (objeto == Label3 || objeto == LabelVer2 || objeto == LabelPortable ||
        objeto == ImageLogoFondo) {
        if (soltado) LabelWeb1Click();
        return true;
    }
    // Returning false lets events for any other object through.
    return false;
}

} // namespace velotip
