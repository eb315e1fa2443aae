#include "app/menu_ventana.h"
#include "app/form1.h"

#include "ui/etiqueta_pulsable.h"
#include "ui/paneles.h"

#include <QActionGroup>
#include <QLabel>

namespace velotip {

template <class Receptor>
QAction *TMenuVentana::Opcion(QMenu *menu, const char *nombre, const QString &texto,
                              bool TOpcionesPractica::*opcion, Receptor *receptor,
                              void (Receptor::*manejador)()) {
    QAction *a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nombre));
    a->setCheckable(true);
    a->setChecked(v.Opciones.Valores().*opcion);
    // The mark changes before `triggered` comes, so the handler reads the new value; a mark
    // changed without the menu (a guide closed by its own box) is written too.
    connect(a, &QAction::toggled, this,
            [this, opcion](bool marcada) { v.Opciones.Fijar(opcion, marcada); });
    if (receptor) connect(a, &QAction::triggered, receptor, manejador);
    return a;
}

template <class Receptor>
QAction *TMenuVentana::Orden(QMenu *menu, const char *nombre, const QString &texto,
                             Receptor &receptor, void (Receptor::*manejador)()) {
    QAction *a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nombre));
    connect(a, &QAction::triggered, &receptor, manejador);
    return a;
}

