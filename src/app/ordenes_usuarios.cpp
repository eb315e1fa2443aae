#include "app/form1.h"
#include "app/ordenes.h"

#include "history/base_historial.h"
#include "ui/mensajes.h"
#include "users/avance_usuario.h"
#include "users/usuarios.h"

namespace velotip {

// ---- Users and progress ------------------------------------------------------------------

void TOrdenes::mnuGuardarUsuarioClick(int tag) {
    if (v.Estado.NLeccion <= 0) {
        MostrarMensaje(QStringLiteral("Solo se puede guardar el avance de las lecciones del curso"),
                       tmAviso);
        return;
    }
    v.TimerPPM.stop(); // until the next keystroke
    Registro.CortarTiempo();
    if (tag == 1 || v.Estado.NombreUsuario.isEmpty()) {
        TFUsuarios &dialogo = Usuarios();
        dialogo.Modo = modoGuardar;
        if (dialogo.exec() != QDialog::Accepted) return;
        v.Estado.NombreUsuario = dialogo.Nombre();
    }
    TDatosUsuario datos = DatosDeAvance(v.Estado);
    if (leccionDebiles) {
        // The place and counts belong to a text of its own: the course's lesson is kept, to be
        // taken up from its start.
        datos.NLinea = datos.PosEnLinea = 0;
        datos.NAciertos = datos.NErrores = datos.NSegundos = 0;
    }
    if (!GuardarDatosUsuario(datos)) return;
    v.Estado.Guardado = true;
    // What was practised without a user in this run is now this user's.
    if (historial) historial->MoverAnonimos(v.Estado.NombreUsuario);
    MostrarMensaje(QStringLiteral("Se han guardado los datos de: ") + v.Estado.NombreUsuario,
                   tmInformacion);
}

bool TOrdenes::GuardarDatosUsuario(const TDatosUsuario &datos) {
    QString error;
    if (!ArchivoProgreso.Escribir(datos, &error)) {
        MostrarMensaje(error, tmError);
        return false;
    }
    v.LabelUsuario->setText(QStringLiteral("Usuario: ") + datos.Nombre);
    return true;
}

TDatosUsuario TOrdenes::LeerDatosUsuario(const QString &nombre) {
    const TDatosUsuario datos = ArchivoProgreso.Leer(nombre);
    v.LabelUsuario->setText(QStringLiteral("Usuario: ") + nombre);
    return datos;
}

void TOrdenes::mnuAbrirUsuarioClick() {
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

bool TOrdenes::RestaurarDatosUsuario(const TDatosUsuario &datos) {
    if (!AvanceValido(datos)) return false;
    v.mnuCurso->actions().at(datos.NCurso)->setChecked(true);
    SeleccionarPack(datos.NCurso);
    CargarLeccion(datos.NLeccion - 1);
    RestaurarContadores(datos, v.Estado);
    // A place that is not in the lesson (as saved after a finished text) restarts the lesson
    // at its first line, keeping the counts.
    v.Motor.RestaurarPosicion(datos.NLinea, datos.PosEnLinea);
    v.Estado.Guardado = true;
    v.MostrarEstadisticas();
    return true;
}

bool TOrdenes::PreguntarGuardarAvance() {
    const bool corria = v.TimerPPM.isActive();
    v.TimerPPM.stop();
    if (!v.Estado.Guardado && v.Estado.NLeccion != 0 && !v.Estado.NombreUsuario.isEmpty()) {
        switch (PreguntarSiNoCancelar(
            QStringLiteral("No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"))) {
        case respSi:
            mnuGuardarUsuarioClick(v.mnuGuardarUsuario->data().toInt());
            // A save that failed leaves the work unsaved: do not go on and lose it.
            if (!v.Estado.Guardado) return false;
            break;
        case respNo:
            break;
        default:
            return false;
        }
    }
    if (corria) v.TimerPPM.start();
    return true;
}

} // namespace velotip
