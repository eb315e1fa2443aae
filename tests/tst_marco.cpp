// The main window's own frame: resize rules, hover, the engraved links, the about box, how a
// screen reader reads the title strip and the engraved texts, and the exit animations.
#include "apoyo/ventanas_prueba.h"
#include "app/acerca.h"
#include "app/form1.h"
#include "app/salida.h"
#include "ui/enlaces.h"
#include "ui/fuentes.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace velotip;

namespace {

QColor ColorTexto(QLabel *l) {
    return l->palette().color(QPalette::WindowText);
}

void Raton(QWidget *w, QEvent::Type tipo, QPoint p) {
    QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Mover(QWidget *w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// How many labels under `ventana` a screen reader reads as `texto`.
int VecesLeido(QWidget *ventana, const QString &texto) {
    int veces = 0;
    for (QLabel *l : ventana->findChildren<QLabel *>()) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(l);
        if (i && !i->state().invisible && i->text(QAccessible::Name) == texto) ++veces;
    }
    return veces;
}

} // namespace

class TstMarco : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        AplicarSustitucionesFuentes();
        // Small screens show a warning at start; close it.
        cierra.ignorar = [](QWidget *w) { return qobject_cast<TFAcercahttp *>(w) != nullptr; };
    }
    void init() {
        f = new TForm1;
        f->SalidaAnimada = false;
        abridorAnterior = FijarAbridorEnlaces([this](const QUrl &u) { abiertos << u.toString(); });
        f->show();
        QTest::qWait(30);
        abiertos.clear();
    }
    void cleanup() {
        delete f;
        FijarAbridorEnlaces(abridorAnterior);
    }

    void sinBarraDeTitulo();
    void reglasAlCambiarDeTamano_data();
    void reglasAlCambiarDeTamano();
    void anchoMinimo();
    void resaltadoEstricto();
    void enlacesGrabados();
    void acercaDeRepiteLaDireccion();
    void acercaDeTerminaConSuMostrada();
    void tiraParaUnLector_data();
    void tiraParaUnLector();
    void textosGrabadosSeLeenUnaVez();
    void enlacesParaUnLector();
    void acercaDeAbreAlSoltar_data();
    void acercaDeAbreAlSoltar();
    void animacionSalida_data();
    void animacionSalida();

  private:
    TForm1 *f = nullptr;
    QStringList abiertos; // every link opened, in order
    AbridorEnlaces abridorAnterior;
    prueba::TRespondedor cierra;
};

void TstMarco::sinBarraDeTitulo() {
    QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f->LabelVer2->text(), QString("v6.6.3.1"));
}

void TstMarco::reglasAlCambiarDeTamano_data() {
    QTest::addColumn<int>("ancho");
    QTest::newRow("1024") << 1024;
    QTest::newRow("900") << 900;
    QTest::newRow("1600") << 1600;
}

void TstMarco::reglasAlCambiarDeTamano() {
    QFETCH(int, ancho);
    f->resize(ancho, f->height() + 40);
    QCOMPARE(f->width(), ancho);
    auto dentro = [](QWidget *forma, QWidget *panel, int b) {
        QCOMPARE(forma->geometry(), QRect(b, b, panel->width() - 2 * b, panel->height() - 2 * b));
    };
    dentro(f->ShapeTitulo, f->PanelTitulo, 10);
    dentro(f->ShapeResultados, f->PanelResultados, 10);
    dentro(f->ShapeExplica, f->PanelExplica, 10);
    QCOMPARE(f->PanelTitulo->width(), ancho);
    // The clock 20 from the right and 10 above the bottom of its frame; the logo right above.
    const QWidget *s = f->ShapeExplica;
    QCOMPARE(s->width() - (f->LabelReloj->x() + f->LabelReloj->width()), 20);
    QCOMPARE(s->height() - (f->LabelReloj->y() + f->LabelReloj->height()), 10);
    QCOMPARE(f->ImageLogoFondo->y() + f->ImageLogoFondo->height(), f->LabelReloj->y());
    // "x" one of its widths from the strip's end; "_" one of its widths before "x".
    QCOMPARE(f->ShapeTitulo->width() - (f->LabelCerrar->x() + f->LabelCerrar->width()),
             f->LabelCerrar->width());
    QCOMPARE(f->LabelCerrar->x() - (f->LabelMinimizar->x() + f->LabelMinimizar->width()),
             f->LabelMinimizar->width());
    // The links: the web address at the right end, the mail in the middle.
    QCOMPARE(f->PanelInferior->width() - (f->LabelWeb1->x() + f->LabelWeb1->width()), 20);
    QCOMPARE(f->LabelCorreo1->x(), (f->PanelInferior->width() - f->LabelCorreo1->width()) / 2);
}

