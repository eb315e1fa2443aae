#pragma once

#include "practice/disposicion_lineas.h"
#include "practice/estado_practica.h"
#include "practice/opciones.h"

#include <QChar>
#include <QString>

namespace velotip {

// What the practice asks of the window that shows it.
class TVistaPractica {
  public:
    virtual ~TVistaPractica() = default;
    virtual void FijarACopiar(const QString &texto) = 0;   // the row to copy
    virtual void FijarSiguiente(const QString &texto) = 0; // the grey preview row
    virtual void FijarError(const QString &texto) = 0;     // the message row
    virtual void LimpiarEscrito() = 0;                     // clears the typed row's area
    virtual void PintarEscrito() = 0;                      // draws the typed row again
    virtual void ColocarFlecha(int desplazamiento) = 0;    // arrow left = typed row left + this
    virtual void MostrarFlecha(bool visible) = 0;
    virtual void SonarRecurso(const QString &NombreRecurso) = 0;
    virtual void GuiarTecla(QChar siguiente) = 0; // drives the guide windows to the next key
    virtual void ActivarTimerPPM(bool activo) = 0;
    virtual void MostrarEstadisticas() = 0;
    virtual void VaciarExplicacion() = 0;       // empties the explanation and the lesson name
    virtual QString NombreLeccion() const = 0;  // caption of the lesson name label
    virtual void MostrarResultados() = 0;       // modal lesson results
    virtual void MostrarResultadosExamen() = 0; // modal exam results
    virtual void PasarALeccionSiguiente() = 0;  // loads lesson NLeccion + 1 and saves
    virtual void Pausa() = 0;
    // A judged keystroke: the character expected, the one typed (before the practice takes it
    // for the expected one) and whether it was taken as right. Called before the keystroke
    // moves the practice on.
    virtual void TeclaJuzgada(QChar /*esperado*/, QChar /*tecleado*/, bool /*correcta*/) {}
    // The practice is about to forget the text in progress; its counts still hold.
    virtual void AntesDeReiniciar() {}
};

// The name of a key for messages.
QString NombreTecla(QChar c);

// The rules of the practice: judging every keystroke, moving through segments and lines, and
// the end of a text. Holds no widget; the window implements TVistaPractica.
class TMotorPractica {
  public:
    static constexpr int NumLecciones = 20;

    TMotorPractica(TEstadoPractica &estado, const TOpcionesPractica &opciones,
                   TVistaPractica &vista);

    TEstadoPractica &Estado() { return e; }
    const TEstadoPractica &Estado() const { return e; }

    // Measuring and frame width of the line panel.
    void FijarMedida(TMedirTexto medir) { corte.Medir = std::move(medir); }
    void FijarAnchoMarco(int ancho) { corte.AnchoMarco = ancho; }
    int AnchoMarco() const { return corte.AnchoMarco; }

    const QString &TextoACopiar() const { return aCopiar; }
    const QString &TextoSiguiente() const { return siguiente; }
    const QString &TextoError() const { return error; }
    int AnchoACopiar() const;
    int AnchoEscrito() const;

    // A character keystroke (Esc pauses). Key may be replaced by the expected character.
    void FormKeyPress(QChar &Key);

    bool TeclaValida(QChar &Key, QChar Esperado) const;
    QChar NormalizarMayuscula(QChar c) const;
    void TeclaAcertada(QChar Key);
    void TeclaFallada(QChar Key);
    void TrasTecla(QChar Tecla, bool Correcta);
    void SiguienteLinea();
    // Puts the text in progress at a saved place: line `linea` of Lineas and position `pos` in
    // it (both from 1), with the typed row empty, as a line is started. A place that is not in
    // the text, or no text in progress, leaves everything as it was; returns whether the place
    // was taken.
    bool RestaurarPosicion(int linea, int pos);
    void FinDeTexto();
    void ReiniciarPractica();
    void RecolocarDesde(int Inicio);
    // Re-lays both rows from the start of the segment on display (resize, word option).
    void RecolocarSegmentoActual();
    // Re-lays after a change of the practice font; true when the typed row was emptied.
    bool AjustarAFuente(int anchoPanel);

    // Puts a loaded text into the practice: lines, preparation, and the first line. The caller
    // has reset the practice and set NLeccion and Examen; antesDePrimeraLinea runs between the
    // preparation and the first line (explanation, lesson name, arrow, statistics).
    template <typename F> void CargarLineas(const QStringList &lineas, F antesDePrimeraLinea) {
        e.Lineas = lineas;
        PrepararLineas(e.Lineas);
        antesDePrimeraLinea();
        SiguienteLinea();
    }

  private:
    const TCorteLinea &Corte() {
        corte.NoRomperPalabras = op.NoRomperPalabras;
        return corte;
    }
    QChar CaracterEn(int pos) const; // 1-based in LineaActual; NUL beyond the end
    // Starts line NLinea with position `pos` on the rows and an empty typed row.
    void EmpezarLinea(int pos);
    void FijarError(const QString &texto);

    TEstadoPractica &e;
    const TOpcionesPractica &op;
    TVistaPractica &v;
    TCorteLinea corte;
    QString aCopiar, siguiente, error;
};

} // namespace velotip
