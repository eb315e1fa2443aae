#include "app/form1.h"

#include "history/base_historial.h"
#include "ui/mensajes.h"
#include "users/avance_usuario.h"
#include "users/usuarios.h"

namespace velotip {

// ---- Users and progress ------------------------------------------------------------------

void TForm1::mnuGuardarUsuarioClick(int tag) {
    if (Estado.NLeccion <= 0) {
        MostrarMensaje(QStringLiteral("Solo se puede guardar el avance de las lecciones del curso"),
                       tmAviso);
        return;
    }
    TimerPPM.stop(); // until the next keystroke
    Registro.CortarTiempo();
    if (tag == 1 || Estado.NombreUsuario.isEmpty()) {
        TFUsuarios &dialogo = Usuarios();
        dialogo.Modo = modoGuardar;
        if (dialogo.exec() != QDialog::Accepted) return;
        Estado.NombreUsuario = dialogo.Nombre();
    }
    TDatosUsuario datos = DatosDeAvance(Estado);
    if (leccionDebiles) {
        // The place and counts belong to a text of its own: the course's lesson is kept, to be
        // taken up from its start.
        datos.NLinea = datos.PosEnLinea = 0;
        datos.NAciertos = datos.NErrores = datos.NSegundos = 0;
    }
    if (!GuardarDatosUsuario(datos)) return;
    Estado.Guardado = true;
    // What was practised without a user in this run is now this user's.
    if (historial) historial->MoverAnonimos(Estado.NombreUsuario);
    MostrarMensaje(QStringLiteral("Se han guardado los datos de: ") + Estado.NombreUsuario,
                   tmInformacion);
}

bool TForm1::GuardarDatosUsuario(const TDatosUsuario &datos) {
    QString error;
    if (!ArchivoProgreso.Escribir(datos, &error)) {
        MostrarMensaje(error, tmError);
        return false;
    }
    LabelUsuario->setText(QStringLiteral("Usuario: ") + datos.Nombre);
    return true;
}

TDatosUsuario TForm1::LeerDatosUsuario(const QString &nombre) {
    const TDatosUsuario datos = ArchivoProgreso.Leer(nombre);
    LabelUsuario->setText(QStringLiteral("Usuario: ") + nombre);
    return datos;
}

void TForm1::mnuAbrirUsuarioClick() {
    if (!PreguntarGuardarAvance()) return;
    TFUsuarios &dialogo = Usuarios();
    dialogo.Modo = modoAbrir;
    if (dialogo.exec() != QDialog::Accepted) return;
    const QString nombre = dialogo.Nombre();
    const TDatosUsuario datos = ArchivoProgreso.Leer(nombre);
    if (!AvanceValido(datos)) {
        MostrarMensaje(
            QStringLiteral("No se puede abrir el usuario ") + nombre +
                QStringLiteral(": los datos guardados no son válidos (pack %1, lección %2).")
                    .arg(datos.NCurso)
                    .arg(datos.NLeccion),
            tmError);
        return;
    }
    RestaurarDatosUsuario(LeerDatosUsuario(nombre));
}

bool TForm1::RestaurarDatosUsuario(const TDatosUsuario &datos) {
    if (!AvanceValido(datos)) return false;
    QAction *pack = mnuCurso->actions().at(datos.NCurso);
    pack->setChecked(true);
    SeleccionarPack(datos.NCurso);
    mnuLeccionClick(mnuLecciones->actions().at(datos.NLeccion - 1));
    RestaurarContadores(datos, Estado);
    // A place that is not in the lesson (as saved after a finished text) restarts the lesson
    // at its first line, keeping the counts.
    Motor.RestaurarPosicion(datos.NLinea, datos.PosEnLinea);
    Estado.Guardado = true;
    MostrarEstadisticas();
    return true;
}

bool TForm1::PreguntarGuardarAvance() {
    const bool corria = TimerPPM.isActive();
    TimerPPM.stop();
    if (!Estado.Guardado && Estado.NLeccion != 0 && !Estado.NombreUsuario.isEmpty()) {
        switch (PreguntarSiNoCancelar(
            QStringLiteral("No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"))) {
        case respSi:
            mnuGuardarUsuarioClick(mnuGuardarUsuario->data().toInt());
            // A save that failed leaves the work unsaved: do not go on and lose it.
            if (!Estado.Guardado) return false;
            break;
        case respNo:
            break;
        default:
            return false;
        }
    }
    if (corria) TimerPPM.start();
    return true;
}

} // namespace velotip