void TstMarco::anchoMinimo() {
    const int minimo = f->LabelmnuAyuda->x() + f->LabelmnuAyuda->width() + 10 + 10 + 20;
    QCOMPARE(f->LabelmnuAyuda->x() + f->ShapeTitulo->x(), 688);
    f->resize(500, f->height());
    QCOMPARE(f->width(), minimo);
}

void TstMarco::resaltadoEstricto() {
    QLabel *x = f->LabelCerrar;
    Mover(x, QPoint(3, 3));
    QVERIFY(x->font().bold());
    Mover(x, QPoint(0, 3)); // the first column counts as outside
    QVERIFY(!x->font().bold());
    Mover(x, QPoint(3, 3));
    Mover(x, QPoint(x->width(), 3));
    QVERIFY(!x->font().bold());
}

void TstMarco::enlacesGrabados() {
    const QColor gris = ColorTexto(f->LabelWeb1), blanco = ColorTexto(f->LabelWeb2);
    QVERIFY(gris != blanco);
    Raton(f->LabelWeb1, QEvent::MouseButtonPress, {2, 2});
    QCOMPARE(ColorTexto(f->LabelWeb1), blanco);
    QCOMPARE(ColorTexto(f->LabelWeb2), gris);
    Raton(f->LabelWeb1, QEvent::MouseButtonRelease, {2, 2});
    QCOMPARE(ColorTexto(f->LabelWeb1), gris);
    QCOMPARE(abiertos, QStringList{QString(VELOTIP_WEB_PRUEBA)});
    // The mail pair keeps its exchanged look until the next press.
    Raton(f->LabelCorreo1, QEvent::MouseButtonPress, {2, 2});
    Raton(f->LabelCorreo1, QEvent::MouseButtonRelease, {2, 2});
    QCOMPARE(ColorTexto(f->LabelCorreo1), blanco);
    QCOMPARE(abiertos.last(), QString("mailto:") + QString(VELOTIP_CORREO_PRUEBA));
    Raton(f->LabelCorreo1, QEvent::MouseButtonPress, {2, 2});
    QCOMPARE(ColorTexto(f->LabelCorreo1), gris);
    // The product name opens the site too.
    Raton(f->Label3, QEvent::MouseButtonPress, {2, 2});
    Raton(f->Label3, QEvent::MouseButtonRelease, {2, 2});
    QCOMPARE(abiertos.last(), QString(VELOTIP_WEB_PRUEBA));
}

