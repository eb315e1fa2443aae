#pragma once

#include "practice/opciones.h"

#include <QMenu>

class QAction;
class QActionGroup;
namespace velotip {

class TForm1;
class TOrdenes;
class TEtiquetaPulsable;

// The submenus and items of the main window's menu, which the window names as its own. The
// lessons' submenu is filled by the commands, with the weak-key practice at its end.
struct TElementosMenu {
    QMenu *mnuUsuario, *mnuLecciones, *mnuJuegos, *mnuOpciones, *mnuCurso, *mnuExamenes, *mnuAyuda;
    QAction *mnuAbrirUsuario, *mnuGuardarComoUsuario, *mnuGuardarUsuario, *mnuSalir,
        *mnuVerProgreso;
    QAction *mnuJuegoAgua, *mnuJuegoNavegante, *mnuJuegoEscurridiza;
    QAction *mnuDescargarLeccionesExtra, *mnuSuTema, *mnuTipoLetra, *mnuConSonido, *mnuDiferenciar,
        *mnuNoLetrasEspeciales, *mnuManos, *mnuTeclado, *mnuTecladoColorines, *mnuVerLineaSiguiente,
        *mnuNoRomperPalabras, *mnuVerOcultarResultados;
    QAction *mnuTecladoNormal, *mnuTecladoNumerico, *mnuCursoBruto, *mnuCursoCompleto2;
    QAction *mnuSuExamen;
    QAction *mnuConsejos, *mnuConsejosGenerales, *mnuComprobarActualizaciones, *mnuVisitarWeb,
        *mnuAcerca;
    QActionGroup *GrupoPacks;
    QAction *mnuTeclasDebiles = nullptr;
};

// The main window's menu: a model that is never shown as a menu bar, whose items run the
// window's commands, and the pop-up the title labels open with copies of a submenu.
class TMenuVentana : public QObject {
    Q_OBJECT
  public:
    explicit TMenuVentana(TForm1 &ventana);

    // Builds the submenus and their items into the window's.
    void Crear();

    QMenu MainMenu1;
    QMenu PopupMenu1;

    // Fills the pop-up with copies of a submenu's items (without opening it).
    void LlenarPopup(QMenu *submenu);
    // Opens the pop-up with a submenu's items under a title label.
    void DesplegarSubmenu(QMenu *submenu, TEtiquetaPulsable *etiqueta);
    QAction *CopiarElementoMenu(QAction *item, QObject *padre);

  private:
    // A ticked item that writes its option into the window's store, then runs `manejador` of
    // `receptor` (the window or its commands) if there is one.
    template <class Receptor = TOrdenes>
    QAction *Opcion(QMenu *menu, const char *nombre, const QString &texto,
                    bool TOpcionesPractica::*opcion, Receptor *receptor = nullptr,
                    void (Receptor::*manejador)() = nullptr);
    template <class Receptor>
    QAction *Orden(QMenu *menu, const char *nombre, const QString &texto, Receptor &receptor,
                   void (Receptor::*manejador)());

    TForm1 &v;
    TElementosMenu &m; // the window's
};

} // namespace velotip
