/*
 * Decides which text the practice holds: a course lesson of the chosen pack, a lesson built from
 * the learner's weakest keys, an own text file or an exam. Each loader resets the engine and then
 * goes through PonerTexto. PonerTexto sets the lesson number and exam flag in the shared state and
 * hands the lines to the engine with a callback that refreshes the labels. Choosing a pack
 * rebuilds the lessons menu and loads its first lesson. The chosen pack is read back as the
 * checked item's position in the course menu. The numeric keypad pack also switches the keyboard
 * guide, the hands guide and Num Lock.
 */
#include "app/form1.h"
#include "app/ordenes.h"

#include "course/bloq_num.h"
#include "course/texto_practica.h"
#include "guides/manos.h"
#include "guides/teclado.h"
#include "history/base_historial.h"
#include "history/teclas_debiles.h"
#include "reports/ver_examen.h"
#include "ui/mensajes.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QFontMetrics>
#include <QRandomGenerator>

namespace velotip {

// ---- Lessons and packs --------------------------------------------------------------------

void TOrdenes::CrearMenuLecciones() {
    // Items are detached and left to deleteLater, so an action still being handled by the event
    // loop is not destroyed under it.
    const QList<QAction *> viejos = v.mnuLecciones->actions();
    for (qsizetype i = viejos.size() - 1; i >= 0; --i) {
        v.mnuLecciones->removeAction(viejos[i]);
        viejos[i]->deleteLater();
    }
    for (int k = 0; k < LeccionesPorPack; ++k) {
        QAction *a = v.mnuLecciones->addAction(QStringLiteral("Lección %1").arg(k + 1));
        // The data holds the zero-based index, so "Lección 1" carries 0.
        a->setData(k);
        connect(a, &QAction::triggered, this, [this, k] { CargarLeccion(k); });
    }
    // The named separator and the weak-keys item are added again on every rebuild, so they always
    // stay after the lessons.
    v.mnuLecciones->addSeparator()->setObjectName(QStringLiteral("NTeclasDebiles"));
    v.mnuTeclasDebiles = v.mnuLecciones->addAction(QStringLiteral("Práctica de teclas débiles"));
    v.mnuTeclasDebiles->setObjectName(QStringLiteral("mnuTeclasDebiles"));
    connect(v.mnuTeclasDebiles, &QAction::triggered, this, &TOrdenes::mnuTeclasDebilesClick);
}

// Breaks each line of `texto` at spaces so that none is wider than `ancho` in `fuente`.
static QString AjustarAlAncho(const QString &texto, const QFont &fuente, int ancho) {
    const QFontMetrics medida(fuente);
    QStringList salida;
    // Words are placed greedily: a word joins the current line unless that makes it wider than
    // ancho. A word wider than ancho on its own stays whole on its own line. With room for "uno
    // dos", the line "uno dos tres" becomes "uno dos" and "tres".
    for (const QString &linea : texto.split(QStringLiteral("\r\n"))) {
        QString actual;
        for (const QString &palabra : linea.split(u' ')) {
            const QString probada =
                actual.isEmpty() ? palabra : actual + QLatin1Char(' ') + palabra;
            if (!actual.isEmpty() && medida.horizontalAdvance(probada) > ancho) {
                salida.append(actual);
                actual = palabra;
            } else {
                actual = probada;
            }
        }
        // The last part of each line is always kept, so an empty input line stays an empty line.
        salida.append(actual);
    }
    return salida.join(QStringLiteral("\r\n"));
}

void TOrdenes::mnuTeclasDebilesClick() {
    // What is being typed now counts too: it is the freshest part of the record.
    GuardarIntentoSinTerminar();
    const QHash<QChar, TResumenTecla> teclas =
        Historial().Teclas(v.Estado.NombreUsuario, PulsacionesRecientesDebiles);
    // With too few keystrokes recorded, a message explains why and the current practice is left as
    // it was.
    if (!DatosSuficientes(teclas)) {
        MostrarMensaje(MensajeSinDatosDebiles(teclas), tmInformacion);
        return;
    }
    // The word source is built on first use and reused by every later weak-keys lesson.
    if (!fuentePalabras) fuentePalabras = std::make_unique<TFuentePalabras>(DiccionariosDebiles);
    // As many characters as the row to copy shows at once.
    const int anchoLetra = std::max(1, QFontMetrics(v.FuenteLineas).horizontalAdvance(u'n'));
    const int ancho = std::max(20, v.ShapeLineas->width() / anchoLetra - 2);
    const int pack = PackElegido();
    // Outside a course lesson, lesson 1 is used.
    const int leccion = v.Estado.NLeccion > 0 ? v.Estado.NLeccion : 1;
    const TLeccionDebiles hecha = GenerarLeccionDebiles(teclas, *fuentePalabras, pack, leccion,
                                                        ancho, *QRandomGenerator::global());
    if (!hecha.Suficientes) {
        MostrarMensaje(hecha.Mensaje, tmInformacion);
        return;
    }
    // The engine is reset only once a lesson has been made, so a failed attempt keeps the current
    // practice.
    v.Motor.ReiniciarPractica();
    leccionDebiles = true;
    TTextoPractica texto;
    texto.Lineas = hecha.Lineas;
    texto.Nombre = NombreLeccionDebiles();
    texto.NLeccion = v.Estado.NLeccion; // the course stays where it was
    // The explanation is wrapped to the shape's width minus the label's left offset, taken on both
    // sides.
    texto.Explicacion = AjustarAlAncho(hecha.Explicacion, v.LabelExplica->font(),
                                       v.ShapeExplica->width() - 2 * v.LabelExplica->x());
    PonerTexto(texto);
}

void TOrdenes::CargarLeccion(int indice) {
    // An index outside the pack is ignored.
    if (indice < 0 || indice >= LeccionesPorPack) return;
    v.Motor.ReiniciarPractica();
    PonerTexto(TextoLeccion(v.Curso, indice, PackElegido()));
}

void TOrdenes::PasarALeccionSiguiente() {
    // Finishing a weak-keys lesson only restarts it: no lesson change and no progress save.
    if (leccionDebiles) { // made for this learner: the course stays where it was
        v.Motor.ReiniciarPractica();
        return;
    }
    // NLeccion is one-based, so used as an index it loads the next lesson: after lesson 3, index 3
    // is lesson 4. After the last lesson no new lesson is loaded, but progress is still saved.
    if (v.Estado.NLeccion < LeccionesPorPack) CargarLeccion(v.Estado.NLeccion);
    mnuGuardarUsuarioClick(0);
}

int TOrdenes::PackElegido() const {
    // Gives -1 when no pack is checked or the checked item is not in the course menu.
    return int(v.mnuCurso->actions().indexOf(v.GrupoPacks->checkedAction()));
}

void TOrdenes::PonerTexto(const TTextoPractica &texto) {
    // The lesson number and exam flag come from the text itself, and a weak-keys lesson carries
    // the course's number.
    v.Estado.NLeccion = texto.NLeccion;
    v.Estado.Examen = texto.Examen;
    v.Motor.CargarLineas(texto.Lineas, [&] {
        v.LabelExplica->setText(texto.Explicacion);
        v.LabelExplica->adjustSize();
        v.LabelArchivo->setText(texto.Nombre);
        v.MostrarFlecha(true);
        v.MostrarEstadisticas();
    });
}

void TOrdenes::mnuTecladoNumericoClick(QAction *item) {
    const int pack = int(v.mnuCurso->actions().indexOf(item));
    // An item that is not in the course menu is ignored.
    if (pack < 0) return;
    v.Estado.NCurso = pack;
    item->setChecked(true);
    SeleccionarPack(pack);
}

void TOrdenes::SeleccionarPack(int pack) {
    v.Curso.CopiarPack(pack);
    CrearMenuLecciones();
    CargarLeccion(0);
    // The guides and Num Lock go back to normal first, and only the keypad pack switches them on
    // again.
    v.FTeclado->ModoTecladoNumerico(false);
    v.fManos->ModoManoDerecha(false);
    FijarBloqNum(false);
    if (pack == plTecladoNumerico) {
        v.FTeclado->ModoTecladoNumerico(true);
        v.fManos->ModoManoDerecha(true);
        FijarBloqNum(true);
    }
    // The guide shows the first key of the freshly loaded lesson.
    v.GuiarTecla(v.CaracterSiguiente());
}

// ---- Own texts and exams ------------------------------------------------------------------

void TOrdenes::mnuCargarLeccionClick(QAction *item) {
    const QString carpeta = QCoreApplication::applicationDirPath();
    // The first character is dropped, and 500 only caps the length.
    const QString titulo = item->text().mid(1, 500); // without the leading "&"
    // A data value of 2 preselects the text-file filter; any other value preselects all files.
    const int filtro = item->data().toInt();
    QString ruta;
    // When DialogoAbrir is set it replaces the system dialog.
    if (DialogoAbrir) {
        ruta = DialogoAbrir(titulo, carpeta, filtro);
    } else {
        const QString todos = QStringLiteral("Todos los archivos (*)");
        const QString textos = QStringLiteral("Archivos de texto (*.txt)");
        QString elegido = filtro == 2 ? textos : todos;
        ruta = QFileDialog::getOpenFileName(&v, titulo, carpeta,
                                            todos + QStringLiteral(";;") + textos, &elegido);
    }
    if (ruta.isEmpty()) return;
    // The file is taken as an exam when the item's text contains the lowercase word "examen".
    CargarArchivoTexto(ruta, item->text().contains(QStringLiteral("examen")));
}

void TOrdenes::CargarArchivoTexto(const QString &ruta, bool esExamen) {
    v.Motor.ReiniciarPractica();
    // These markers are set before the file is read. After a failed read the state names this file
    // and the practice stays reset.
    archivoEnPractica = ruta;
    v.Estado.Examen = esExamen;
    v.Estado.NLeccion = 0;
    TTextoPractica texto;
    QString error, aviso;
    if (!TextoArchivo(ruta, esExamen, &texto, &error, &aviso)) {
        MostrarMensaje(error, tmError); // the practice stays reset
        v.MostrarEstadisticas();
        return;
    }
    if (!aviso.isEmpty()) MostrarMensaje(aviso, tmAviso); // only the first part is taken
    PonerTexto(texto);
}

void TOrdenes::CrearMenuExamenes() {
    // Each exam gets a view item and a take item, both carrying the zero-based index, while n
    // counts from 1 in the titles.
    for (int n = 1; n <= NumExamenes; ++n) {
        QAction *ver = v.mnuExamenes->addAction(QStringLiteral("Ver/Imprimir examen nº %1").arg(n));
        ver->setData(n - 1);
        connect(ver, &QAction::triggered, this, [this, n] { VerExamen(n - 1); });
        QAction *hacer = v.mnuExamenes->addAction(QStringLiteral("Realizar examen nº %1").arg(n));
        hacer->setData(n - 1);
        connect(hacer, &QAction::triggered, this, [this, n] { RealizarExamen(n - 1); });
        v.mnuExamenes->addSeparator();
    }
}

void TOrdenes::VerExamen(int i) {
    if (i < 0 || i >= NumExamenes) return;
    // The practice is not touched.
    TFVerExamen &visor = VisorExamen();
    visor.PonerTexto(v.Curso.TextosExamen[i]);
    visor.exec();
}

void TOrdenes::RealizarExamen(int i) {
    if (i < 0 || i >= NumExamenes) return;
    v.Motor.ReiniciarPractica();
    // One-based, so 0 can mean no exam, as AntesDeReiniciar sets it.
    examenEnPractica = i + 1;
    PonerTexto(TextoExamen(v.Curso, i));
}

} // namespace velotip