void TstMarco::acercaDeRepiteLaDireccion() {
    TFAcercahttp acerca;
    QStringList sonidos;
    QList<QUrl> urls;
    acerca.Sonar = [&](const QString &n) { sonidos << n; };
    FijarAbridorEnlaces([&](const QUrl &u) { urls << u; });
    acerca.Label1->setText("ab"); // a short address keeps the test short
    acerca.show();
    QVERIFY(acerca.Reproduciendo());
    QCOMPARE(acerca.Label2->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(urls.size(), 1, 5000);
    QCOMPARE(acerca.Label2->text(), QString("ab"));
    QCOMPARE(sonidos, (QStringList{"ACIERTO", "ACIERTO"}));
    // 20 ms, then 130 ms after each letter: 20 + 130 × n before the site opens.
    QCOMPARE(acerca.Esperas, (QList<int>{20, 130, 130}));
    QCOMPARE(urls[0], QUrl(QString(VELOTIP_WEB_PRUEBA)));
    const int mitad = QFontMetrics(acerca.Label2->font()).horizontalAdvance("b") / 2;
    QCOMPARE(acerca.ImgFlecha->x(), acerca.Label2->x() + acerca.Label2->width() - mitad);
    QVERIFY(
        acerca.LabelMensaje->text().startsWith("Este programa es de distribución gratuita.\r\n"));
    QVERIFY(acerca.LabelMensaje->text().contains("puedes escribirme a " +
                                                 QString(VELOTIP_CORREO_PRUEBA)));
    // Each showing replays from the start.
    acerca.hide();
    acerca.show();
    QCOMPARE(acerca.Label2->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(urls.size(), 2, 5000);
}

void TstMarco::acercaDeTerminaConSuMostrada() {
    TFAcercahttp acerca;
    QStringList sonidos;
    QList<QUrl> urls;
    acerca.Sonar = [&](const QString &n) { sonidos << n; };
    FijarAbridorEnlaces([&](const QUrl &u) { urls << u; });
    acerca.Label1->setText("abc");
    // Closed in the middle of the replay: the replay stops there.
    acerca.show();
    QTRY_COMPARE_WITH_TIMEOUT(sonidos.size(), 1, 5000);
    QTest::keyClick(&acerca, Qt::Key_Escape);
    QVERIFY(!acerca.isVisible());
    QVERIFY(!acerca.Reproduciendo());
    QTest::qWait(3 * acerca.EsperaLetra);
    QCOMPARE(sonidos.size(), 1);
    QVERIFY(urls.isEmpty());
    // Minimised and restored during the replay and after it: the showing goes on, it does not
    // start again, and the site opens once.
    acerca.show();
    QTRY_COMPARE_WITH_TIMEOUT(sonidos.size(), 2, 5000);
    acerca.showMinimized();
    acerca.showNormal();
    QVERIFY(acerca.Reproduciendo());
    QCOMPARE(acerca.Label2->text(), QString("a"));
    QTRY_COMPARE_WITH_TIMEOUT(urls.size(), 1, 5000);
    acerca.showMinimized();
    acerca.showNormal();
    QVERIFY(!acerca.Reproduciendo());
    QCOMPARE(acerca.Label2->text(), QString("abc"));
    QCOMPARE(urls.size(), 1);
    QCOMPARE(sonidos.size(), 4);
}

void TstMarco::tiraParaUnLector_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("rol");
    QTest::addColumn<QString>("efecto"); // the menu it pops up, or what else the press does
    const int menu = QAccessible::ButtonMenu, boton = QAccessible::Button;
    QTest::newRow("Usuarios") << "Usuarios" << menu << "mnuUsuario";
    QTest::newRow("Lecciones") << "Lecciones" << menu << "mnuLecciones";
    QTest::newRow("Juegos") << "Juegos" << menu << "mnuJuegos";
    QTest::newRow("Opciones") << "Opciones" << menu << "mnuOpciones";
    QTest::newRow("Pack de Lecciones") << "Pack de Lecciones" << menu << "mnuCurso";
    QTest::newRow("Exámenes") << "Exámenes" << menu << "mnuExamenes";
    QTest::newRow("Ayuda") << "Ayuda" << menu << "mnuAyuda";
    QTest::newRow("PAUSA") << "PAUSA" << boton << "pausa";
    QTest::newRow("Minimizar") << "Minimizar" << boton << "minimiza";
    QTest::newRow("Cerrar") << "Cerrar" << boton << "cierra";
}

// Every label of the title strip reads as a button a screen reader can press, and the press
// does what a click does: those named after a menu pop it up.
void TstMarco::tiraParaUnLector() {
    QFETCH(QString, nombre);
    QFETCH(int, rol);
    QFETCH(QString, efecto);
    QLabel *etiqueta = nullptr;
    for (QLabel *l : f->ShapeTitulo->findChildren<QLabel *>())
        if (l->accessibleName() == nombre) etiqueta = l;
    QVERIFY(etiqueta);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(etiqueta);
    QVERIFY(i && i->actionInterface());
    QCOMPARE(int(i->role()), rol);
    QCOMPARE(i->text(QAccessible::Name), nombre);
    QCOMPARE(i->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});

    // The pop-up is read while it is open, then closed.
    QStringList leido;
    QTimer sonda;
    connect(&sonda, &QTimer::timeout, [&] {
        if (!f->PopupMenu1.isVisible()) return;
        for (QAction *a : f->PopupMenu1.actions())
            leido << a->text();
        f->PopupMenu1.close();
    });
    sonda.start(10);
    QVERIFY(!f->TimerPPM.isActive());
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Nothing happens before the screen reader has its answer.
    QVERIFY(leido.isEmpty() && !f->PopupMenu1.isVisible() && f->isVisible());
    if (efecto.startsWith(u"mnu")) {
        const auto *submenu = f->MainMenu1.findChild<QMenu *>(efecto);
        QVERIFY(submenu);
        QStringList esperado;
        for (const QAction *a : submenu->actions())
            esperado << a->text();
        QTRY_COMPARE(leido, esperado);
    } else if (efecto == u"pausa") {
        QTRY_VERIFY(f->TimerPPM.isActive()); // runs once the pause message is closed
    } else if (efecto == u"minimiza") {
        QTRY_VERIFY(f->isMinimized());
    } else {
        QTRY_VERIFY(!f->isVisible());
    }
}

