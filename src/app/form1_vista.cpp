/*
 * Holds the TForm1 methods the practice calls to show its state: the line to copy and the next
 * one, the error text, the typed row with its arrow, key sounds, and the hands and keyboard
 * guides. The two guide handlers show or close their windows and mark the character at the current
 * position. MostrarEstadisticas builds the texts from the practice state and the two progress
 * panels' widths, and keeps the last grade for the report. The last four methods only forward to
 * Ordenes.
 */
#include "app/form1.h"

#include "guides/manos.h"
#include "guides/teclado.h"
#include "practice/escrito.h"
#include "practice/estadisticas.h"
#include "practice/sonido.h"

namespace velotip {

// ---- What the practice asks of the window -------------------------------------------------

void TForm1::FijarACopiar(const QString &texto) {
    LabelACopiar->setText(texto);
    // The width comes from Motor.AnchoACopiar, not from the text's own width; the height is one
    // line of FuenteLineas.
    LabelACopiar->resize(Motor.AnchoACopiar(), QFontMetrics(FuenteLineas).height());
}

void TForm1::FijarSiguiente(const QString &texto) {
    LabelSiguiente->setText(texto);
    // Sized to the text's own advance in FuenteLineas, so the label is exactly as wide as the line
    // it shows.
    LabelSiguiente->resize(QFontMetrics(FuenteLineas).horizontalAdvance(texto),
                           QFontMetrics(FuenteLineas).height());
}

void TForm1::FijarError(const QString &texto) {
    LabelError->setText(texto);
}

void TForm1::LimpiarEscrito() {
    // Only schedules a repaint of PBEscrito; nothing it shows is changed here.
    PBEscrito->update();
}

void TForm1::PintarEscrito() {
    PBEscrito->Actualizar();
    // The typed row is painted: a screen reader reads what was typed from its description.
    PBEscrito->setAccessibleDescription(LetrasEscritas(Estado.Escrito));
}

void TForm1::ColocarFlecha(int desplazamiento) {
    // The offset counts from PBEscrito's left edge and the arrow keeps its height: with PBEscrito
    // at x 20 and an offset of 35, the arrow goes to x 55.
    ImgFlecha->move(PBEscrito->x() + desplazamiento, ImgFlecha->y());
}

void TForm1::MostrarFlecha(bool visible) {
    ImgFlecha->setVisible(visible);
}

void TForm1::SonarRecurso(const QString &NombreRecurso) {
    // Plays only with the sound option on and a player set in Altavoz.
    if (Opciones->Sonido && Altavoz) Altavoz(NombreRecurso);
}

void TForm1::GuiarTecla(QChar siguiente) {
    // A null character clears the description, so nothing stale is read out.
    ImgFlecha->setAccessibleDescription(siguiente.isNull() ? QString()
                                                           : QStringLiteral("Siguiente tecla: ") +
                                                                 NombreTecla(siguiente));
    const bool colorines = Opciones->Colorines;
    if (Opciones->VerManos) fManos->MarcarDedo(siguiente, colorines);
    if (Opciones->VerTeclado) FTeclado->IluminarTecla(siguiente, colorines);
}

QChar TForm1::CaracterSiguiente() const {
    // PosEnLinea counts from 1: with LineaActual "casa", position 1 gives 'c', while 0 (no text in
    // progress) or 5 give the null character.
    if (Estado.PosEnLinea < 1 || Estado.PosEnLinea > Estado.LineaActual.size()) return QChar(0);
    return Estado.LineaActual[Estado.PosEnLinea - 1];
}

void TForm1::mnuManosClick() {
    if (Opciones->VerManos) {
        fManos->show();
        // Room is left for the keyboard whether it is open or not, so the two never overlap
        // whichever opens first.
        fManos->Colocar(frameGeometry(), FTeclado->frameGeometry());
        fManos->MarcarDedo(CaracterSiguiente(), Opciones->Colorines);
    } else {
        fManos->close();
    }
}

void TForm1::mnuTecladoClick() {
    if (Opciones->VerTeclado) {
        FTeclado->show();
        FTeclado->Colocar(frameGeometry());
        // With no text in progress the keys stay silver, as the window shows them.
        if (Estado.PosEnLinea != 0)
            FTeclado->IluminarTecla(CaracterSiguiente(), Opciones->Colorines);
    } else {
        FTeclado->close();
    }
}

void TForm1::ActivarTimerPPM(bool activo) {
    if (activo) {
        // Starting only when idle keeps a running timer from restarting its interval.
        if (!TimerPPM.isActive()) TimerPPM.start();
    } else {
        TimerPPM.stop();
    }
}

void TForm1::MostrarEstadisticas() {
    const TTextosEstadisticas t =
        CalcularEstadisticas(Estado, PanelProgresoTotal->width(), PanelProgresoLinea->width());
    PanelResultados->Mostrar(t);
    // The grade is kept only when there is a line; otherwise notaInforme keeps the earlier grade,
    // which MostrarResultados passes on.
    if (t.HayLinea) notaInforme = t.Calificacion;
}

void TForm1::VaciarExplicacion() {
    LabelExplica->clear();
    LabelArchivo->clear();
}

QString TForm1::NombreLeccion() const {
    return LabelArchivo->text();
}

void TForm1::MostrarResultados() {
    Ordenes.MostrarResultados(notaInforme);
}

void TForm1::MostrarResultadosExamen() {
    Ordenes.MostrarResultadosExamen();
}

void TForm1::PasarALeccionSiguiente() {
    Ordenes.PasarALeccionSiguiente();
}

void TForm1::Pausa() {
    Ordenes.mnuPausaClick();
}

} // namespace velotip
