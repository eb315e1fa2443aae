/*
 * Chooses what the learner types: a lesson of the selected pack, a lesson generated from the
 * user's weak keys, or a text or exam loaded from a file. Each of these resets the practice engine
 * and goes through PonerTexto, which sets the lesson and exam state and loads the lines. The
 * lesson menu is rebuilt for each pack. The pack in use is the checked action's position in the
 * course menu, so menu order and pack numbers must match. Choosing the numeric-keypad pack also
 * switches the keyboard and hand guides and Num Lock.
 */
#include "app/form1.h"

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

void TForm1::CrearMenuLecciones() {
    const QList<QAction *> viejos = mnuLecciones->actions();
    // Every action goes, the separator and the weak-keys entry included; both are added again
    // below.
    for (qsizetype i = viejos.size() - 1; i >= 0; --i) {
        mnuLecciones->removeAction(viejos[i]);
        viejos[i]->deleteLater();
    }
    for (int k = 0; k < LeccionesPorPack; ++k) {
        QAction *a = mnuLecciones->addAction(QStringLiteral("Lección %1").arg(k + 1));
        // The data is the zero-based index that mnuLeccionClick hands to CargarLeccion, so
        // "Lección 1" carries 0.
        a->setData(k);
        connect(a, &QAction::triggered, this, [this, a] { mnuLeccionClick(a); });
    }
    mnuLecciones->addSeparator()->setObjectName(QStringLiteral("NTeclasDebiles"));
    mnuTeclasDebiles = mnuLecciones->addAction(QStringLiteral("Práctica de teclas débiles"));
    mnuTeclasDebiles->setObjectName(QStringLiteral("mnuTeclasDebiles"));
    connect(mnuTeclasDebiles, &QAction::triggered, this, &TForm1::mnuTeclasDebilesClick);
}

void TForm1::mnuLeccionClick(QAction *item) {
    CargarLeccion(item->data().toInt());
}

// Breaks each line of `texto` at spaces so that none is wider than `ancho` in `fuente`.
static QString AjustarAlAncho(const QString &texto, const QFont &fuente, int ancho) {
    const QFontMetrics medida(fuente);
    QStringList salida;
    // Lines are split and rejoined only on CR LF; a lone LF stays inside a line and is measured
    // with it.
    for (const QString &linea : texto.split(QStringLiteral("\r\n"))) {
        QString actual;
        for (const QString &palabra : linea.split(u' ')) {
            const QString probada =
                actual.isEmpty() ? palabra : actual + QLatin1Char(' ') + palabra;
            // The first word of a line is never tested, so a word wider than the limit gets a line
            // of its own rather than being split. If "aaa bbb ccc" is too wide but "aaa bbb" fits,
            // the result is "aaa bbb\r\nccc".
            if (!actual.isEmpty() && medida.horizontalAdvance(probada) > ancho) {
                salida.append(actual);
                actual = palabra;
            } else {
                actual = probada;
            }
        }
        salida.append(actual);
    }
    return salida.join(QStringLiteral("\r\n"));
}

void TForm1::mnuTeclasDebilesClick() {
    // What is being typed now counts too: it is the freshest part of the record.
    GuardarIntentoSinTerminar();
    const QHash<QChar, TResumenTecla> teclas =
        Historial().Teclas(Estado.NombreUsuario, PulsacionesRecientesDebiles);
    // When the record holds too little data, this returns with a message before any dictionary is
    // loaded.
    if (!DatosSuficientes(teclas)) {
        MostrarMensaje(MensajeSinDatosDebiles(teclas), tmInformacion);
        return;
    }
    // The word source is built once and kept for later weak-key lessons.
    if (!fuentePalabras) fuentePalabras = std::make_unique<TFuentePalabras>(DiccionariosDebiles);
    // As many characters as the row to copy shows at once.
    const int anchoLetra = std::max(1, QFontMetrics(FuenteLineas).horizontalAdvance(u'n'));
    // Line length in characters is the row's pixel width over the width of 'n', less 2, and never
    // under 20; 600 pixels at 10 per 'n' gives 58.
    const int ancho = std::max(20, ShapeLineas->width() / anchoLetra - 2);
    const int pack = PackElegido();
    // Outside the course, where NLeccion is 0, lesson 1 is used.
    const int leccion = Estado.NLeccion > 0 ? Estado.NLeccion : 1;
    const TLeccionDebiles hecha = GenerarLeccionDebiles(teclas, *fuentePalabras, pack, leccion,
                                                        ancho, *QRandomGenerator::global());
    if (!hecha.Suficientes) {
        MostrarMensaje(hecha.Mensaje, tmInformacion);
        return;
    }
    Motor.ReiniciarPractica();
    // Set after ReiniciarPractica and before PonerTexto, so the flag describes the new text.
    leccionDebiles = true;
    TTextoPractica texto;
    texto.Lineas = hecha.Lineas;
    texto.Nombre = NombreLeccionDebiles();
    texto.NLeccion = Estado.NLeccion; // the course stays where it was
    texto.Explicacion = AjustarAlAncho(hecha.Explicacion, LabelExplica->font(),
                                       ShapeExplica->width() - 2 * LabelExplica->x());
    PonerTexto(texto);
}

void TForm1::CargarLeccion(int indice) {
    // Indexes out of range are ignored and leave the practice untouched.
    if (indice < 0 || indice >= LeccionesPorPack) return;
    Motor.ReiniciarPractica();
    PonerTexto(TextoLeccion(Curso, indice, PackElegido()));
}

