// The main window driven with real key events: loading lessons, typing, errors, pause, the
// pop-up copies of the menus, the options and the end of a text.
#include "apoyo/ventanas_prueba.h"
#include "app/acerca.h"
#include "app/consejos.h"
#include "app/dialogo_fuentes.h"
#include "app/form1.h"
#include "app/traducciones.h"
#include "games/juego_agua.h"
#include "games/letra_escurridiza.h"
#include "games/letra_navegante.h"
#include "guides/manos.h"
#include "guides/teclado.h"
#include "history/base_historial.h"
#include "history/teclas_debiles.h"
#include "reports/resultados.h"
#include "ui/fuentes.h"
#include "users/archivo_progreso.h"
#include "users/usuarios.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <map>

using namespace velotip;
using velotip::prueba::Teclear;

// The shape of the lessons menu (or of its pop-up copy): the lesson items, then a separator and
// the weak-key practice. Returns the number of lesson items, -1 when the tail is not that.
static int ItemsDeLecciones(const QList<QAction *> &items) {
    int lecciones = 0;
    for (const QAction *a : items)
        if (a->text().startsWith(QStringLiteral("Lección "))) ++lecciones;
    const qsizetype n = items.size();
    if (n != lecciones + 2 || !items[n - 2]->isSeparator() ||
        items[n - 1]->text() != QStringLiteral("Práctica de teclas débiles"))
        return -1;
    return lecciones;
}

// Leaves in the record at `carpeta` an attempt at lesson 1 of `vueltas` rounds over its keys,
// where each of `debiles` is missed one time in three and every other key is right.
static void RegistroConDebiles(const QString &carpeta, int vueltas, const QString &debiles = "k") {
    TRegistroIntento r;
    r.Empezar({TTipoTexto::Leccion, 0, 1, "Lección 1"}, QString());
    TEstadoPractica e;
    for (int v = 0; v < vueltas; ++v)
        for (QChar c : QString("asdfjklñ")) {
            const bool falla = debiles.contains(c) && v % 3 == 0;
            r.Tecla(c, falla ? u'x' : c, !falla, 200);
            ++(falla ? e.NErrores : e.NAciertos);
        }
    TBaseHistorial(carpeta).Guardar(r.Cerrar(e, true), r);
}

class TstForm1 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opcionesEnSuAlmacen_data();
    void opcionesEnSuAlmacen();

    void arrancaConLaLeccion1();
    void escribirLaPrimeraLinea();
    void teclaErroneaEnLeccion();
    void tabSeJuzgaUnaVez();
    void soloSeJuzganCaracteres_data();
    void soloSeJuzganCaracteres();
    void teclaMuertaComponeUnaSolaPulsacion();
    void examenDesdeUnTexto();
    void finDeTextoMuestraResultados();
    void pausaConEscape();
    void copiasDelMenuConservanMarcas();
    void sonidosSiguenLaOpcion_data();
    void sonidosSiguenLaOpcion();
    void ventanasAlPrimerUso();
    void leccionDesdeElPopup();
    void cambioDePack();
    void consejosYExplicaciones();
    void consejosDePosturaAlAbrir();
    void verLineaSiguienteCambiaLaAltura();
    void ventanaModalParaElTemporizador();
    void anchoMinimo();
    void verOcultarResultados();
    void guiasSiguenLaPractica();
    void tecladoLeeLaOpcionDeColores();
    void tecladoSinTextoPlateado();
    void guiasNoSeSolapan_data();
    void guiasNoSeSolapan();

    void comprobarActualizacionesDetieneElTiempo();
    void modalesNoCuentanComoPractica_data();
    void modalesNoCuentanComoPractica();
    void lluviaTomaSusPalabrasDelCurso();
    void fuenteCancelada();
    void fuenteAceptadaSinCambios();
    void teclasDelDialogoDeFuentes_data();
    void teclasDelDialogoDeFuentes();
    void fuenteMayorEmpiezaEnLaSiguiente();
    void dialogosDeQtEnEspanol();
    void registroDeUnaLeccionTerminada();
    void registroDeUnaLeccionDejada_data();
    void registroDeUnaLeccionDejada();
    void registroDePartidas();
    void teclasDebiles_data();
    void teclasDebiles();
    void teclasDebilesNoPasaDeLeccion();

  private:
    TForm1 *f = nullptr;
    prueba::TRespondedor *cierra = nullptr;
    std::unique_ptr<QTemporaryDir> carpeta; // the learner's record of each test
};

void TstForm1::initTestCase() {
    AplicarSustitucionesFuentes();
}

void TstForm1::init() {
    cierra =
        new prueba::TRespondedor(this); // also closes the low-resolution warning of small screens
    f = new TForm1;
    f->SalidaAnimada = false;
    carpeta = std::make_unique<QTemporaryDir>();
    QVERIFY(carpeta->isValid());
    f->Ordenes.CarpetaHistorial = carpeta->path();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->activateWindow();
    f->setFocus();
    QTest::qWait(60);
    cierra->vistos.clear();
}

void TstForm1::cleanup() {
    delete f;
    f = nullptr;
    delete cierra;
    cierra = nullptr;
}

void TstForm1::opcionesEnSuAlmacen_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<bool>("inicial"); // the guides: as wide as the screen is
    const QList<std::pair<const char *, bool>> filas = {{"mnuConSonido", true},
                                                        {"mnuDiferenciar", true},
                                                        {"mnuNoLetrasEspeciales", false},
                                                        {"mnuTecladoColorines", true},
                                                        {"mnuVerLineaSiguiente", false},
                                                        {"mnuNoRomperPalabras", true},
                                                        {"mnuManos", false},
                                                        {"mnuTeclado", false}};
    for (const auto &[nombre, inicial] : filas)
        QTest::newRow(nombre) << QString::fromLatin1(nombre) << inicial;
}

