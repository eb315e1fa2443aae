// The options a learner chooses outlive the program: each change is on disk at once, a new
// main window starts from them, and settings that cannot be used give the defaults silently.
#include "apoyo/ventanas_prueba.h"
#include "app/ajustes.h"
#include "app/dialogo_fuentes.h"
#include "app/form1.h"
#include "guides/manos.h"
#include "guides/teclado.h"
#include "ui/fuentes.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velotip;

class TstAjustes : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opcionRecordada_data();
    void opcionRecordada();
    void fuenteYColorRecordados();
    void valoresInservibles_data();
    void valoresInservibles();
    void archivoBasura();
    void carpetaQueNoSePuedeEscribir();
    void guiasSoloPorElAlumno();

  private:
    // A main window with its options kept at `ruta`, shown as the program shows it.
    std::unique_ptr<TForm1> Ventana(const QString &ruta);
    QString Ruta() const { return dir->filePath(QString::fromLatin1(TAjustes::NombreArchivo)); }
    // The defaults of a first run, the practice font included.
    static TOpcionesPractica PorDefecto();
    static bool Ancha(const QWidget *w) { return w->screen()->geometry().width() > 800; }

    std::unique_ptr<QTemporaryDir> dir;
    prueba::TRespondedor *cierra = nullptr;
};

void TstAjustes::initTestCase() {
    AplicarSustitucionesFuentes();
}

void TstAjustes::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    cierra = new prueba::TRespondedor(this); // the low-resolution warning of small screens
}

void TstAjustes::cleanup() {
    delete cierra;
    cierra = nullptr;
    dir.reset();
}

std::unique_ptr<TForm1> TstAjustes::Ventana(const QString &ruta) {
    auto f = std::make_unique<TForm1>(nullptr, std::make_unique<TAjustes>(ruta));
    f->SalidaAnimada = false;
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get())) return nullptr;
    QTest::qWait(60);
    return f;
}

TOpcionesPractica TstAjustes::PorDefecto() {
    TOpcionesPractica o;
    o.Fuente = Fuente(QStringLiteral("Courier New"), 37, true);
    return o;
}

static QAction *Accion(TForm1 &f, const QString &nombre) {
    for (QAction *a : f.mnuOpciones->actions())
        if (a->objectName() == nombre) return a;
    return nullptr;
}

void TstAjustes::opcionRecordada_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QByteArray>("clave"); // in the settings file
    const std::pair<const char *, const char *> filas[] = {
        {"mnuConSonido", "Sonido"},
        {"mnuDiferenciar", "Diferenciar"},
        {"mnuNoLetrasEspeciales", "NoLetrasEspeciales"},
        {"mnuTecladoColorines", "Colorines"},
        {"mnuVerLineaSiguiente", "VerLineaSiguiente"},
        {"mnuNoRomperPalabras", "NoRomperPalabras"},
        {"mnuManos", "VerManos"},
        {"mnuTeclado", "VerTeclado"}};
    for (const auto &[nombre, clave] : filas)
        QTest::newRow(nombre) << QString::fromLatin1(nombre) << QByteArray(clave);
}

// Each option flipped from the menu is on disk at once and ticked in the next run's menu; a
// guide is shown there when it was left open and the screen is wide enough for guides.
void TstAjustes::opcionRecordada() {
    QFETCH(QString, accion);
    QFETCH(QByteArray, clave);
    const bool guia = accion == "mnuManos" || accion == "mnuTeclado";
    bool cambiada = false;
    TOpcionesPractica primera;
    {
        auto a = Ventana(Ruta());
        QVERIFY(a);
        QAction *item = Accion(*a, accion);
        QVERIFY(item);
        cambiada = !item->isChecked();
        item->trigger();
        QCOMPARE(item->isChecked(), cambiada);
        primera = a->Opciones.Valores();
        // Already on disk, before anything else happens to the program.
        QFile enDisco(Ruta());
        QVERIFY(enDisco.open(QIODevice::ReadOnly));
        const QByteArray texto = enDisco.readAll();
        QVERIFY2(texto.contains("\n" + clave + (cambiada ? "=true" : "=false")), texto);
    } // gone without closing, as a killed program
    auto b = Ventana(Ruta());
    QVERIFY(b);
    QAction *item = Accion(*b, accion);
    if (guia) {
        const bool abierta = cambiada && Ancha(b.get());
        QWidget *ventana = accion == "mnuManos" ? static_cast<QWidget *>(b->fManos)
                                                : static_cast<QWidget *>(b->FTeclado);
        QCOMPARE(item->isChecked(), abierta);
        QCOMPARE(ventana->isVisible(), abierta);
        // The other guide keeps the start-up rule.
        QAction *otra = Accion(*b, accion == "mnuManos" ? "mnuTeclado" : "mnuManos");
        QCOMPARE(otra->isChecked(), Ancha(b.get()));
        return;
    }
    QCOMPARE(item->isChecked(), cambiada);
    const TOpcionesPractica &o = b->Opciones.Valores();
    for (auto campo : {&TOpcionesPractica::Sonido, &TOpcionesPractica::Diferenciar,
                       &TOpcionesPractica::NoLetrasEspeciales, &TOpcionesPractica::Colorines,
                       &TOpcionesPractica::VerLineaSiguiente, &TOpcionesPractica::NoRomperPalabras})
        QCOMPARE(o.*campo, primera.*campo);
    if (accion == "mnuVerLineaSiguiente") {
        QVERIFY(!b->LabelSiguiente->isHidden());
        QVERIFY(!b->LabelSiguiente->text().isEmpty());
    }
}

