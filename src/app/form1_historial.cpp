/*
 * Connects the practice to the learner's record. Each judged key goes to Registro, which opens an
 * attempt on the first key with a description of the text in practice. Attempts are closed and
 * stored in a TBaseHistorial that is created on first use. A finished attempt is compared with the
 * same user's previous one on that text. An unfinished one is stored only when Registro says to
 * keep it, and it is discarded either way. Game results are stored as attempts of their own.
 */
#include "app/form1.h"

#include "history/base_historial.h"
#include "history/ventana_progreso.h"
#include "ui/mensajes.h"

#include <QFileInfo>

namespace velotip {

// ---- The learner's record -------------------------------------------------------------------

TBaseHistorial &TForm1::Historial() {
    // Built on first use; with no folder configured, the record is kept in the progress file's
    // folder.
    if (!historial) {
        const QString carpeta = CarpetaHistorial.isEmpty()
                                    ? QFileInfo(ArchivoProgreso.Ruta()).absolutePath()
                                    : CarpetaHistorial;
        historial = std::make_unique<TBaseHistorial>(carpeta);
        historial->Avisar = [](const QString &texto) { MostrarMensaje(texto, tmAviso); };
    }
    return *historial;
}

TTextoPracticado TForm1::TextoEnPractica() const {
    TTextoPracticado texto;
    // Checked before the lesson case because a weak-key lesson keeps the course's lesson number in
    // Estado.NLeccion.
    if (leccionDebiles) {
        texto.Tipo = TTipoTexto::Archivo;
        texto.Nombre = NombreLeccionDebiles();
    } else if (Estado.NLeccion > 0) {
        texto.Tipo = TTipoTexto::Leccion;
        texto.Pack = PackElegido();
        texto.Numero = Estado.NLeccion;
        texto.Nombre = LabelArchivo->text();
    } else if (Estado.Examen) {
        texto.Tipo = TTipoTexto::Examen;
        texto.Numero = examenEnPractica;
        texto.Nombre = archivoEnPractica.isEmpty() ? LabelArchivo->text() : archivoEnPractica;
    } else {
        texto.Tipo = TTipoTexto::Archivo;
        texto.Nombre = archivoEnPractica.isEmpty() ? LabelArchivo->text() : archivoEnPractica;
    }
    return texto;
}

TIntento TForm1::CerrarIntento(bool terminado) {
    TIntento intento = Registro.Cerrar(Estado, terminado);
    // Begun without a user and saved as one since: the whole attempt is the user's.
    if (intento.Usuario.isEmpty()) intento.Usuario = Estado.NombreUsuario;
    return intento;
}

void TForm1::TeclaJuzgada(QChar esperado, QChar tecleado, bool correcta) {
    if (!Registro.Activo()) Registro.Empezar(TextoEnPractica(), Estado.NombreUsuario);
    Registro.Tecla(esperado, tecleado, correcta);
}

void TForm1::AntesDeReiniciar() {
    GuardarIntentoSinTerminar();
    archivoEnPractica.clear();
    examenEnPractica = 0;
    leccionDebiles = false;
}

QString TForm1::GuardarIntentoTerminado() {
    if (!Registro.Activo()) return QString();
    const TIntento intento = CerrarIntento(true);
    TBaseHistorial &base = Historial();
    // Looked up before the new attempt is stored, so the comparison is only against attempts
    // already in the record.
    const std::optional<TIntento> previo =
        base.IntentoAnterior(intento.Usuario, intento.Texto, intento.Inicio);
    base.Guardar(intento, Registro);
    return TextoComparacionPPM(intento.PPM, previo);
}

void TForm1::GuardarIntentoSinTerminar() {
    if (Registro.Conservar(false)) Historial().Guardar(CerrarIntento(false), Registro);
    // Discarded whether or not it was kept, so the next judged key opens a fresh attempt.
    Registro.Descartar();
}

void TForm1::GuardarPartida(const QString &juego, qint32 puntos, qint32 aciertos, qint32 errores,
                            qint32 segundos) {
    TRegistroIntento partida;
    // The start time is set back by the game's length, so a 90-second game saved now is dated 90
    // seconds ago.
    partida.Empezar({TTipoTexto::Juego, 0, 0, juego}, Estado.NombreUsuario,
                    QDateTime::currentDateTime().addSecs(-segundos));
    Historial().Guardar(partida.CerrarJuego(puntos, aciertos, errores, segundos), partida);
}

void TForm1::mnuVerProgresoClick() {
    EjecutarModal([this] {
        std::optional<TTextoPracticado> actual;
        // The text in practice is passed as current only while the position on the line is not
        // zero.
        if (Estado.PosEnLinea != 0) actual = TextoEnPractica();
        TFProgreso ventana(Historial(), Estado.NombreUsuario, actual, this);
        ventana.exec();
    });
}

} // namespace velotip