// Each option's item writes its value into the one store of options, which announces it;
// whoever reads the option reads the store.
void TstForm1::opcionesEnSuAlmacen() {
    QFETCH(QString, accion);
    QFETCH(bool, inicial);
    const std::map<QString, bool TOpcionesPractica::*> campos = {
        {"mnuConSonido", &TOpcionesPractica::Sonido},
        {"mnuDiferenciar", &TOpcionesPractica::Diferenciar},
        {"mnuNoLetrasEspeciales", &TOpcionesPractica::NoLetrasEspeciales},
        {"mnuTecladoColorines", &TOpcionesPractica::Colorines},
        {"mnuVerLineaSiguiente", &TOpcionesPractica::VerLineaSiguiente},
        {"mnuNoRomperPalabras", &TOpcionesPractica::NoRomperPalabras},
        {"mnuManos", &TOpcionesPractica::VerManos},
        {"mnuTeclado", &TOpcionesPractica::VerTeclado}};
    const auto campo = campos.at(accion);
    QAction *a = nullptr;
    for (QAction *x : f->mnuOpciones->actions())
        if (x->objectName() == accion) a = x;
    QVERIFY(a);
    // The guides are opened at start on a screen wide enough for them.
    const bool guia = accion == "mnuManos" || accion == "mnuTeclado";
    const bool ancha = f->screen()->geometry().width() > 800;
    const bool antes = guia ? ancha : inicial;
    QCOMPARE(f->Opciones.Valores().*campo, antes);
    QCOMPARE(a->isChecked(), antes);
    QSignalSpy avisos(&f->Opciones, &TAlmacenOpciones::Cambiada);
    a->trigger();
    QCOMPARE(f->Opciones.Valores().*campo, !antes);
    QCOMPARE(avisos.count(), 1);
    if (guia) {
        QWidget *ventana = accion == "mnuManos" ? static_cast<QWidget *>(f->fManos)
                                                : static_cast<QWidget *>(f->FTeclado);
        QCOMPARE(ventana->isVisible(), !antes);
        // A guide closed by its own box unticks the item, and so the option.
        if (!antes) {
            a->setChecked(false);
            QVERIFY(!(f->Opciones.Valores().*campo));
            QCOMPARE(avisos.count(), 2);
        }
    }
    a->trigger();
    QCOMPARE(f->Opciones.Valores().*campo, guia ? true : antes);
}

void TstForm1::arrancaConLaLeccion1() {
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 1"));
    QVERIFY(!f->LabelACopiar->text().isEmpty());
    QCOMPARE(f->Estado.NLinea, 1);
    QCOMPARE(f->LabelNLinea->text(), QString("Línea nº0 de 0"));
    QCOMPARE(f->LabelTiempo->text(), QString("Tiempo: 0m. 0sg."));
    QVERIFY(f->LabelExplica->text().contains(QString("LECCIÓN 1.")));
    QCOMPARE(ItemsDeLecciones(f->mnuLecciones->actions()), 20);
    QVERIFY(!f->TimerPPM.isActive());
    // The practice font really is monospaced.
    QVERIFY(QFontInfo(f->FuenteLineas).fixedPitch());
    // The segment on display never reaches the frame's width.
    QVERIFY(f->LabelACopiar->width() < f->ShapeLineas->width());
}

void TstForm1::escribirLaPrimeraLinea() {
    const QString linea = f->Estado.LineaActual;
    Teclear(f, linea);
    QCOMPARE(f->Estado.NLinea, 2);
    QCOMPARE(f->Estado.NAciertos, int(linea.size()));
    QCOMPARE(f->LabelNAciertos->text(), QString("Nº de aciertos: %1 (100%)").arg(linea.size()));
    QCOMPARE(f->LabelNLinea->text(), QString("Línea nº 2 de 27"));
    QVERIFY(f->TimerPPM.isActive());
    QVERIFY(!f->Estado.Guardado);
}

void TstForm1::teclaErroneaEnLeccion() {
    const QChar esperado = f->Estado.LineaActual[0];
    const QChar malo = esperado == u'x' ? u'y' : u'x';
    Teclear(f, QString(malo));
    QCOMPARE(f->LabelError->text(),
             QString("Error: Ha pulsado \"%1\" Pulse \"%2\"").arg(malo).arg(esperado));
    QCOMPARE(f->LabelNErrores->text(), QString("Nº de errores: 1 (100%)"));
    QCOMPARE(f->Estado.PosEnLinea, 1);
    Teclear(f, QString(esperado));
    QCOMPARE(f->LabelError->text(), QString());
    QCOMPARE(f->Estado.PosEnLinea, 2);
}

void TstForm1::tabSeJuzgaUnaVez() {
    QTest::keyPress(f, Qt::Key_Tab);
    QCOMPARE(f->Estado.NErrores, 0);
    QTest::keyRelease(f, Qt::Key_Tab);
    QCOMPARE(f->Estado.NErrores, 1);
    QVERIFY(f->LabelError->text().startsWith(QString("Error: Ha pulsado \"TAB\"")));
    // Arrows and Shift are never judged.
    QTest::keyClick(f, Qt::Key_Left);
    QTest::keyClick(f, Qt::Key_Shift);
    QTest::keyClick(f, Qt::Key_F5);
    QCOMPARE(f->Estado.NErrores, 1);
}

void TstForm1::soloSeJuzganCaracteres_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("texto"); // what the platform attaches to the key
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<bool>("juzgada");
    const int ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    QTest::newRow("suprimir") << int(Qt::Key_Delete) << QString(QChar(0x7f)) << 0 << false;
    QTest::newRow("alt+s") << int(Qt::Key_S) << "s" << alt << false;
    QTest::newRow("ctrl+d") << int(Qt::Key_D) << QString(QChar(4)) << ctrl << false;
    QTest::newRow("ctrl+mayus+a") << int(Qt::Key_A) << QString(QChar(1))
                                  << (ctrl | int(Qt::ShiftModifier)) << false;
    QTest::newRow("ctrl+j") << int(Qt::Key_J) << "\n" << ctrl << false;
    QTest::newRow("insertar") << int(Qt::Key_Insert) << QString() << 0 << false;
    QTest::newRow("intro") << int(Qt::Key_Return) << "\r" << 0 << true;
    QTest::newRow("intro del teclado numerico")
        << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << true;
    QTest::newRow("retroceso") << int(Qt::Key_Backspace) << "\b" << 0 << true;
    QTest::newRow("altgr como ctrl+alt") << int(Qt::Key_At) << "@" << (ctrl | alt) << true;
}

