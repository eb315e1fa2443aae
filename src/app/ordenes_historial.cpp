/*
 * Links the practice to the learner's record of attempts. The first judged keystroke opens an
 * attempt, tagged with the text being typed. That attempt is closed and stored when the text is
 * finished, dropped or reset; a game ending stores one of its own. The record store is built on
 * first need and then shared by saving, comparison and the progress window. A finished attempt is
 * compared by speed with the earlier attempt at the same text.
 */
#include "app/form1.h"
#include "app/ordenes.h"

#include "history/base_historial.h"
#include "history/ventana_progreso.h"
#include "reports/resultados.h"
#include "reports/resultados_examen.h"
#include "ui/mensajes.h"

#include <QFileInfo>

namespace velotip {

// ---- The learner's record -------------------------------------------------------------------

TBaseHistorial &TOrdenes::Historial() {
    // Built only once, so the folder is fixed by the settings at the first call and later calls
    // return the same store.
    if (!historial) {
        // An empty CarpetaHistorial puts the record in the folder that holds the progress file.
        const QString carpeta = CarpetaHistorial.isEmpty()
                                    ? QFileInfo(ArchivoProgreso.Ruta()).absolutePath()
                                    : CarpetaHistorial;
        historial = std::make_unique<TBaseHistorial>(carpeta);
        // Warnings raised by the store reach the user as warning messages.
        historial->Avisar = [](const QString &texto) { MostrarMensaje(texto, tmAviso); };
    }
    return *historial;
}

// The order of the checks picks the type. A weak-keys lesson still carries the course's lesson
// number, so it must be tested before NLeccion > 0 or it would be recorded as that course lesson.
TTextoPracticado TOrdenes::TextoEnPractica() const {
    TTextoPracticado texto;
    if (leccionDebiles) {
        texto.Tipo = TTipoTexto::Archivo;
        texto.Nombre = NombreLeccionDebiles();
    } else if (v.Estado.NLeccion > 0) {
        texto.Tipo = TTipoTexto::Leccion;
        texto.Pack = PackElegido();
        texto.Numero = v.Estado.NLeccion;
        texto.Nombre = v.LabelArchivo->text();
    } else if (v.Estado.Examen) {
        texto.Tipo = TTipoTexto::Examen;
        texto.Numero = examenEnPractica;
        // The path of the loaded file is preferred, and the shown name is used when no path is
        // set.
        texto.Nombre = archivoEnPractica.isEmpty() ? v.LabelArchivo->text() : archivoEnPractica;
    } else {
        texto.Tipo = TTipoTexto::Archivo;
        texto.Nombre = archivoEnPractica.isEmpty() ? v.LabelArchivo->text() : archivoEnPractica;
    }
    return texto;
}

TIntento TOrdenes::CerrarIntento(bool terminado) {
    TIntento intento = Registro.Cerrar(v.Estado, terminado);
    // Begun without a user and saved as one since: the whole attempt is the user's.
    if (intento.Usuario.isEmpty()) intento.Usuario = v.Estado.NombreUsuario;
    return intento;
}

void TOrdenes::TeclaJuzgada(QChar esperado, QChar tecleado, bool correcta) {
    // The attempt starts at the first judged key, so a text opened and never typed leaves nothing
    // in the record.
    if (!Registro.Activo()) Registro.Empezar(TextoEnPractica(), v.Estado.NombreUsuario);
    Registro.Tecla(esperado, tecleado, correcta);
}

void TOrdenes::AntesDeReiniciar() {
    // What was typed is saved first, and then the markers that name the current text are cleared
    // for whatever is loaded next.
    GuardarIntentoSinTerminar();
    archivoEnPractica.clear();
    examenEnPractica = 0;
    leccionDebiles = false;
}

QString TOrdenes::GuardarIntentoTerminado() {
    // With no open attempt nothing is saved, and the empty string means no comparison is shown.
    if (!Registro.Activo()) return QString();
    const TIntento intento = CerrarIntento(true);
    TBaseHistorial &base = Historial();
    // The earlier attempt at the same text by the same user is read before this one is stored, and
    // the comparison line is built from its speed and this one's.
    const std::optional<TIntento> previo =
        base.IntentoAnterior(intento.Usuario, intento.Texto, intento.Inicio);
    base.Guardar(intento, Registro);
    return TextoComparacionPPM(intento.PPM, previo);
}

void TOrdenes::GuardarIntentoSinTerminar() {
    // Conservar(false) decides whether the unfinished attempt is worth keeping. Either way the
    // recorder is discarded, so the next key opens a new attempt.
    if (Registro.Conservar(false)) Historial().Guardar(CerrarIntento(false), Registro);
    Registro.Descartar();
}

void TOrdenes::GuardarPartida(const QString &juego, qint32 puntos, qint32 aciertos, qint32 errores,
                              qint32 segundos) {
    // A recorder of its own, so a game never touches the practice attempt held in Registro.
    TRegistroIntento partida;
    // The start is set back by the game's length: a 90-second game ending at 10:01:30 is recorded
    // as begun at 10:00:00.
    partida.Empezar({TTipoTexto::Juego, 0, 0, juego}, v.Estado.NombreUsuario,
                    QDateTime::currentDateTime().addSecs(-segundos));
    Historial().Guardar(partida.CerrarJuego(puntos, aciertos, errores, segundos), partida);
}

void TOrdenes::MostrarResultados(int nota) {
    TFResultados &informe = Resultados();
    informe.FijarNota(nota);
    // The attempt is saved when the report opens, and the returned text is the comparison shown in
    // it.
    informe.FijarComparacion(GuardarIntentoTerminado());
    informe.exec();
}

void TOrdenes::MostrarResultadosExamen() {
    GuardarIntentoTerminado(); // an exam is compared with nothing: its report stands alone
    TFResultadosExamen &informe = ResultadosExamen();
    informe.Rellenar(v.Estado.ExamenOriginal, v.Estado.ExamenEscrito, v.LabelPPM->text(),
                     v.LabelNErrores->text(), v.LabelNota->text());
    informe.exec();
}

void TOrdenes::mnuVerProgresoClick() {
    EjecutarModal([this] {
        std::optional<TTextoPracticado> actual;
        // A current text is passed only when the position in the line is not zero.
        if (v.Estado.PosEnLinea != 0) actual = TextoEnPractica();
        TFProgreso ventana(Historial(), v.Estado.NombreUsuario, actual, &v);
        ventana.exec();
    });
}

} // namespace velotip
