/*
 * Builds the main window's menu model and the pop-up the title labels open. Crear fills MainMenu1
 * with submenus and items and stores each one in the window's TElementosMenu. Orden makes plain
 * items that run a handler on the window or its commands. Opcion makes ticked items that write a
 * practice option and may then run a handler. LlenarPopup and DesplegarSubmenu refill PopupMenu1
 * with copies of one of those submenus, whose clicks trigger the originals, so the pop-ups rely on
 * the submenus Crear made.
 */
#include "app/menu_ventana.h"
#include "app/form1.h"

#include "ui/etiqueta_pulsable.h"
#include "ui/paneles.h"

#include <QActionGroup>
#include <QLabel>

namespace velotip {

// m refers to the window itself, seen as its TElementosMenu, so every item stored here becomes one
// of the window's fields.
TMenuVentana::TMenuVentana(TForm1 &ventana) : v(ventana), m(ventana) {}

template <class Receptor>
QAction *TMenuVentana::Opcion(QMenu *menu, const char *nombre, const QString &texto,
                              bool TOpcionesPractica::*opcion, Receptor *receptor,
                              void (Receptor::*manejador)()) {
    QAction *a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nombre));
    a->setCheckable(true);
    // The first mark is read from the stored option, so the menu opens in agreement with it.
    a->setChecked(v.Opciones.Valores().*opcion);
    // The mark changes before `triggered` comes, so the handler reads the new value; a mark
    // changed without the menu (a guide closed by its own box) is written too.
    connect(a, &QAction::toggled, this,
            [this, opcion](bool marcada) { v.Opciones.Fijar(opcion, marcada); });
    // With no receptor, as for the sound and letter-check options, the item only writes its
    // option.
    if (receptor) connect(a, &QAction::triggered, receptor, manejador);
    return a;
}

template <class Receptor>
QAction *TMenuVentana::Orden(QMenu *menu, const char *nombre, const QString &texto,
                             Receptor &receptor, void (Receptor::*manejador)()) {
    QAction *a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nombre));
    // Unlike Opcion, these items are not ticked and touch no option.
    connect(a, &QAction::triggered, &receptor, manejador);
    return a;
}