// The engraved texts are drawn twice, a pixel apart; a screen reader reads each once. The main
// window itself reads as a window.
void TstMarco::textosGrabadosSeLeenUnaVez() {
    QCOMPARE(QAccessible::queryAccessibleInterface(f)->role(), QAccessible::Window);
    for (const QLabel *l : {f->Label9, f->LabelWeb1, f->LabelCorreo1})
        QCOMPARE(VecesLeido(f, l->text()), 1);
    TFAcercahttp acerca;
    acerca.Sonar = [](const QString &) {};
    acerca.show();
    QCOMPARE(VecesLeido(&acerca, QStringLiteral("Velotip, curso de mecanografía")), 1);
    QCOMPARE(VecesLeido(&acerca, QString(VELOTIP_CORREO_PRUEBA)), 1);
}

// The web and mail links read as links a screen reader can follow, in the main window and in
// the about box: the press opens what a click opens, once the screen reader has its answer.
void TstMarco::enlacesParaUnLector() {
    TFAcercahttp acerca;
    acerca.Sonar = [](const QString &) {};
    const QString web = QString(VELOTIP_WEB_PRUEBA);
    const QString correo = QString("mailto:") + QString(VELOTIP_CORREO_PRUEBA);
    const struct {
        QLabel *etiqueta;
        QString esperado;
    } casos[] = {{f->LabelWeb1, web},
                 {f->LabelCorreo1, correo},
                 {acerca.LabelWeb1, web},
                 {acerca.LabelCorreo1, correo}};
    for (const auto &c : casos) {
        abiertos.clear();
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c.etiqueta);
        QVERIFY(i && i->actionInterface());
        QCOMPARE(i->role(), QAccessible::Link);
        QCOMPARE(i->text(QAccessible::Name), c.etiqueta->text());
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(abiertos.isEmpty());
        QTRY_COMPARE(abiertos, QStringList{c.esperado});
    }
}