void TstForm1::soloSeJuzganCaracteres() {
    QFETCH(int, tecla);
    QFETCH(QString, texto);
    QFETCH(int, modificadores);
    QFETCH(bool, juzgada);
    QTest::sendKeyEvent(QTest::Click, f, Qt::Key(tecla), texto,
                        Qt::KeyboardModifiers(modificadores));
    QCOMPARE(f->Estado.NErrores + f->Estado.NAciertos, juzgada ? 1 : 0);
    QCOMPARE(f->LabelError->text().isEmpty(), !juzgada);
    QCOMPARE(f->Estado.Guardado, !juzgada);
    QVERIFY(cierra->vistos.isEmpty()); // no pause either
}

void TstForm1::teclaMuertaComponeUnaSolaPulsacion() {
    f->Motor.ReiniciarPractica();
    f->Motor.CargarLineas(QStringList{"ába"}, [] {});
    QInputMethodEvent previo(QStringLiteral("´"), {});
    QApplication::sendEvent(f, &previo); // the dead key alone: nothing is judged
    QCOMPARE(f->Estado.NAciertos + f->Estado.NErrores, 0);
    QInputMethodEvent compuesto;
    compuesto.setCommitString(QStringLiteral("á"));
    QApplication::sendEvent(f, &compuesto);
    QCOMPARE(f->Estado.NAciertos, 1);
    QCOMPARE(f->Estado.NErrores, 0);
    QCOMPARE(f->Estado.PosEnLinea, 2);
}

void TstForm1::examenDesdeUnTexto() {
    f->Motor.ReiniciarPractica();
    f->Estado.Examen = true;
    f->Motor.CargarLineas(QStringList{"casa", "sol"}, [] {});
    Teclear(f, "caxa");
    QCOMPARE(f->LabelError->text(), QString());
    QCOMPARE(f->Estado.NErrores, 1);
    QCOMPARE(f->Estado.ExamenEscrito, QString("ca<C:red>x<C:lime>a</>"));
    QCOMPARE(f->Estado.NLinea, 2);
}

void TstForm1::finDeTextoMuestraResultados() {
    f->Motor.ReiniciarPractica();
    f->Estado.NLeccion = 4;
    f->Motor.CargarLineas(QStringList{"ab", "c"},
                          [this] { f->LabelArchivo->setText("Lección 4"); });
    Teclear(f, "abc");
    QTRY_COMPARE(cierra->vistos.size(), 1);
    QVERIFY(cierra->vistos[0].startsWith("velotip::TFResultados"));
    QVERIFY(cierra->vistos[0].contains("Resultados para: Lección 4 del curso Velotip"));
    QVERIFY(cierra->vistos[0].contains("Nº de aciertos: 3 (100%)"));
    // Without a user the practice is reset and keys are ignored.
    QCOMPARE(f->Estado.PosEnLinea, 0);
    QCOMPARE(f->LabelACopiar->text(), QString());
    QVERIFY(f->ImgFlecha->isHidden());
    Teclear(f, "a");
    QCOMPARE(f->Estado.NAciertos, 0);
}

void TstForm1::pausaConEscape() {
    QTest::keyClick(f, Qt::Key_Escape);
    QTRY_COMPARE(cierra->vistos.size(), 1);
    QVERIFY(cierra->vistos[0].contains("Programa en PAUSA. Pulse \"Aceptar\" para continuar"));
    QVERIFY(f->TimerPPM.isActive()); // runs after a pause even if it did not before
    QCOMPARE(f->Estado.NErrores + f->Estado.NAciertos, 0);
}

void TstForm1::copiasDelMenuConservanMarcas() {
    f->LlenarPopup(f->mnuOpciones);
    QAction *copia = nullptr;
    for (QAction *a : f->PopupMenu1.actions())
        if (a->objectName() == QLatin1String("mnuNoRomperPalabrasCopy")) copia = a;
    QVERIFY(copia);
    QVERIFY(copia->isChecked());
    copia->trigger();
    QVERIFY(!f->mnuNoRomperPalabras->isChecked());
    QVERIFY(!f->Opciones->NoRomperPalabras);
    f->LlenarPopup(f->mnuOpciones);
    for (QAction *a : f->PopupMenu1.actions())
        if (a->objectName() == QLatin1String("mnuNoRomperPalabrasCopy")) QVERIFY(!a->isChecked());
    // The sound option copies its mark into the options.
    f->mnuConSonido->trigger();
    QVERIFY(!f->mnuConSonido->isChecked());
    QVERIFY(!f->Opciones->Sonido);
    f->mnuConSonido->trigger();
    QVERIFY(f->mnuConSonido->isChecked());
    QVERIFY(f->Opciones->Sonido);
}

// Every key sound of the program, the games' included, keeps to "Con sonidos de teclas".
void TstForm1::sonidosSiguenLaOpcion_data() {
    QTest::addColumn<QString>("origen");
    QTest::addColumn<bool>("conSonido");
    for (const char *origen : {"práctica", "lluvia", "navegante", "escurridiza", "acerca"}) {
        QTest::addRow("%s, con sonido", origen) << QString::fromUtf8(origen) << true;
        QTest::addRow("%s, sin sonido", origen) << QString::fromUtf8(origen) << false;
    }
}

void TstForm1::sonidosSiguenLaOpcion() {
    QFETCH(QString, origen);
    QFETCH(bool, conSonido);
    QStringList oidos;
    f->Altavoz = [&oidos](const QString &n) { oidos << n; };
    if (!conSonido) f->mnuConSonido->trigger();
    QCOMPARE(f->Opciones->Sonido, conSonido);
    if (origen == "práctica")
        Teclear(f, f->Estado.LineaActual.left(1));
    else if (origen == "lluvia")
        f->Ordenes.JuegoAgua().Reglas.Sonar(QStringLiteral("ACIERTO"));
    else if (origen == "navegante")
        f->Ordenes.LetraNavegante().Reglas.Sonar(QStringLiteral("ACIERTO"));
    else if (origen == "escurridiza")
        f->Ordenes.LetraEscurridiza().Reglas.Sonar(QStringLiteral("ACIERTO"));
    else
        f->Ordenes.Acercahttp().Sonar(QStringLiteral("ACIERTO"));
    QCOMPARE(oidos, conSonido ? QStringList{QStringLiteral("ACIERTO")} : QStringList{});
}

