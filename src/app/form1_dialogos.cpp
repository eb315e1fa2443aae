/*
 * Builds each window reached from the main window the first time it is asked for: the window gets
 * the main window as its parent, is kept in a member pointer, and is returned again on later
 * calls. When it is built, each window is given what it needs from the main window. The results
 * report gets a provider that reads the result labels. Sounds go through SonarRecurso, so they
 * follow the sound option. The update window gets the program's web base. Each game gets a
 * callback that records its finished game under a name taken from its menu item.
 */
#include "app/form1.h"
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

// ---- The windows opened from this one, each built the first time it is needed ---------------

namespace {

// The name a game's score is kept under: its menu item without the accelerator and the dots.
QString NombreJuego(const QAction *item) {
    // For example, "&Letra navegante..." gives "Letra navegante": every ampersand is removed, but
    // only a trailing "..." is cut.
    QString texto = item->text().remove(u'&');
    if (texto.endsWith(QStringLiteral("..."))) texto.chop(3);
    return texto;
}

} // namespace

TFResultados &TForm1::Resultados() {
    if (!FResultados) {
        FResultados = new TFResultados(this);
        // The labels are read each time the report asks, so it shows what the results panel shows
        // at that moment, not what it showed when the window was built.
        FResultados->FijarProveedorDatos([this] {
            TDatosInforme d;
            d.Archivo = LabelArchivo->text();
            d.PPM = LabelPPM->text();
            d.Tiempo = LabelTiempo->text();
            d.NErrores = LabelNErrores->text();
            d.NAciertos = LabelNAciertos->text();
            d.Nota = LabelNota->text();
            d.Usuario = LabelUsuario->text();
            return d;
        });
    }
    return *FResultados;
}

TFResultadosExamen &TForm1::ResultadosExamen() {
    if (!FResultadosExamen) FResultadosExamen = new TFResultadosExamen(this);
    return *FResultadosExamen;
}

TFVerExamen &TForm1::VisorExamen() {
    if (!FVerExamen) FVerExamen = new TFVerExamen(this);
    return *FVerExamen;
}

TFUsuarios &TForm1::Usuarios() {
    if (!FUsuarios) FUsuarios = new TFUsuarios(this);
    // Set on every call, not only the first, so a progress file changed since the window was built
    // is the one listed.
    FUsuarios->Archivo = ArchivoProgreso; // lists the names of the file in use
    return *FUsuarios;
}

TFConsejos &TForm1::Consejos() {
    if (!FConsejos) FConsejos = new TFConsejos(this);
    return *FConsejos;
}

TFAcercahttp &TForm1::Acercahttp() {
    if (!FAcercahttp) {
        FAcercahttp = new TFAcercahttp(this);
        FAcercahttp->Sonar = [this](const QString &nombre) { SonarRecurso(nombre); };
    }
    return *FAcercahttp;
}

TFActualizar &TForm1::Actualizar() {
    if (!FActualizar) {
        FActualizar = new TFActualizar(this);
        FActualizar->FijarBase(DireccionWebPrograma());
    }
    return *FActualizar;
}

// The games' key sounds keep to the option, as the practice's do, and each game's end leaves
// its score in the record.
TFJuegoAgua &TForm1::JuegoAgua() {
    if (!FJuegoAgua) {
        FJuegoAgua = new TFJuegoAgua(TextosCurso().value(160), this);
        TReglasAgua &agua = FJuegoAgua->Reglas;
        agua.Sonar = [this](const QString &nombre) { SonarRecurso(nombre); };
        // The name is worked out once, when the window is built, and captured by value. The time
        // is given in whole seconds: 95 500 ms gives 95.
        agua.PartidaTerminada = [this, &agua, juego = NombreJuego(mnuJuegoAgua)] {
            GuardarPartida(juego, agua.Escritos, agua.Escritos, agua.Perdidos,
                           qint32(agua.RelojPartida.elapsed() / 1000));
        };
    }
    return *FJuegoAgua;
}

namespace {

// Used by both letter games, whose windows share the same kind of rules. The pointer is taken by
// reference, so the window that is built is stored in the caller's member.
template <class Ventana>
Ventana &VentanaLetra(Ventana *&ventana, TForm1 &principal, const QAction *item) {
    if (!ventana) {
        ventana = new Ventana(&principal);
        TReglasLetra &reglas = ventana->Reglas;
        reglas.Sonar = [&principal](const QString &nombre) { principal.SonarRecurso(nombre); };
        reglas.PartidaTerminada = [&principal, &reglas, juego = NombreJuego(item)] {
            principal.GuardarPartida(juego, reglas.Total(), reglas.PuntosPositivos,
                                     reglas.PuntosNegativos,
                                     qint32(reglas.RelojPartida.elapsed() / 1000));
        };
    }
    return *ventana;
}

} // namespace

TFLetraNavegante &TForm1::LetraNavegante() {
    // The menu item's text is read only when the window is first built, so scores are kept under
    // the name the item had at that time.
    return VentanaLetra(FLetraNavegante, *this, mnuJuegoNavegante);
}

TFLetraEscurridiza &TForm1::LetraEscurridiza() {
    return VentanaLetra(FLetraEscurridiza, *this, mnuJuegoEscurridiza);
}

} // namespace velotip