// In the about box the web address, the typed copy and the links open what they show once the
// left button comes up after a press on them, under the pointing hand; the other texts and the
// arrow do nothing.
void TstMarco::acercaDeAbreAlSoltar_data() {
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("abre"); // empty: nothing opens
    const QString web = QString(VELOTIP_WEB_PRUEBA);
    QTest::newRow("dirección") << "Label1" << web;
    QTest::newRow("copia") << "Label2" << web;
    QTest::newRow("enlace web") << "LabelWeb1" << web;
    QTest::newRow("enlace correo")
        << "LabelCorreo1" << QString("mailto:") + QString(VELOTIP_CORREO_PRUEBA);
    QTest::newRow("flecha") << "ImgFlecha" << QString();
    QTest::newRow("versión") << "LabelVer2" << QString();
    QTest::newRow("mensaje") << "LabelMensaje" << QString();
}

void TstMarco::acercaDeAbreAlSoltar() {
    QFETCH(QString, etiqueta);
    QFETCH(QString, abre);
    TFAcercahttp acerca;
    acerca.Sonar = [](const QString &) {};
    acerca.Label2->setText(QStringLiteral("w"));
    acerca.Label2->adjustSize();
    const std::pair<const char *, QLabel *> etiquetas[] = {{"Label1", acerca.Label1},
                                                           {"Label2", acerca.Label2},
                                                           {"LabelWeb1", acerca.LabelWeb1},
                                                           {"LabelCorreo1", acerca.LabelCorreo1},
                                                           {"ImgFlecha", acerca.ImgFlecha},
                                                           {"LabelVer2", acerca.LabelVer2},
                                                           {"LabelMensaje", acerca.LabelMensaje}};
    QLabel *l = nullptr;
    for (const auto &[nombre, e] : etiquetas)
        if (etiqueta == QLatin1String(nombre)) l = e;
    QVERIFY(l);
    QCOMPARE(l->testAttribute(Qt::WA_SetCursor), !abre.isEmpty());
    abiertos.clear();
    Raton(l, QEvent::MouseButtonPress, {2, 2});
    QVERIFY(abiertos.isEmpty()); // the press alone opens nothing
    Raton(l, QEvent::MouseButtonRelease, {2, 2});
    QCOMPARE(abiertos, abre.isEmpty() ? QStringList() : QStringList{abre});
}

void TstMarco::animacionSalida_data() {
    QTest::addColumn<int>("cual");
    QTest::newRow("abajo") << 0;
    QTest::newRow("encoger") << 1;
    QTest::newRow("derecha") << 2;
}

// Each animation takes the main window out of sight; a guide goes with it even when hidden, and
// shrinking never goes below the given width.
void TstMarco::animacionSalida() {
    QFETCH(int, cual);
    QWidget principal, guia, oculta;
    principal.setGeometry(100, 100, 400, 300);
    guia.setGeometry(150, 450, 200, 100);
    oculta.setGeometry(500, 450, 200, 100);
    principal.show();
    guia.show();
    const QList<QWidget *> todas = {&principal, &guia, &oculta};
    QList<QPoint> antes;
    for (QWidget *w : todas)
        antes.append(w->pos());
    const QRect pantalla = principal.screen()->geometry();
    AnimarSalida(principal, {&guia, &oculta}, cual, 350);
    // How far each window went.
    QList<QPoint> movido;
    for (qsizetype i = 0; i < todas.size(); ++i)
        movido.append(todas[i]->pos() - antes[i]);
    switch (cual) {
    case 0:
        for (qsizetype i = 0; i < todas.size(); ++i) {
            QVERIFY(todas[i]->y() >= pantalla.y() + pantalla.height());
            QCOMPARE(movido[i], movido[0]); // together, straight down
            QCOMPARE(movido[i].x(), 0);
        }
        break;
    case 1:
        QVERIFY(guia.isHidden());
        QVERIFY(principal.height() <= 50);
        QCOMPARE(principal.width(), 350);
        QCOMPARE(movido[1], QPoint(0, 0));
        break;
    default:
        for (qsizetype i = 0; i < todas.size(); ++i) {
            QVERIFY(todas[i]->x() >= pantalla.x() + pantalla.width());
            QCOMPARE(movido[i], movido[0]); // together, straight right
            QCOMPARE(movido[i].y(), 0);
        }
        break;
    }
}

QTEST_MAIN(TstMarco)
#include "tst_marco.moc"