void TMenuVentana::Crear() {
    TOrdenes &o = v.Ordenes;
    auto submenu = [&](const char *nombre, const QString &titulo) {
        // Each submenu is named after its field, like every item, so it can be found by object
        // name.
        QMenu *menu = MainMenu1.addMenu(titulo);
        menu->setObjectName(QLatin1String(nombre));
        return menu;
    };
    // An item that opens a text file of the learner's, text files offered first.
    auto archivoPropio = [&](QMenu *menu, const char *nombre, const QString &texto) {
        QAction *a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        // Both own-file items carry 2 as data, which mnuCargarLeccionClick reads through the item
        // it receives.
        a->setData(2);
        connect(a, &QAction::triggered, &o, [this, a] { v.Ordenes.mnuCargarLeccionClick(a); });
        return a;
    };
    m.mnuUsuario = submenu("mnuUsuario", QStringLiteral("&Usuarios"));
    m.mnuAbrirUsuario =
        Orden(m.mnuUsuario, "mnuAbrirUsuario", QStringLiteral("&Abrir usuario existente..."), o,
              &TOrdenes::mnuAbrirUsuarioClick);
    // The item's data is carried into its pop-up copies by CopiarElementoMenu.
    m.mnuAbrirUsuario->setData(0);
    m.mnuGuardarComoUsuario =
        m.mnuUsuario->addAction(QStringLiteral("Guardar avance como usuario..."));
    m.mnuGuardarComoUsuario->setObjectName(QStringLiteral("mnuGuardarComoUsuario"));
    m.mnuGuardarComoUsuario->setData(1);
    m.mnuGuardarUsuario = m.mnuUsuario->addAction(QStringLiteral("&Guardar avance"));
    m.mnuGuardarUsuario->setObjectName(QStringLiteral("mnuGuardarUsuario"));
    m.mnuGuardarUsuario->setData(0);
    // Both save items share one handler, which chooses by the data: 1 for saving under a new user,
    // 0 for saving the current one.
    for (QAction *a : {m.mnuGuardarComoUsuario, m.mnuGuardarUsuario})
        connect(a, &QAction::triggered, &o,
                [this, a] { v.Ordenes.mnuGuardarUsuarioClick(a->data().toInt()); });
    m.mnuUsuario->addSeparator()->setObjectName(QStringLiteral("N3"));
    m.mnuSalir =
        Orden(m.mnuUsuario, "mnuSalir", QStringLiteral("&Salir"), v, &TForm1::mnuSalirClick);
    // The learner's record comes after the items every learner knows, where it moves none.
    m.mnuUsuario->addSeparator()->setObjectName(QStringLiteral("NProgreso"));
    m.mnuVerProgreso = Orden(m.mnuUsuario, "mnuVerProgreso", QStringLiteral("Ver progreso..."), o,
                             &TOrdenes::mnuVerProgresoClick);

    // Left empty here; the commands add its lessons.
    m.mnuLecciones = submenu("mnuLecciones", QStringLiteral("&Lecciones"));

    m.mnuJuegos = submenu("mnuJuegos", QStringLiteral("&Juegos"));
    m.mnuJuegoAgua = Orden(m.mnuJuegos, "mnuJuegoAgua", QStringLiteral("&Lluvia de letras..."), o,
                           &TOrdenes::mnuJuegoAguaClick);
    m.mnuJuegoNavegante =
        Orden(m.mnuJuegos, "mnuJuegoNavegante", QStringLiteral("Juego de la letra na&vegante..."),
              o, &TOrdenes::mnuJuegoNaveganteClick);
    m.mnuJuegoEscurridiza = Orden(m.mnuJuegos, "mnuJuegoEscurridiza",
                                  QStringLiteral("Juego de la letra escurridi&za..."), o,
                                  &TOrdenes::mnuJuegoEscurridizaClick);

    m.mnuOpciones = submenu("mnuOpciones", QStringLiteral("&Opciones"));
    m.mnuDescargarLeccionesExtra = Orden(m.mnuOpciones, "mnuDescargarLeccionesExtra",
                                         QStringLiteral("Descargar Lecciones Extras..."), o,
                                         &TOrdenes::mnuDescargarLeccionesExtraClick);
    m.mnuSuTema = archivoPropio(m.mnuOpciones, "mnuSuTema",
                                QStringLiteral("&Abrir archivo txt con su propia Lección..."));
    m.mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N7"));
    m.mnuTipoLetra = Orden(m.mnuOpciones, "mnuTipoLetra", QStringLiteral("Tipo de &letra..."), o,
                           &TOrdenes::mnuTipoLetraClick);
    m.mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N1"));
    // No receptor: ticking only writes Sonido into the store.
    m.mnuConSonido = Opcion(m.mnuOpciones, "mnuConSonido", QStringLiteral("Con s&onidos de teclas"),
                            &TOpcionesPractica::Sonido);
    m.mnuDiferenciar = Opcion(m.mnuOpciones, "mnuDiferenciar",
                              QStringLiteral("&Diferenciar Mayúsculas de minúsculas"),
                              &TOpcionesPractica::Diferenciar);
    m.mnuNoLetrasEspeciales =
        Opcion(m.mnuOpciones, "mnuNoLetrasEspeciales",
               QStringLiteral("No chequear la letra \" ñ \" ni las vocales acentuadas"),
               &TOpcionesPractica::NoLetrasEspeciales);
    m.mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N4"));
    // The option is written on toggled, before TForm1::mnuManosClick runs on triggered, so the
    // handler sees the new value.
    m.mnuManos = Opcion(m.mnuOpciones, "mnuManos", QStringLiteral("Ver manos"),
                        &TOpcionesPractica::VerManos, &v, &TForm1::mnuManosClick);
    m.mnuTeclado = Opcion(m.mnuOpciones, "mnuTeclado", QStringLiteral("Ver teclado"),
                          &TOpcionesPractica::VerTeclado, &v, &TForm1::mnuTecladoClick);
    m.mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N5"));
    m.mnuTecladoColorines = Opcion(m.mnuOpciones, "mnuTecladoColorines",
                                   QStringLiteral("Diferenciar teclas de cada dedo con colores"),
                                   &TOpcionesPractica::Colorines);
    m.mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N6"));
    // Here the receptor is the commands object, not the window.
    m.mnuVerLineaSiguiente =
        Opcion(m.mnuOpciones, "mnuVerLineaSiguiente", QStringLiteral("Ver línea siguiente"),
               &TOpcionesPractica::VerLineaSiguiente, &o, &TOrdenes::mnuVerLineaSiguienteClick);
    m.mnuNoRomperPalabras =
        Opcion(m.mnuOpciones, "mnuNoRomperPalabras", QStringLiteral("No romper palabras"),
               &TOpcionesPractica::NoRomperPalabras, &o, &TOrdenes::mnuNoRomperPalabrasClick);
    m.mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N9"));
    m.mnuVerOcultarResultados =
        Orden(m.mnuOpciones, "mnuVerOcultarResultados", QStringLiteral("Ver/Ocultar resultados"), o,
              &TOrdenes::mnuVerOcultarResultadosClick);

    m.mnuCurso = submenu("mnuCurso", QStringLiteral("&Pack de lecciones"));
    // The group belongs to this object; with Exclusive, ticking one pack unticks the others.
    m.GrupoPacks = new QActionGroup(this);
    m.GrupoPacks->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    auto pack = [&](const char *nombre, const QString &texto) {
        QAction *a = m.mnuCurso->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        a->setCheckable(true);
        m.GrupoPacks->addAction(a);
        // All four packs share one handler, which gets the item so it can tell which pack was
        // chosen.
        connect(a, &QAction::triggered, &o, [this, a] { v.Ordenes.mnuTecladoNumericoClick(a); });
        return a;
    };
    m.mnuTecladoNormal =
        pack("mnuTecladoNormal", QStringLiteral("Lecciones del curso para el teclado normal"));
    m.mnuTecladoNumerico =
        pack("mnuTecladoNumerico", QStringLiteral("Lecciones del curso para el teclado numérico"));
    m.mnuCursoBruto = pack(
        "mnuCursoBruto", QStringLiteral("Lecciones del curso para el teclado normal (2º método)"));
    m.mnuCursoCompleto2 =
        pack("mnuCursoCompleto2",
             QStringLiteral("Lecciones del curso para el teclado normal (3º método)"));
    // setChecked emits toggled but not triggered, so ticking the first pack here loads nothing.
    m.mnuTecladoNormal->setChecked(true);

    m.mnuExamenes = submenu("mnuExamenes", QStringLiteral("Exámenes"));
    m.mnuSuExamen = archivoPropio(m.mnuExamenes, "mnuSuExamen",
                                  QStringLiteral("&Abrir archivo txt con su propio examen..."));
    // The exams' submenu gets only the own-exam item and this separator here.
    m.mnuExamenes->addSeparator()->setObjectName(QStringLiteral("N2"));

    m.mnuAyuda = submenu("mnuAyuda", QStringLiteral("&Ayuda"));
    m.mnuConsejos = Orden(m.mnuAyuda, "mnuConsejos", QStringLiteral("Consejos posturales..."), o,
                          &TOrdenes::mnuConsejosClick);
    m.mnuConsejosGenerales =
        Orden(m.mnuAyuda, "mnuConsejosGenerales", QStringLiteral("Consejos/Explicaciones"), o,
              &TOrdenes::mnuConsejosGeneralesClick);
    m.mnuAyuda->addSeparator()->setObjectName(QStringLiteral("N8"));
    m.mnuComprobarActualizaciones = Orden(m.mnuAyuda, "mnuComprobarActualizaciones",
                                          QStringLiteral("Comprobar actualizaci&ones..."), o,
                                          &TOrdenes::mnuComprobarActualizacionesClick);
    m.mnuAyuda->addSeparator()->setObjectName(QStringLiteral("N10"));
    // Runs the same command as clicking the LabelWeb1 link.
    m.mnuVisitarWeb =
        Orden(m.mnuAyuda, "mnuVisitarWeb", QStringLiteral("Visitar Web oficial  de Velotip"), o,
              &TOrdenes::LabelWeb1Click);
    m.mnuAcerca = Orden(m.mnuAyuda, "mnuAcerca", QStringLiteral("Acerca de Velotip..."), o,
                        &TOrdenes::mnuAcercaClick);
}
// ---- Pop-up submenus ----------------------------------------------------------------------