int TForm1::PackElegido() const {
    // Gives -1 when no pack is checked or the checked action is not in the course menu.
    return int(mnuCurso->actions().indexOf(GrupoPacks->checkedAction()));
}

void TForm1::PonerTexto(const TTextoPractica &texto) {
    Estado.NLeccion = texto.NLeccion;
    Estado.Examen = texto.Examen;
    // The callback captures texto by reference, so it is only valid while this call runs.
    Motor.CargarLineas(texto.Lineas, [&] {
        LabelExplica->setText(texto.Explicacion);
        LabelExplica->adjustSize();
        LabelArchivo->setText(texto.Nombre);
        MostrarFlecha(true);
        MostrarEstadisticas();
    });
}

void TForm1::mnuTecladoNumericoClick(QAction *item) {
    // The pack number is the item's place in the course menu; an item not found there is ignored.
    const int pack = int(mnuCurso->actions().indexOf(item));
    if (pack < 0) return;
    Estado.NCurso = pack;
    item->setChecked(true);
    SeleccionarPack(pack);
}

void TForm1::SeleccionarPack(int pack) {
    Curso.CopiarPack(pack);
    CrearMenuLecciones();
    CargarLeccion(0);
    // Both guides and Num Lock are first set to normal mode, then switched on only for the
    // numeric-keypad pack.
    FTeclado->ModoTecladoNumerico(false);
    fManos->ModoManoDerecha(false);
    FijarBloqNum(false);
    if (pack == plTecladoNumerico) {
        FTeclado->ModoTecladoNumerico(true);
        fManos->ModoManoDerecha(true);
        FijarBloqNum(true);
    }
    // Runs after the first lesson is loaded, so the guides point at that lesson's first character.
    GuiarTecla(CaracterSiguiente());
}
// ---- Own texts and exams ------------------------------------------------------------------

void TForm1::mnuCargarLeccionClick(QAction *item) {
    const QString carpeta = QCoreApplication::applicationDirPath();
    // The first character of the menu text is dropped; 500 only caps the title's length.
    const QString titulo = item->text().mid(1, 500); // without the leading "&"
    const int filtro = item->data().toInt();
    QString ruta;
    // When DialogoAbrir is set, it replaces the file dialog and gets the filter number unchanged.
    if (DialogoAbrir) {
        ruta = DialogoAbrir(titulo, carpeta, filtro);
    } else {
        const QString todos = QStringLiteral("Todos los archivos (*)");
        const QString textos = QStringLiteral("Archivos de texto (*.txt)");
        // Filter 2 preselects text files; any other value preselects all files.
        QString elegido = filtro == 2 ? textos : todos;
        ruta = QFileDialog::getOpenFileName(this, titulo, carpeta,
                                            todos + QStringLiteral(";;") + textos, &elegido);
    }
    if (ruta.isEmpty()) return;
    // A menu text containing "examen" loads the file as an exam.
    CargarArchivoTexto(ruta, item->text().contains(QStringLiteral("examen")));
}

void TForm1::CargarArchivoTexto(const QString &ruta, bool esExamen) {
    // Reset before reading, so a file that fails to load leaves an empty practice rather than the
    // previous one.
    Motor.ReiniciarPractica();
    archivoEnPractica = ruta;
    Estado.Examen = esExamen;
    Estado.NLeccion = 0;
    TTextoPractica texto;
    QString error, aviso;
    if (!TextoArchivo(ruta, esExamen, &texto, &error, &aviso)) {
        MostrarMensaje(error, tmError); // the practice stays reset
        MostrarEstadisticas();
        return;
    }
    if (!aviso.isEmpty()) MostrarMensaje(aviso, tmAviso); // only the first part is taken
    PonerTexto(texto);
}

void TForm1::CrearMenuExamenes() {
    // The menu numbers exams from 1 but the actions carry zero-based indexes; RealizarExamen
    // stores i + 1 back in examenEnPractica.
    for (int n = 1; n <= NumExamenes; ++n) {
        QAction *ver = mnuExamenes->addAction(QStringLiteral("Ver/Imprimir examen nº %1").arg(n));
        ver->setData(n - 1);
        connect(ver, &QAction::triggered, this, [this, ver] { mnuVerExamenClick(ver); });
        QAction *hacer = mnuExamenes->addAction(QStringLiteral("Realizar examen nº %1").arg(n));
        hacer->setData(n - 1);
        connect(hacer, &QAction::triggered, this, [this, hacer] { mnuRealizarExamenClick(hacer); });
        mnuExamenes->addSeparator();
    }
}

void TForm1::mnuVerExamenClick(QAction *item) {
    VerExamen(item->data().toInt());
}

void TForm1::mnuRealizarExamenClick(QAction *item) {
    RealizarExamen(item->data().toInt());
}

void TForm1::VerExamen(int i) {
    // Rejects indexes outside 0 to NumExamenes - 1.
    if (i < 0 || i >= NumExamenes) return;
    // The practice is not touched.
    TFVerExamen &visor = VisorExamen();
    visor.PonerTexto(Curso.TextosExamen[i]);
    visor.exec();
}

void TForm1::RealizarExamen(int i) {
    if (i < 0 || i >= NumExamenes) return;
    Motor.ReiniciarPractica();
    examenEnPractica = i + 1;
    PonerTexto(TextoExamen(Curso, i));
}

} // namespace velotip