void TMenuVentana::Crear() {
    TOrdenes &o = v.Ordenes;
    auto submenu = [&](const char *nombre, const QString &titulo) {
        QMenu *m = MainMenu1.addMenu(titulo);
        m->setObjectName(QLatin1String(nombre));
        return m;
    };
    mnuUsuario = submenu("mnuUsuario", QStringLiteral("&Usuarios"));
    mnuAbrirUsuario =
        Orden(mnuUsuario, "mnuAbrirUsuario", QStringLiteral("&Abrir usuario existente..."), o,
              &TOrdenes::mnuAbrirUsuarioClick);
    mnuAbrirUsuario->setData(0);
    mnuGuardarComoUsuario = mnuUsuario->addAction(QStringLiteral("Guardar avance como usuario..."));
    mnuGuardarComoUsuario->setObjectName(QStringLiteral("mnuGuardarComoUsuario"));
    mnuGuardarComoUsuario->setData(1);
    mnuGuardarUsuario = mnuUsuario->addAction(QStringLiteral("&Guardar avance"));
    mnuGuardarUsuario->setObjectName(QStringLiteral("mnuGuardarUsuario"));
    mnuGuardarUsuario->setData(0);
    for (QAction *a : {mnuGuardarComoUsuario, mnuGuardarUsuario})
        connect(a, &QAction::triggered, &o,
                [this, a] { v.Ordenes.mnuGuardarUsuarioClick(a->data().toInt()); });
    mnuUsuario->addSeparator()->setObjectName(QStringLiteral("N3"));
    mnuSalir = Orden(mnuUsuario, "mnuSalir", QStringLiteral("&Salir"), v, &TForm1::mnuSalirClick);
    // The learner's record comes after the items every learner knows, where it moves none.
    mnuUsuario->addSeparator()->setObjectName(QStringLiteral("NProgreso"));
    mnuVerProgreso = Orden(mnuUsuario, "mnuVerProgreso", QStringLiteral("Ver progreso..."), o,
                           &TOrdenes::mnuVerProgresoClick);

    mnuLecciones = submenu("mnuLecciones", QStringLiteral("&Lecciones"));

    mnuJuegos = submenu("mnuJuegos", QStringLiteral("&Juegos"));
    mnuJuegoAgua = Orden(mnuJuegos, "mnuJuegoAgua", QStringLiteral("&Lluvia de letras..."), o,
                         &TOrdenes::mnuJuegoAguaClick);
    mnuJuegoNavegante =
        Orden(mnuJuegos, "mnuJuegoNavegante", QStringLiteral("Juego de la letra na&vegante..."), o,
              &TOrdenes::mnuJuegoNaveganteClick);
    mnuJuegoEscurridiza =
        Orden(mnuJuegos, "mnuJuegoEscurridiza", QStringLiteral("Juego de la letra escurridi&za..."),
              o, &TOrdenes::mnuJuegoEscurridizaClick);

    mnuOpciones = submenu("mnuOpciones", QStringLiteral("&Opciones"));
    mnuDescargarLeccionesExtra = Orden(mnuOpciones, "mnuDescargarLeccionesExtra",
                                       QStringLiteral("Descargar Lecciones Extras..."), o,
                                       &TOrdenes::mnuDescargarLeccionesExtraClick);
    mnuSuTema =
        mnuOpciones->addAction(QStringLiteral("&Abrir archivo txt con su propia Lección..."));
    mnuSuTema->setObjectName(QStringLiteral("mnuSuTema"));
    mnuSuTema->setData(2);
    connect(mnuSuTema, &QAction::triggered, &o,
            [this] { v.Ordenes.mnuCargarLeccionClick(mnuSuTema); });
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N7"));
    mnuTipoLetra = Orden(mnuOpciones, "mnuTipoLetra", QStringLiteral("Tipo de &letra..."), o,
                         &TOrdenes::mnuTipoLetraClick);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N1"));
    mnuConSonido = Opcion(mnuOpciones, "mnuConSonido", QStringLiteral("Con s&onidos de teclas"),
                          &TOpcionesPractica::Sonido);
    mnuDiferenciar = Opcion(mnuOpciones, "mnuDiferenciar",
                            QStringLiteral("&Diferenciar Mayúsculas de minúsculas"),
                            &TOpcionesPractica::Diferenciar);
    mnuNoLetrasEspeciales =
        Opcion(mnuOpciones, "mnuNoLetrasEspeciales",
               QStringLiteral("No chequear la letra \" ñ \" ni las vocales acentuadas"),
               &TOpcionesPractica::NoLetrasEspeciales);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N4"));
    mnuManos = Opcion(mnuOpciones, "mnuManos", QStringLiteral("Ver manos"),
                      &TOpcionesPractica::VerManos, &v, &TForm1::mnuManosClick);
    mnuTeclado = Opcion(mnuOpciones, "mnuTeclado", QStringLiteral("Ver teclado"),
                        &TOpcionesPractica::VerTeclado, &v, &TForm1::mnuTecladoClick);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N5"));
    mnuTecladoColorines = Opcion(mnuOpciones, "mnuTecladoColorines",
                                 QStringLiteral("Diferenciar teclas de cada dedo con colores"),
                                 &TOpcionesPractica::Colorines);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N6"));
    mnuVerLineaSiguiente =
        Opcion(mnuOpciones, "mnuVerLineaSiguiente", QStringLiteral("Ver línea siguiente"),
               &TOpcionesPractica::VerLineaSiguiente, &o, &TOrdenes::mnuVerLineaSiguienteClick);
    mnuNoRomperPalabras =
        Opcion(mnuOpciones, "mnuNoRomperPalabras", QStringLiteral("No romper palabras"),
               &TOpcionesPractica::NoRomperPalabras, &o, &TOrdenes::mnuNoRomperPalabrasClick);
    mnuOpciones->addSeparator()->setObjectName(QStringLiteral("N9"));
    mnuVerOcultarResultados =
        Orden(mnuOpciones, "mnuVerOcultarResultados", QStringLiteral("Ver/Ocultar resultados"), o,
              &TOrdenes::mnuVerOcultarResultadosClick);

    mnuCurso = submenu("mnuCurso", QStringLiteral("&Pack de lecciones"));
    GrupoPacks = new QActionGroup(this);
    GrupoPacks->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    auto pack = [&](const char *nombre, const QString &texto) {
        QAction *a = mnuCurso->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        a->setCheckable(true);
        GrupoPacks->addAction(a);
        connect(a, &QAction::triggered, &o, [this, a] { v.Ordenes.mnuTecladoNumericoClick(a); });
        return a;
    };
    mnuTecladoNormal =
        pack("mnuTecladoNormal", QStringLiteral("Lecciones del curso para el teclado normal"));
    mnuTecladoNumerico =
        pack("mnuTecladoNumerico", QStringLiteral("Lecciones del curso para el teclado numérico"));
    mnuCursoBruto = pack("mnuCursoBruto",
                         QStringLiteral("Lecciones del curso para el teclado normal (2º método)"));
    mnuCursoCompleto2 =
        pack("mnuCursoCompleto2",
             QStringLiteral("Lecciones del curso para el teclado normal (3º método)"));
    mnuTecladoNormal->setChecked(true);

    mnuExamenes = submenu("mnuExamenes", QStringLiteral("Exámenes"));
    mnuSuExamen =
        mnuExamenes->addAction(QStringLiteral("&Abrir archivo txt con su propio examen..."));
    mnuSuExamen->setObjectName(QStringLiteral("mnuSuExamen"));
    mnuSuExamen->setData(2);
    connect(mnuSuExamen, &QAction::triggered, &o,
            [this] { v.Ordenes.mnuCargarLeccionClick(mnuSuExamen); });
    mnuExamenes->addSeparator()->setObjectName(QStringLiteral("N2"));

    mnuAyuda = submenu("mnuAyuda", QStringLiteral("&Ayuda"));
    mnuConsejos = Orden(mnuAyuda, "mnuConsejos", QStringLiteral("Consejos posturales..."), o,
                        &TOrdenes::mnuConsejosClick);
    mnuConsejosGenerales =
        Orden(mnuAyuda, "mnuConsejosGenerales", QStringLiteral("Consejos/Explicaciones"), o,
              &TOrdenes::mnuConsejosGeneralesClick);
    mnuAyuda->addSeparator()->setObjectName(QStringLiteral("N8"));
    mnuComprobarActualizaciones = Orden(mnuAyuda, "mnuComprobarActualizaciones",
                                        QStringLiteral("Comprobar actualizaci&ones..."), o,
                                        &TOrdenes::mnuComprobarActualizacionesClick);
    mnuAyuda->addSeparator()->setObjectName(QStringLiteral("N10"));
    mnuVisitarWeb =
        Orden(mnuAyuda, "mnuVisitarWeb", QStringLiteral("Visitar Web oficial  de Velotip"), o,
              &TOrdenes::LabelWeb1Click);
    mnuAcerca = Orden(mnuAyuda, "mnuAcerca", QStringLiteral("Acerca de Velotip..."), o,
                      &TOrdenes::mnuAcercaClick);
}
// ---- Pop-up submenus ----------------------------------------------------------------------

