/*
 * Builds each window owned by the main window on its first request and keeps it for later calls.
 * Callbacks are wired once, at creation. The results report pulls its figures from the main
 * window's labels through a provider. The games play their sounds through the main window and
 * store their score through GuardarPartida when a match ends. The users dialog is pointed at the
 * current progress file on every request, not only at creation.
 */
#include "app/form1.h"
#include "app/ordenes.h"
#include "base/configuracion.h"

#include "app/acerca.h"
#include "app/consejos.h"
#include "course/curso.h"
#include "games/juego_agua.h"
#include "games/letra_escurridiza.h"
#include "games/letra_navegante.h"
#include "online/actualizar.h"
#include "online/descarga.h"
#include "reports/resultados.h"
#include "reports/resultados_examen.h"
#include "reports/ver_examen.h"
#include "users/usuarios.h"

namespace velotip {

// ---- The windows opened from the main window, each built the first time it is needed --------

namespace {

// The name a game's score is kept under: its menu item without the accelerator and the dots.
QString NombreJuego(const QAction *item) {
    // "&Letra navegante..." gives "Letra navegante"; only a trailing three-dot run is removed.
    QString texto = item->text().remove(u'&');
    if (texto.endsWith(QStringLiteral("..."))) texto.chop(3);
    return texto;
}

} // namespace

TFResultados &TOrdenes::Resultados() {
    if (!FResultados) {
        FResultados = new TFResultados(&v);
        // The provider reads the labels each time it is called, so the report shows their values
        // at that moment.
        FResultados->FijarProveedorDatos([this] {
            TDatosInforme d;
            d.Archivo = v.LabelArchivo->text();
            d.PPM = v.LabelPPM->text();
            d.Tiempo = v.LabelTiempo->text();
            d.NErrores = v.LabelNErrores->text();
            d.NAciertos = v.LabelNAciertos->text();
            d.Nota = v.LabelNota->text();
            d.Usuario = v.LabelUsuario->text();
            return d;
        });
    }
    return *FResultados;
}

TFResultadosExamen &TOrdenes::ResultadosExamen() {
    if (!FResultadosExamen) FResultadosExamen = new TFResultadosExamen(&v);
    return *FResultadosExamen;
}

TFVerExamen &TOrdenes::VisorExamen() {
    if (!FVerExamen) FVerExamen = new TFVerExamen(&v);
    return *FVerExamen;
}

TFUsuarios &TOrdenes::Usuarios() {
    if (!FUsuarios) FUsuarios = new TFUsuarios(&v);
    // Assigned on every call, so a change of progress file changes the listed names.
    FUsuarios->Archivo = ArchivoProgreso; // lists the names of the file in use
    return *FUsuarios;
}

TFConsejos &TOrdenes::Consejos() {
    if (!FConsejos) FConsejos = new TFConsejos(&v);
    return *FConsejos;
}

TFAcercahttp &TOrdenes::Acercahttp() {
    if (!FAcercahttp) {
        FAcercahttp = new TFAcercahttp(&v);
        FAcercahttp->Sonar = [this](const QString &nombre) { v.SonarRecurso(nombre); };
    }
    return *FAcercahttp;
}

TFActualizar &TOrdenes::Actualizar() {
    if (!FActualizar) {
        FActualizar = new TFActualizar(&v);
        FActualizar->FijarBase(DireccionWebPrograma());
    }
    return *FActualizar;
}

// The games' key sounds keep to the option, as the practice's do, and each game's end leaves
// its score in the record.
TFJuegoAgua &TOrdenes::JuegoAgua() {
    if (!FJuegoAgua) {
        FJuegoAgua = new TFJuegoAgua(TextosCurso().value(160), &v);
        TReglasAgua &agua = FJuegoAgua->Reglas;
        agua.Sonar = [this](const QString &nombre) { v.SonarRecurso(nombre); };
        // The game's name is worked out once, at creation. Points and hits both receive the
        // written count. The elapsed milliseconds are cut down to whole seconds, so 95400 ms is
        // recorded as 95.
        agua.PartidaTerminada = [this, &agua, juego = NombreJuego(v.mnuJuegoAgua)] {
            GuardarPartida(juego, agua.Escritos, agua.Escritos, agua.Perdidos,
                           qint32(agua.RelojPartida.elapsed() / 1000));
        };
    }
    return *FJuegoAgua;
}

namespace {

// Shared by both letter games. ventana is a reference to TOrdenes' own pointer, so the window
// built here is kept for later calls. Total() goes in as points, positive points as hits and
// negative points as errors.
template <class Ventana>
Ventana &VentanaLetra(Ventana *&ventana, TOrdenes &ordenes, TForm1 &principal,
                      const QAction *item) {
    if (!ventana) {
        ventana = new Ventana(&principal);
        TReglasLetra &reglas = ventana->Reglas;
        reglas.Sonar = [&principal](const QString &nombre) { principal.SonarRecurso(nombre); };
        reglas.PartidaTerminada = [&ordenes, &reglas, juego = NombreJuego(item)] {
            ordenes.GuardarPartida(juego, reglas.Total(), reglas.PuntosPositivos,
                                   reglas.PuntosNegativos,
                                   qint32(reglas.RelojPartida.elapsed() / 1000));
        };
    }
    return *ventana;
}

} // namespace

TFLetraNavegante &TOrdenes::LetraNavegante() {
    return VentanaLetra(FLetraNavegante, *this, v, v.mnuJuegoNavegante);
}

TFLetraEscurridiza &TOrdenes::LetraEscurridiza() {
    return VentanaLetra(FLetraEscurridiza, *this, v, v.mnuJuegoEscurridiza);
}

} // namespace velotip
