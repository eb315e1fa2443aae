#pragma once

#include "practice/opciones.h"

#include <QMenu>

class QAction;
class QActionGroup;
namespace velotip {

class TForm1;
class TEtiquetaPulsable;

// The main window's commands: a menu model that is never shown as a menu bar, whose items
// run the window's handlers, and the pop-up the title labels open with copies of a submenu.
class TMenuVentana : public QObject {
    Q_OBJECT
  public:
    explicit TMenuVentana(TForm1 &ventana) : v(ventana) {}

    // Builds the submenus and their items.
    void Crear();

    QMenu MainMenu1;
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
    QMenu PopupMenu1;

    // Fills the pop-up with copies of a submenu's items (without opening it).
    void LlenarPopup(QMenu *submenu);
    // Opens the pop-up with a submenu's items under a title label.
    void DesplegarSubmenu(QMenu *submenu, TEtiquetaPulsable *etiqueta);
    QAction *CopiarElementoMenu(QAction *item, QObject *padre);

  private:
    // A ticked item that writes its option into the window's store, then runs `manejador`.
    QAction *Opcion(QMenu *menu, const char *nombre, const QString &texto,
                    bool TOpcionesPractica::*opcion, void (TForm1::*manejador)() = nullptr);
    QAction *Orden(QMenu *menu, const char *nombre, const QString &texto,
                   void (TForm1::*manejador)());

    TForm1 &v;
};

} // namespace velotip