QAction *TMenuVentana::CopiarElementoMenu(QAction *item, QObject *padre) {
    auto *copia = new QAction(item->text(), padre);
    copia->setObjectName(item->objectName() + QStringLiteral("Copy"));
    copia->setShortcut(item->shortcut());
    copia->setCheckable(item->isCheckable());
    copia->setChecked(item->isChecked());
    copia->setEnabled(item->isEnabled());
    copia->setSeparator(item->isSeparator());
    copia->setData(item->data());
    if (item->menu()) {
        auto *sub = new QMenu(item->text());
        sub->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction *hijo : item->menu()->actions())
            sub->addAction(CopiarElementoMenu(hijo, sub));
        copia->setMenu(sub);
    }
    // The copy runs the source item's handler, so the state lives in the main menu.
    QPointer<QAction> fuente(item);
    connect(copia, &QAction::triggered, this, [fuente] {
        if (fuente) fuente->trigger();
    });
    return copia;
}

void TMenuVentana::LlenarPopup(QMenu *submenu) {
    const QList<QAction *> viejos = PopupMenu1.actions();
    for (qsizetype i = viejos.size() - 1; i >= 0; --i) {
        PopupMenu1.removeAction(viejos[i]);
        viejos[i]->deleteLater();
    }
    for (QAction *a : submenu->actions())
        PopupMenu1.addAction(CopiarElementoMenu(a, &PopupMenu1));
}

void TMenuVentana::DesplegarSubmenu(QMenu *submenu, TEtiquetaPulsable *etiqueta) {
    LlenarPopup(submenu);
    PopupMenu1.exec(etiqueta->mapToGlobal(QPoint(0, etiqueta->height())));
    etiqueta->QuitarRealce();
}

} // namespace velotip