// The windows opened from the menu are not built at start (their memory is paid only by those
// who open them); once built, the same window comes back each time.
void TstForm1::ventanasAlPrimerUso() {
    const auto dialogos = [this] {
        QStringList nombres;
        for (const QDialog *d : f->findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
            nombres << QString::fromLatin1(d->metaObject()->className());
        return nombres;
    };
    QCOMPARE(dialogos(), QStringList{});
    f->mnuJuegoAgua->trigger();
    f->mnuConsejos->trigger();
    QCOMPARE(cierra->vistos.size(), 2);
    const QStringList tras = dialogos();
    QCOMPARE(tras.size(), 2);
    QVERIFY(tras.contains("velotip::TFJuegoAgua"));
    QVERIFY(tras.contains("velotip::TFConsejos"));
    f->mnuJuegoAgua->trigger();
    QCOMPARE(cierra->vistos.size(), 3);
    QCOMPARE(dialogos(), tras);
}

void TstForm1::leccionDesdeElPopup() {
    Teclear(f, f->Estado.LineaActual.left(3));
    f->LlenarPopup(f->mnuLecciones);
    const QList<QAction *> copias = f->PopupMenu1.actions();
    QCOMPARE(ItemsDeLecciones(copias), 20);
    QCOMPARE(copias[6]->text(), QString("Lección 7"));
    copias[6]->trigger();
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 7"));
    QCOMPARE(f->Estado.NLeccion, 7);
    QCOMPARE(f->Estado.NAciertos, 0);
    QVERIFY(f->LabelExplica->text().contains("LECCION 7"));
}

void TstForm1::cambioDePack() {
    f->mnuCursoBruto->trigger();
    QCOMPARE(f->Estado.NCurso, int(plSegundoMetodo));
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 1 (2º Método)"));
    QVERIFY(f->LabelExplica->text().contains("LECCIÓN 1."));
    QCOMPARE(ItemsDeLecciones(f->mnuLecciones->actions()), 20);
    f->mnuTecladoNumerico->trigger();
    QCOMPARE(ItemsDeLecciones(f->mnuLecciones->actions()), 20);
    f->mnuTecladoNormal->trigger();
    QCOMPARE(f->Estado.NCurso, int(plTecladoNormal));
    QCOMPARE(f->LabelArchivo->text(), QString("Lección 1"));
    QCOMPARE(ItemsDeLecciones(f->mnuLecciones->actions()), 20);
    f->LlenarPopup(f->mnuLecciones);
    QCOMPARE(ItemsDeLecciones(f->PopupMenu1.actions()), 20);
    QVERIFY(f->mnuTecladoNormal->isChecked());
    QVERIFY(!f->mnuCursoBruto->isChecked());
    // Choosing the pack already selected starts its lesson 1 again.
    Teclear(f, f->Estado.LineaActual.left(2));
    f->mnuTecladoNormal->trigger();
    QCOMPARE(f->Estado.NAciertos, 0);
    QCOMPARE(f->Estado.PosEnLinea, 1);
}

void TstForm1::consejosYExplicaciones() {
    const QString explicacion = f->LabelExplica->text();
    f->mnuConsejosGenerales->trigger();
    QVERIFY(f->LabelExplica->text().startsWith("Normas generales:"));
    f->mnuConsejosGenerales->trigger();
    QCOMPARE(f->LabelExplica->text(), explicacion);
}

void TstForm1::consejosDePosturaAlAbrir() {
    // The advice is laid out when the window first opens, once.
    QFile intro(QStringLiteral(":/consejos/introduccion.txt"));
    QVERIFY(intro.open(QIODevice::ReadOnly));
    const QString titulo = QString::fromUtf8(intro.readAll()).trimmed();
    QVERIFY(!titulo.isEmpty());
    int etiquetas = -1;
    for (int vez = 0; vez < 2; ++vez) {
        cierra->vistos.clear();
        f->mnuConsejos->trigger();
        QCOMPARE(cierra->vistos.size(), 1);
        QVERIFY2(cierra->vistos[0].startsWith("velotip::TFConsejos: " + titulo),
                 qPrintable(cierra->vistos[0].left(80)));
        const QList<QLabel *> todas = f->Ordenes.Consejos().findChildren<QLabel *>();
        int dibujos = 0;
        for (QLabel *l : todas)
            if (!l->pixmap().isNull()) ++dibujos;
        QCOMPARE(dibujos, 2);
        if (vez == 1) QCOMPARE(todas.size(), etiquetas);
        etiquetas = todas.size();
    }
}

void TstForm1::verLineaSiguienteCambiaLaAltura() {
    const int alto = f->height();
    const int fila = QFontMetrics(f->FuenteLineas).height();
    f->mnuVerLineaSiguiente->trigger();
    QVERIFY(f->LabelSiguiente->isVisible());
    QCOMPARE(f->height(), alto + fila);
    QVERIFY(!f->LabelSiguiente->text().isEmpty());
    f->mnuVerLineaSiguiente->trigger();
    QVERIFY(f->LabelSiguiente->isHidden());
    QCOMPARE(f->height(), alto);
}

void TstForm1::ventanaModalParaElTemporizador() {
    Teclear(f, f->Estado.LineaActual.left(1));
    QVERIFY(f->TimerPPM.isActive());
    bool activoDentro = true;
    f->Ordenes.EjecutarModal([&] { activoDentro = f->TimerPPM.isActive(); });
    QVERIFY(!activoDentro);
    QVERIFY(f->TimerPPM.isActive());
    f->TimerPPM.stop();
    f->Ordenes.EjecutarModal([] {});
    QVERIFY(!f->TimerPPM.isActive());
}

void TstForm1::anchoMinimo() {
    const int minimo = f->LabelmnuAyuda->x() + f->LabelmnuAyuda->width() + 10 + 10 + 20;
    QCOMPARE(f->AnchoMinimo(), minimo);
}

void TstForm1::verOcultarResultados() {
    const int izquierda = f->PanelExplica->x();
    f->Estado.NAciertos = 5; // counted but not shown yet
    f->mnuVerOcultarResultados->trigger();
    QVERIFY(f->PanelResultados->isHidden());
    QCOMPARE(f->PanelExplica->x(), 0); // the explanation takes the freed width
    f->mnuVerOcultarResultados->trigger();
    QVERIFY(!f->PanelResultados->isHidden());
    QCOMPARE(f->PanelExplica->x(), izquierda);
    // The texts were refreshed first: the count shows.
    QCOMPARE(f->LabelNLinea->text(), QString("Línea nº 1 de 27"));
    QCOMPARE(f->LabelNAciertos->text(), QString("Nº de aciertos: 5 (100%)"));
}

void TstForm1::guiasSiguenLaPractica() {
    // Wide screens open both guides at start, narrow ones leave them closed.
    if (!f->mnuTeclado->isChecked()) f->mnuTeclado->trigger();
    if (!f->mnuManos->isChecked()) f->mnuManos->trigger();
    QVERIFY(f->FTeclado->isVisible());
    QVERIFY(f->fManos->isVisible());
    const QChar primera = f->Estado.LineaActual[0];
    QCOMPARE(f->FTeclado->TeclaParpadeo(), primera);
    Teclear(f, QString(primera));
    QCOMPARE(f->FTeclado->TeclaParpadeo(), f->Estado.LineaActual[1]);
    // A screen reader hears the next key from the keyboard and the arrow, the finger from the
    // hands.
    const QString siguiente = NombreTecla(f->Estado.LineaActual[1]);
    QCOMPARE(f->FTeclado->accessibleDescription(), "Siguiente tecla: " + siguiente);
    QCOMPARE(f->ImgFlecha->accessibleDescription(), "Siguiente tecla: " + siguiente);
    QVERIFY(f->fManos->accessibleDescription().startsWith("Dedos marcados: "));
    QVERIFY(!CirculosDe(f->Estado.LineaActual[1]).isEmpty());
    // The keypad pack puts both guides in keypad mode; the others take it back.
    f->mnuTecladoNumerico->trigger();
    QVERIFY(f->FTeclado->ModoNumerico());
    QVERIFY(f->fManos->ModoDerecha());
    f->mnuCursoBruto->trigger();
    QVERIFY(!f->FTeclado->ModoNumerico());
    QVERIFY(!f->fManos->ModoDerecha());
    // Closing a guide by itself unticks its option; the menu item closes and opens it.
    f->FTeclado->close();
    QVERIFY(!f->mnuTeclado->isChecked());
    f->mnuManos->trigger();
    QVERIFY(!f->fManos->isVisible());
    QVERIFY(!f->mnuManos->isChecked());
}

// Unticking "Diferenciar teclas de cada dedo con colores" shows at the next blink, without a
// keystroke; ticking it again brings the finger colours back.
void TstForm1::tecladoLeeLaOpcionDeColores() {
    if (!f->mnuTeclado->isChecked()) f->mnuTeclado->trigger();
    QVERIFY(f->FTeclado->isVisible());
    const QChar siguiente = f->CaracterSiguiente();
    QVERIFY(!siguiente.isNull());
    QVERIFY(f->FTeclado->Parpadeando());
    const QList<int> lucen = TeclasDe(siguiente);
    int otra = 0;
    while (lucen.contains(otra))
        ++otra;
    const QColor dedo = ColorDedo(Teclas()[otra].dedo);
    QTRY_COMPARE(f->FTeclado->ColorTecla(otra), dedo);

    f->mnuTecladoColorines->trigger();
    QVERIFY(!f->mnuTecladoColorines->isChecked());
    QTRY_COMPARE(f->FTeclado->ColorTecla(otra), ColorTeclaNormal);
    // Both phases of the blink keep to the option.
    for (int paso = 0; paso < 2; ++paso) {
        f->FTeclado->Timer1Timer();
        QCOMPARE(f->FTeclado->ColorTecla(otra), ColorTeclaNormal);
    }
    f->mnuTecladoColorines->trigger();
    QTRY_COMPARE(f->FTeclado->ColorTecla(otra), dedo);
    QCOMPARE(f->Estado.NAciertos + f->Estado.NErrores, 0);
}

// Opened with no text in progress, the keyboard shows every key silver and leaves it so, even
// when it last blinked for a text that has since ended.
void TstForm1::tecladoSinTextoPlateado() {
    if (!f->mnuTeclado->isChecked()) f->mnuTeclado->trigger();
    QVERIFY(f->FTeclado->Parpadeando());
    f->mnuTeclado->trigger();
    QVERIFY(!f->FTeclado->isVisible());

    f->Motor.ReiniciarPractica();
    f->Estado.NLeccion = 4;
    f->Motor.CargarLineas(QStringList{"ab"}, [this] { f->LabelArchivo->setText("Lección 4"); });
    Teclear(f, "ab");
    QTRY_COMPARE(cierra->vistos.size(), 1);
    QCOMPARE(f->Estado.PosEnLinea, 0);

    f->mnuTeclado->trigger();
    QVERIFY(f->FTeclado->isVisible());
    QVERIFY(!f->FTeclado->Parpadeando());
    for (int i = 0; i < NumTeclas; ++i)
        QVERIFY2(f->FTeclado->ColorTecla(i) == ColorGrisPlata, Teclas()[i].Nombre);
    QCOMPARE(f->FTeclado->ColorParche(), ColorGrisPlata);
}

void TstForm1::guiasNoSeSolapan_data() {
    // Each letter ticks (capital) or unticks (small) an option: M "Ver manos", T "Ver teclado".
    QTest::addColumn<QString>("orden");
    QTest::newRow("manos, teclado") << "MT";
    QTest::newRow("teclado, manos") << "TM";
    QTest::newRow("ambas, se cierran las manos y se abren") << "TMmM";
    QTest::newRow("ambas, se cierra el teclado y se abre") << "MTtT";
    QTest::newRow("manos, cerradas, teclado, manos") << "MmTM";
}

// However the guides are opened, they sit side by side under the main window, the keyboard on
// the left, each placed knowing the other's width; on a screen wide enough for both they never
// overlap and lie 2 pixels apart.
void TstForm1::guiasNoSeSolapan() {
    QFETCH(QString, orden);
    if (f->mnuTeclado->isChecked()) f->mnuTeclado->trigger();
    if (f->mnuManos->isChecked()) f->mnuManos->trigger();
    for (QChar paso : orden) {
        QAction *opcion = paso.toUpper() == u'M' ? f->mnuManos : f->mnuTeclado;
        QCOMPARE(opcion->isChecked(), paso.isLower());
        opcion->trigger();
    }
    QVERIFY(f->FTeclado->isVisible());
    QVERIFY(f->fManos->isVisible());

    const QRect teclado = f->FTeclado->frameGeometry();
    const QRect manos = f->fManos->frameGeometry();
    const QRect pantalla = f->screen()->geometry();
    QCOMPARE(teclado.topLeft(),
             PosicionTeclado(f->frameGeometry(), teclado.size(), manos.width(), pantalla));
    QCOMPARE(manos.topLeft(),
             PosicionManos(f->frameGeometry(), manos.size(), teclado.width(), pantalla));
    if (pantalla.width() >= teclado.width() + manos.width() + 2) {
        QVERIFY(!teclado.intersects(manos));
        QCOMPARE(manos.left() - teclado.right() - 1, 2);
    }
}

void TstForm1::comprobarActualizacionesDetieneElTiempo() {
    Teclear(f, f->Estado.LineaActual.left(1));
    QVERIFY(f->TimerPPM.isActive());
    bool corriaDentro = true;
    QTimer::singleShot(0, this, [&] { corriaDentro = f->TimerPPM.isActive(); });
    f->mnuComprobarActualizaciones->trigger();
    QCOMPARE(cierra->vistos.size(), 1);
    QVERIFY(cierra->vistos[0].startsWith("velotip::TFActualizar"));
    QVERIFY(!corriaDentro);
    QVERIFY(f->TimerPPM.isActive());
}

void TstForm1::modalesNoCuentanComoPractica_data() {
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QString>("ventana");
    QTest::newRow("lluvia") << "mnuJuegoAgua"
                            << "velotip::TFJuegoAgua";
    QTest::newRow("navegante") << "mnuJuegoNavegante"
                               << "velotip::TFLetraNavegante";
    QTest::newRow("escurridiza") << "mnuJuegoEscurridiza"
                                 << "velotip::TFLetraEscurridiza";
    QTest::newRow("progreso") << "mnuVerProgreso"
                              << "velotip::TFProgreso";
}

// The letter rain takes its real words from the drill of lesson 20 of the last pack.
void TstForm1::lluviaTomaSusPalabrasDelCurso() {
    QVERIFY(!TextosCurso().value(160).isEmpty());
    QCOMPARE(f->Ordenes.JuegoAgua().Reglas.TextoPalabras, TextosCurso().value(160));
}

void TstForm1::modalesNoCuentanComoPractica() {
    QFETCH(QString, orden);
    QFETCH(QString, ventana);
    Teclear(f, f->Estado.LineaActual.left(1));
    const int segundos = f->Estado.NSegundos;
    bool corriaDentro = true;
    QTimer::singleShot(0, this, [&] { corriaDentro = f->TimerPPM.isActive(); });
    QAction *accion = f->MainMenu1.findChild<QAction *>(orden);
    QVERIFY(accion);
    accion->trigger();
    QCOMPARE(cierra->vistos.size(), 1);
    QVERIFY(cierra->vistos[0].startsWith(ventana));
    QVERIFY(!corriaDentro);
    QVERIFY(f->TimerPPM.isActive());
    QCOMPARE(f->Estado.NSegundos, segundos);
}

void TstForm1::fuenteCancelada() {
    Teclear(f, f->Estado.LineaActual.left(2));
    const QFont antes = f->FuenteLineas;
    const QString escrito = f->Estado.Escrito;
    bool timerDentro = true;
    f->Ordenes.ElegirFuente = [&](TDialogoFuentes &d) {
        timerDentro = f->TimerPPM.isActive();
        d.Selector->setCurrentFont(QFont("Liberation Serif", 12));
        return false;
    };
    f->mnuTipoLetra->trigger();
    QVERIFY(!timerDentro);
    QVERIFY(f->TimerPPM.isActive());
    QCOMPARE(f->FuenteLineas, antes);
    QCOMPARE(f->Estado.Escrito, escrito);
}

void TstForm1::fuenteAceptadaSinCambios() {
    Teclear(f, f->Estado.LineaActual.left(2));
    const QFont antes = f->FuenteLineas;
    const QImage filas = f->PanelLineas->grab().toImage();
    QFont ofrecida;
    f->Ordenes.ElegirFuente = [&](TDialogoFuentes &d) {
        ofrecida = d.Selector->currentFont();
        return true;
    };
    f->mnuTipoLetra->trigger();
    // The chooser opened on the face in use, not on whatever an alias happened to select.
    const QFontInfo era(antes), es(f->FuenteLineas);
    QCOMPARE(ofrecida.family(), era.family());
    QCOMPARE(QFontInfo(ofrecida).weight(), era.weight());
    QVERIFY(QFontInfo(ofrecida).fixedPitch());
    QCOMPARE(es.family(), era.family());
    QCOMPARE(es.pixelSize(), era.pixelSize());
    QCOMPARE(es.weight(), era.weight());
    QVERIFY(es.fixedPitch());
    QCOMPARE(f->PanelLineas->grab().toImage(), filas);
}

void TstForm1::teclasDelDialogoDeFuentes_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("resultado");
    QTest::newRow("intro") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("intro del teclado numerico") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TstForm1::teclasDelDialogoDeFuentes() {
    QFETCH(int, tecla);
    QFETCH(int, resultado);
    TDialogoFuentes d(f->FuenteLineas, f->ColorLineas, f);
    // The key goes to the chooser's list of fonts, where the focus is when the window opens.
    QListView *lista = d.Selector->findChild<QListView *>();
    QVERIFY(lista);
    QTimer::singleShot(0, this, [&] {
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key(tecla));
        QTimer::singleShot(0, &d, [&] { d.reject(); }); // only if the key left it open
    });
    QCOMPARE(d.exec(), resultado);
    QVERIFY(!d.Selector->isHidden());
}

