#include "app/form1.h"
#include "app/salida.h"

#include "guides/manos.h"
#include "guides/teclado.h"
#include "ui/mensajes.h"

#include <QCloseEvent>
#include <QRandomGenerator>
#include <QScreen>

#include <utility>

namespace velotip {

// ---- Showing and closing ------------------------------------------------------------------

QRect TForm1::GeometriaEn(const QScreen &pantalla) const {
    const QRect zona = pantalla.geometry();
    return QRect(zona.x() + 20, zona.y() + 5, zona.width() - 40, height());
}

void TForm1::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (!primeraVez) return;
    primeraVez = false;
    // FormShow
    if (QScreen *pantalla = screen()) {
        const QRect deseada = GeometriaEn(*pantalla);
        if (geometry() != deseada) setGeometry(deseada);
    }
    AplicarFuenteLineas(FuenteLineas);
    // Every key comes here, dead-key compositions included: the window must hold the focus.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    const int anchoPantalla = screen() ? screen()->geometry().width() : 0;
    if (anchoPantalla > 800) {
        // Both options are off at start: these open the keyboard and the hands under the window,
        // each unless the learner closed it in the last run.
        if (recordados.AbrirTeclado) mnuTeclado->trigger();
        if (recordados.AbrirManos) mnuManos->trigger();
        FTeclado->Colocar(frameGeometry()); // now that the hands are there to centre both
    } else {
        QTimer::singleShot(0, this, [] {
            MostrarMensaje(QStringLiteral("La resolución de la pantalla es demasiado baja.\r\n"
                                          "Se recomienda un resolución de 1024x768"),
                           tmAviso);
        });
    }
}

void TForm1::mnuSalirClick() {
    close();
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
        const QList<QPointer<QWidget>> ocultas = std::exchange(guiasOcultas, {});
        for (const QPointer<QWidget> &guia : ocultas)
            if (guia) guia->show();
    }
}

void TForm1::closeEvent(QCloseEvent *e) {
    if (!Ordenes.PreguntarGuardarAvance()) {
        e->ignore();
        return;
    }
    e->accept();
    // What closes with the program (the guides among them) is not the learner's choice.
    if (Ajustes) Ajustes->Dejar();
    TimerPPM.stop();
    Ordenes.GuardarIntentoSinTerminar();
    if (SalidaAnimada) AnimacionSalida(int(QRandomGenerator::securelySeeded().bounded(3)));
}

void TForm1::AnimacionSalida(int cual) {
    setEnabled(false);
    AnimarSalida(*this, {FTeclado, fManos}, cual, AnchoMinimo());
}

} // namespace velotip