QAction *TMenuVentana::CopiarElementoMenu(QAction *item, QObject *padre) {
    // The copy is owned by padre, so it goes when the pop-up or pop-up submenu holding it is
    // deleted.
    auto *copia = new QAction(item->text(), padre);
    copia->setObjectName(item->objectName() + QStringLiteral("Copy"));
    copia->setShortcut(item->shortcut());
    copia->setCheckable(item->isCheckable());
    copia->setChecked(item->isChecked());
    copia->setEnabled(item->isEnabled());
    // Separators are copied as separators, so the pop-up keeps the submenu's grouping.
    copia->setSeparator(item->isSeparator());
    copia->setData(item->data());
    if (item->menu()) {
        // The copied submenu has no parent and deletes itself when closed; its items are copied
        // the same way, each owned by it.
        auto *sub = new QMenu(item->text());
        sub->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction *hijo : item->menu()->actions())
            sub->addAction(CopiarElementoMenu(hijo, sub));
        copia->setMenu(sub);
    }
    // The copy runs the source item's handler, so the state lives in the main menu.
    QPointer<QAction> fuente(item);
    // The QPointer turns a click on a copy whose source is gone into nothing.
    connect(copia, &QAction::triggered, this, [fuente] {
        if (fuente) fuente->trigger();
    });
    return copia;
}

void TMenuVentana::LlenarPopup(QMenu *submenu) {
    const QList<QAction *> viejos = PopupMenu1.actions();
    // Old copies are removed one by one and handed to deleteLater, which deletes them once control
    // returns to the event loop, so each fill starts from an empty pop-up.
    for (qsizetype i = viejos.size() - 1; i >= 0; --i) {
        PopupMenu1.removeAction(viejos[i]);
        viejos[i]->deleteLater();
    }
    for (QAction *a : submenu->actions())
        PopupMenu1.addAction(CopiarElementoMenu(a, &PopupMenu1));
}

void TMenuVentana::DesplegarSubmenu(QMenu *submenu, TEtiquetaPulsable *etiqueta) {
    LlenarPopup(submenu);
    // The pop-up opens at the label's bottom-left corner; exec returns when it closes, and only
    // then is the label's highlight removed.
    PopupMenu1.exec(etiqueta->mapToGlobal(QPoint(0, etiqueta->height())));
    etiqueta->QuitarRealce();
}

} // namespace velotip