void TstForm1::fuenteMayorEmpiezaEnLaSiguiente() {
    const QString linea = f->Estado.LineaActual;
    Teclear(f, linea.left(5));
    const int alto = f->height();
    const int filaAntes = QFontMetrics(f->FuenteLineas).height();
    f->Ordenes.ElegirFuente = [&](TDialogoFuentes &d) {
        QFont doble = f->FuenteLineas;
        doble.setPixelSize(f->FuenteLineas.pixelSize() * 2);
        d.Selector->setCurrentFont(doble);
        d.FijarColor(QColor(128, 0, 0));
        return true;
    };
    f->mnuTipoLetra->trigger();
    QVERIFY(QFontMetrics(f->FuenteLineas).height() > filaAntes * 3 / 2);
    QCOMPARE(f->Estado.Escrito, QString());
    QVERIFY(linea.mid(5).startsWith(f->LabelACopiar->text()));
    QCOMPARE(f->ImgFlecha->x(), f->PBEscrito->x() + 1);
    QVERIFY(f->height() > alto); // the rows grew and the window with them
    QCOMPARE(f->LabelACopiar->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QVERIFY(f->LabelACopiar->width() < f->ShapeLineas->width());
}

void TstForm1::dialogosDeQtEnEspanol() {
    QTranslator *traductor = InstalarTraduccionesQt(*qApp);
    QVERIFY(traductor);
    const auto quitar = qScopeGuard([traductor] {
        QCoreApplication::removeTranslator(traductor);
        delete traductor;
    });
    const auto textos = [](QWidget *ventana) {
        QStringList t;
        for (QLabel *l : ventana->findChildren<QLabel *>())
            t << l->text();
        for (QAbstractButton *b : ventana->findChildren<QAbstractButton *>())
            t << b->text();
        return t;
    };
    TDialogoFuentes fuentes(f->FuenteLineas, f->ColorLineas, f);
    const QStringList deFuentes = textos(&fuentes);
    for (const char *t : {"&Tipo de letra", "&Estilo del tipo de letra", "Sistema de escr&itura"})
        QVERIFY2(deFuentes.contains(QString::fromUtf8(t)), qPrintable(deFuentes.join(u'|')));
    QFileDialog archivos(f);
    archivos.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList deArchivos = textos(&archivos);
    for (const char *t : {"&Nombre de fichero:", "&Abrir", "Cancelar"})
        QVERIFY2(deArchivos.contains(QString::fromUtf8(t)), qPrintable(deArchivos.join(u'|')));
}

// A finished lesson leaves its attempt, the figures of each key with what was typed instead,
// and the next attempt at it is compared with it in the results window.
void TstForm1::registroDeUnaLeccionTerminada() {
    auto hacerLeccion = [this](const QString &tecleado) {
        f->Motor.ReiniciarPractica();
        f->Estado.NLeccion = 4;
        f->Motor.CargarLineas(QStringList{"a5b5", "5ñ"},
                              [this] { f->LabelArchivo->setText("Lección 4"); });
        Teclear(f, tecleado);
    };
    hacerLeccion("a5bxx55ñ"); // two wrong keys where the second "5" was due
    QTRY_COMPARE(cierra->vistos.size(), 1);
    QVERIFY(!cierra->vistos[0].contains("intento anterior"));

    TBaseHistorial base(carpeta->path());
    QList<TIntento> intentos = base.Intentos(QString());
    QCOMPARE(intentos.size(), 1);
    const TIntento &i = intentos[0];
    QCOMPARE(i.Texto.Tipo, TTipoTexto::Leccion);
    QCOMPARE(i.Texto.Numero, 4);
    QCOMPARE(i.Texto.Pack, f->Ordenes.PackElegido());
    QCOMPARE(i.Aciertos, 6);
    QCOMPARE(i.Errores, 2);
    QVERIFY(i.Terminado);
    const QHash<QChar, TResumenTecla> teclas = base.Teclas(QString());
    QCOMPARE(teclas[u'5'].Cifras.Aciertos, 3);
    QCOMPARE(teclas[u'5'].Cifras.Fallos, 2);
    QCOMPARE(teclas[u'5'].Sustitutas, (QList<QPair<QChar, qint32>>{{u'x', 2}}));
    QCOMPARE(teclas[u'ñ'].Cifras.Aciertos, 1);
    QCOMPARE(teclas[u'a'].Cifras.Fallos, 0);

    hacerLeccion("a5b55ñ");
    QTRY_COMPARE(cierra->vistos.size(), 2);
    QVERIFY(cierra->vistos[1].contains("intento anterior"));
    QCOMPARE(base.Intentos(QString()).size(), 2);
}

void TstForm1::registroDeUnaLeccionDejada_data() {
    QTest::addColumn<int>("pulsaciones");
    QTest::addColumn<bool>("cerrando"); // the program closed instead of another lesson loaded
    QTest::addColumn<bool>("seGuarda");
    const int minimo = MinimoPulsacionesSinTerminar;
    QTest::newRow("demasiado pocas") << minimo - 1 << false << false;
    QTest::newRow("suficientes") << minimo << false << true;
    QTest::newRow("al cerrar, demasiado pocas") << minimo - 1 << true << false;
    QTest::newRow("al cerrar, suficientes") << minimo << true << true;
}

// Another lesson loaded or the program closed part way through a text keeps the attempt,
// marked unfinished, once it went far enough.
void TstForm1::registroDeUnaLeccionDejada() {
    QFETCH(int, pulsaciones);
    QFETCH(bool, cerrando);
    QFETCH(bool, seGuarda);
    Teclear(f, QString(pulsaciones, u'º')); // wrong keys are judged keystrokes too
    QCOMPARE(f->Estado.NErrores, pulsaciones);
    if (cerrando)
        QVERIFY(f->close());
    else
        f->Ordenes.CargarLeccion(1);
    TBaseHistorial base(carpeta->path());
    const QList<TIntento> intentos = base.Intentos(QString());
    QCOMPARE(intentos.size(), seGuarda ? 1 : 0);
    if (!seGuarda) return;
    QVERIFY(!intentos[0].Terminado);
    QCOMPARE(intentos[0].Errores, pulsaciones);
    QCOMPARE(intentos[0].Texto.Numero, 1);
}

// The end of a game leaves its score; a game window closed with no game running leaves nothing.
void TstForm1::registroDePartidas() {
    TReglasLetra &letra = f->Ordenes.LetraNavegante().Reglas;
    letra.Cerrar();
    letra.Comenzar();
    letra.PuntosPositivos = 7;
    letra.PuntosNegativos = 2;
    letra.Terminar();
    letra.Cerrar();
    TReglasAgua &agua = f->Ordenes.JuegoAgua().Reglas;
    QVERIFY(agua.Comenzar());
    agua.Escritos = 4;
    agua.Perdidos = 1;
    agua.Cerrar();
    TBaseHistorial base(carpeta->path());
    const QList<TIntento> partidas = base.Intentos(QString());
    QCOMPARE(partidas.size(), 2);
    for (const TIntento &p : partidas)
        QCOMPARE(p.Texto.Tipo, TTipoTexto::Juego);
    const TIntento &pAgua = partidas[0], &pLetra = partidas[1]; // newest first
    QCOMPARE(pLetra.Texto.Nombre, QString("Juego de la letra navegante"));
    QCOMPARE(pLetra.Puntos, 5);
    QCOMPARE(pLetra.Aciertos, 7);
    QCOMPARE(pLetra.Errores, 2);
    QCOMPARE(pAgua.Texto.Nombre, QString("Lluvia de letras"));
    QCOMPARE(pAgua.Puntos, 4);
    QCOMPARE(pAgua.Errores, 1);
}

void TstForm1::teclasDebiles_data() {
    QTest::addColumn<int>("vueltas");     // rounds over the keys of lesson 1 in the record
    QTest::addColumn<int>("leccion");     // the lesson in practice, from 1
    QTest::addColumn<QString>("debiles"); // missed one time in three
    QTest::addColumn<bool>("carga");
    QTest::newRow("sin registro") << 0 << 1 << "k" << false;
    QTest::newRow("menos de cien pulsaciones") << 12 << 1 << "k" << false;
    QTest::newRow("k débil en la lección 1") << 30 << 1 << "k" << true;
    QTest::newRow("k, ñ y l débiles en la lección 5") << 30 << 5 << "kñl" << true;
}

// The weak-key practice: with too little recorded the practice in progress stays as it was;
// otherwise a text of taught keys only, most words holding the weak key, in place of the
// lesson, which stays the lesson in practice.
void TstForm1::teclasDebiles() {
    QFETCH(int, vueltas);
    QFETCH(int, leccion);
    QFETCH(QString, debiles);
    QFETCH(bool, carga);
    if (vueltas > 0) RegistroConDebiles(carpeta->path(), vueltas, debiles);
    f->Ordenes.CargarLeccion(leccion - 1);
    Teclear(f, f->Estado.LineaActual.left(3));
    const QString linea = f->Estado.LineaActual, explica = f->LabelExplica->text();
    f->mnuTeclasDebiles->trigger();
    QCOMPARE(f->Estado.NLeccion, leccion);
    if (!carga) {
        QTRY_COMPARE(cierra->vistos.size(), 1);
        QVERIFY(cierra->vistos[0].contains("no hay datos suficientes"));
        QCOMPARE(f->Estado.LineaActual, linea);
        QCOMPARE(f->Estado.NAciertos, 3);
        QCOMPARE(f->LabelArchivo->text(), QString("Lección %1").arg(leccion));
        QCOMPARE(f->LabelExplica->text(), explica);
        return;
    }
    QCOMPARE(f->LabelArchivo->text(), QString("Teclas débiles"));
    QCOMPARE(f->Estado.NAciertos, 0);
    QVERIFY(f->LabelExplica->text().contains(QString("Teclas débiles: %1 (").arg(debiles[0])));
    for (QChar c : debiles)
        QVERIFY(f->LabelExplica->text().contains(QString(c) + " ("));
    // The explanation fits its panel.
    QVERIFY(f->LabelExplica->x() + f->LabelExplica->width() <= f->ShapeExplica->width());
    const TConjuntoTeclas ensenadas = TeclasEnsenadas(f->Ordenes.PackElegido(), leccion);
    if (leccion == 1) QCOMPARE(ensenadas.Caracteres(), QString(" adfjklsñ"));
    QCOMPARE(f->Estado.Lineas.size(), LineasLeccionDebiles);
    int palabras = 0, conDebil = 0;
    for (const QString &l : f->Estado.Lineas) {
        QVERIFY2(ensenadas.ContieneTodas(l), qPrintable(l));
        for (const QString &p : l.split(u' ', Qt::SkipEmptyParts)) {
            ++palabras;
            if (std::any_of(debiles.begin(), debiles.end(), [&](QChar c) { return p.contains(c); }))
                ++conDebil;
        }
    }
    QVERIFY(palabras > 0);
    QVERIFY2(2 * conDebil >= palabras, qPrintable(QString("%1 de %2").arg(conDebil).arg(palabras)));
    QVERIFY(!f->LabelACopiar->text().isEmpty());
    QVERIFY(f->LabelACopiar->width() < f->ShapeLineas->width());
}

// Saving during the weak-key practice keeps the course's lesson, from its start. Finishing the
// practice with a user shows the results and keeps the attempt, but neither moves the course on
// nor saves the lesson.
void TstForm1::teclasDebilesNoPasaDeLeccion() {
    RegistroConDebiles(carpeta->path(), 30);
    const QString progreso = carpeta->filePath("progreso.ini");
    f->Ordenes.ArchivoProgreso = TArchivoProgreso(progreso);
    f->Ordenes.CargarLeccion(2);
    f->mnuTeclasDebiles->trigger();
    QCOMPARE(f->LabelArchivo->text(), QString("Teclas débiles"));
    f->Estado.NombreUsuario = "ana";
    Teclear(f, f->Estado.LineaActual.left(4));
    f->mnuGuardarUsuario->trigger();
    QTRY_COMPARE(cierra->vistos.size(), 1);
    QVERIFY(cierra->vistos[0].contains("Se han guardado los datos de: ana"));
    const TDatosUsuario guardado = TArchivoProgreso(progreso).Leer("ana");
    QCOMPARE(guardado.NLeccion, 3);
    QCOMPARE(guardado.NLinea, 0);
    QCOMPARE(guardado.PosEnLinea, 0);
    QCOMPARE(guardado.NAciertos, 0);

    f->Estado.Lineas = {f->Estado.Lineas.first()}; // one line is enough to reach the end
    Teclear(f, f->Estado.LineaActual.mid(4));
    QTRY_COMPARE(cierra->vistos.size(), 2);
    QVERIFY(cierra->vistos[1].startsWith("velotip::TFResultados"));
    QTest::qWait(100);
    QCOMPARE(cierra->vistos.size(), 2); // no "saved" message
    QCOMPARE(f->Estado.NLeccion, 3);
    QVERIFY(f->LabelArchivo->text().isEmpty());
    const QList<TIntento> intentos = TBaseHistorial(carpeta->path()).Intentos("ana");
    QCOMPARE(intentos.size(), 1);
    QCOMPARE(intentos[0].Texto.Nombre, QString("Teclas débiles"));
    QVERIFY(intentos[0].Terminado);
}

QTEST_MAIN(TstForm1)
#include "tst_form1.moc"