// A font and colour chosen in the dialog are the next run's practice font and row colour.
void TstAjustes::fuenteYColorRecordados() {
    const QFont defecto = PorDefecto().Fuente;
    QString familia;
    for (const QString &f : QFontDatabase::families())
        if (f != QFontInfo(defecto).family() && !QFontDatabase::isPrivateFamily(f)) {
            familia = f;
            break;
        }
    QVERIFY2(!familia.isEmpty(), "no font installed but the default one");
    QFont elegida;
    {
        auto a = Ventana(Ruta());
        QVERIFY(a);
        a->Ordenes.ElegirFuente = [&](TDialogoFuentes &d) {
            QFont f(familia);
            f.setPixelSize(24);
            f.setItalic(true);
            d.Selector->setCurrentFont(f);
            d.FijarColor(QColor(128, 0, 0));
            return true;
        };
        a->mnuTipoLetra->trigger();
        elegida = a->FuenteLineas;
        QCOMPARE(elegida.family(), familia);
    }
    auto b = Ventana(Ruta());
    QVERIFY(b);
    QCOMPARE(b->FuenteLineas, elegida);
    const QFontInfo fila(b->LabelACopiar->font()), esperada(elegida);
    QCOMPARE(fila.family(), esperada.family());
    QCOMPARE(fila.pixelSize(), esperada.pixelSize());
    QCOMPARE(fila.italic(), true);
    QCOMPARE(b->ColorLineas, QColor(128, 0, 0));
    QCOMPARE(b->LabelACopiar->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

void TstAjustes::valoresInservibles_data() {
    QTest::addColumn<QByteArray>("linea");
    const QByteArray bien = Fuente(QStringLiteral("Courier New"), 20, false).toString().toUtf8();
    auto fuente = [&](QByteArray campos) { return "Fuente=\"" + campos + "\""; };
    QTest::newRow("sí-o-no-con-palabra") << QByteArray("Sonido=quizás");
    QTest::newRow("sí-o-no-con-número") << QByteArray("Sonido=2");
    QTest::newRow("sí-o-no-vacío") << QByteArray("Colorines=");
    QTest::newRow("sí-o-no-lista") << QByteArray("NoRomperPalabras=true, false");
    QTest::newRow("sí-o-no-otro-tipo") << QByteArray("VerLineaSiguiente=@Point(1 2)");
    QTest::newRow("guía-con-número") << QByteArray("VerManos=7");
    QTest::newRow("letra-sin-forma") << fuente("abc");
    QTest::newRow("letra-número") << QByteArray("Fuente=12");
    QTest::newRow("letra-no-instalada")
        << fuente(QByteArray(bien).replace("Courier New", "Letra Que No Existe"));
    QTest::newRow("letra-enorme") << fuente(QByteArray(bien).replace(",20,", ",900000,"));
    QTest::newRow("letra-peso-letras") << fuente(QByteArray(bien).replace(",400,", ",gordo,"));
    QTest::newRow("letra-campos-de-menos") << fuente("Courier New,12,20,5,400");
    QTest::newRow("color-con-nombre") << QByteArray("ColorLineas=azul");
    QTest::newRow("color-corto") << QByteArray("ColorLineas=#12345");
    QTest::newRow("color-número") << QByteArray("ColorLineas=255");
    QTest::newRow("color-largo") << QByteArray("ColorLineas=#1234567");
    QTest::newRow("color-letra-no-hexadecimal") << QByteArray("ColorLineas=#12G456");
    QTest::newRow("color-cifra-ancha") << QByteArray("ColorLineas=#12345\xef\xbc\x96");
    QTest::newRow("color-sin-almohadilla") << QByteArray("ColorLineas=0123456");
}

// A value that cannot be used gives that option's default; the good values beside it stay.
void TstAjustes::valoresInservibles() {
    QFETCH(QByteArray, linea);
    QFile archivo(Ruta());
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write("[Opciones]\nDiferenciar=false\nVerTeclado=false\n" + linea + "\n");
    archivo.close();
    const QSettings s(Ruta(), QSettings::IniFormat);
    const TAjustesLeidos leidos = LeerAjustes(s, PorDefecto());
    const TOpcionesPractica defecto = PorDefecto();
    const TOpcionesPractica &o = leidos.Opciones;
    QCOMPARE(o.Diferenciar, false);
    QCOMPARE(leidos.AbrirTeclado, false);
    QCOMPARE(o.Sonido, defecto.Sonido);
    QCOMPARE(o.Colorines, defecto.Colorines);
    QCOMPARE(o.NoRomperPalabras, defecto.NoRomperPalabras);
    QCOMPARE(o.VerLineaSiguiente, defecto.VerLineaSiguiente);
    QCOMPARE(leidos.AbrirManos, true);
    QCOMPARE(o.Fuente, defecto.Fuente);
    QCOMPARE(o.ColorLineas, defecto.ColorLineas);
}

// A settings file of garbage: the window starts from the defaults without a word, and the next
// change is written over it.
void TstAjustes::archivoBasura() {
    QFile archivo(Ruta());
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QByteArray basura;
    for (int i = 0; i < 4096; ++i)
        basura.append(char((i * 7919 + 13) % 256));
    archivo.write(basura);
    archivo.close();
    {
        auto a = Ventana(Ruta());
        QVERIFY(a);
        const TOpcionesPractica defecto = PorDefecto();
        QCOMPARE(a->Opciones->Sonido, defecto.Sonido);
        QCOMPARE(a->Opciones->NoRomperPalabras, defecto.NoRomperPalabras);
        QCOMPARE(a->FuenteLineas, defecto.Fuente);
        QCOMPARE(a->ColorLineas, defecto.ColorLineas);
        QCOMPARE(a->mnuDiferenciar->isChecked(), true);
        for (const QString &visto : cierra->vistos)
            QVERIFY2(visto.contains("resolución"), qPrintable(visto));
        a->mnuDiferenciar->trigger();
    }
    auto b = Ventana(Ruta());
    QVERIFY(b);
    QCOMPARE(b->mnuDiferenciar->isChecked(), false);
}

// Settings that cannot be written: the options still work for this run, and nothing is said.
void TstAjustes::carpetaQueNoSePuedeEscribir() {
    QFile tapon(dir->filePath("archivo"));
    QVERIFY(tapon.open(QIODevice::WriteOnly)); // a file where the folder would have to be
    tapon.close();
    auto a = Ventana(dir->filePath(QStringLiteral("archivo/") + TAjustes::NombreArchivo));
    QVERIFY(a);
    cierra->vistos.clear();
    a->mnuNoRomperPalabras->trigger();
    a->mnuConSonido->trigger();
    QTest::qWait(50);
    QCOMPARE(cierra->vistos, QStringList());
    QCOMPARE(a->Opciones->NoRomperPalabras, false);
    QCOMPARE(a->Opciones->Sonido, false);
}

// Guides are remembered as the learner left them: not as a screen too small for them keeps
// them, nor as they go with the closing program.
void TstAjustes::guiasSoloPorElAlumno() {
    auto a = Ventana(Ruta());
    QVERIFY(a);
    a->mnuConSonido->trigger(); // something on disk, whether the guides opened or not
    QVERIFY(a->close());
    a->mnuManos->setChecked(false);
    a->mnuTeclado->setChecked(false);
    a->fManos->close();
    const QSettings s(Ruta(), QSettings::IniFormat);
    const TAjustesLeidos leidos = LeerAjustes(s, PorDefecto());
    QCOMPARE(leidos.AbrirManos, true);
    QCOMPARE(leidos.AbrirTeclado, true);
    QCOMPARE(leidos.Opciones.Sonido, false);
}

QTEST_MAIN(TstAjustes)
#include "tst_ajustes.moc"
