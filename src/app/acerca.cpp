#include "app/acerca.h"
#include "base/configuracion.h"

#include "practice/sonido.h"
#include "ui/accesible.h"
#include "ui/cursores.h"
#include "ui/fuentes.h"
#include "ui/marco.h"
#include "ui/paneles.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace velotip {

namespace {

template <class Clase = QLabel>
Clase *Texto(QWidget *padre, const QString &t, const QFont &f, QColor c, QPoint pos) {
    auto *l = new Clase(padre);
    l->setTextFormat(Qt::PlainText);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    l->setText(t);
    l->adjustSize();
    l->move(pos);
    return l;
}

QLabel *Dibujo(QWidget *padre, const QString &recurso, QSize tam, QPoint pos) {
    auto *l = new QLabel(padre);
    l->setPixmap(QIcon(recurso).pixmap(tam));
    l->setGeometry(QRect(pos, tam));
    return l;
}

// Calls a function when the label is clicked.
class TClic : public QObject {
  public:
    TClic(QWidget *w, std::function<void()> f) : QObject(w), accion(std::move(f)) {
        w->installEventFilter(this);
        w->setCursor(CursorApuntando());
    }

  protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            accion();
        return false;
    }

  private:
    std::function<void()> accion;
};

} // namespace

TFAcercahttp::TFAcercahttp(QWidget *padre) : QDialog(padre) {
    setWindowTitle(QStringLiteral("Acerca de..."));
    setFixedSize(745, 392);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorVentana);
    setPalette(pal);
    setAutoFillBackground(true);
    Sonar = [](const QString &n) { SonarRecurso(n); };
    AbrirEnlace = [](const QUrl &u) { QDesktopServices::openUrl(u); };
    const QString web = DireccionWeb();
    const QString correo = DireccionCorreo();

    // Title band.
    auto *banda = new TShape(this, ColorRelleno);
    banda->setGeometry(8, 10, 729, 57);
    auto *image1 = Dibujo(this, QStringLiteral(":/pictures/icono.svg"), {32, 32}, {16, 23});
    image1->setToolTip(web);
    auto *label3 =
        Texto(this, QStringLiteral("Velotip"),
              Fuente(QStringLiteral("Arial Black"), 32, false, true), Qt::white, {56, 18});
    LabelVer2 = Texto(this, VersionPrograma(),
                      Fuente(QStringLiteral("Courier New"), 19, true, true), Qt::white, {224, 36});
    QFont negrita = Fuente(QStringLiteral("MS Sans Serif"), 11, true);
    auto *autor = Texto(this, QStringLiteral("Autor:"), negrita, Qt::white, {489, 43});
    Texto(this, QStringLiteral("el equipo de Velotip"), Fuente(QStringLiteral("MS Sans Serif"), 11),
          Qt::white, {autor->x() + autor->width() + 6, 43});

    // Typing panel.
    auto *panelLineas = new QWidget(this);
    panelLineas->setGeometry(0, 72, 745, 137);
    auto *blanco = new TShape(panelLineas, Qt::white);
    blanco->setGeometry(8, 8, 729, 121);
    const QFont grande = Fuente(QStringLiteral("Courier New"), 37, true);
    const QColor marino(0, 0, 128);
    Label1 = Texto(panelLineas, web, grande, marino, {16, 16});
    ImgFlecha = Dibujo(panelLineas, QStringLiteral(":/pictures/flecha.svg"), {14, 23}, {16, 50});
    ImgFlecha->setToolTip(QStringLiteral("Pulse para eliminar"));
    Label2 = Texto(panelLineas, QString(), grande, marino, {16, 72});
    Label2->resize(0, QFontMetrics(grande).height());

    // Left and right boxes.
    auto *izquierda = new TShape(this, ColorRelleno);
    izquierda->setGeometry(8, 216, 153, 153);
    Texto(this, QStringLiteral("Freeware"), Fuente(QStringLiteral("Courier New"), 19, true, true),
          Qt::white, {56, 264});
    auto *image2 =
        Dibujo(this, QStringLiteral(":/pictures/acerca_regalo.svg"), {88, 65}, {56, 288});
    auto *derecha = new TShape(this, ColorRelleno);
    derecha->setGeometry(176, 216, 561, 153);
    auto *logo = Dibujo(this, QStringLiteral(":/pictures/logo.svg"), {232, 103}, {480, 248});
    LabelMensaje =
        Texto(this,
              QStringLiteral("Este programa es de distribución gratuita.\r\n\r\n"
                             "Si tienes alguna sugerencia o comentario sobre\r\n"
                             "alguna característica que te gustaría encontrar en\r\n"
                             "este curso de mecanografía,\r\n"
                             "puedes escribirme a ") +
                  correo +
                  QStringLiteral("\r\nIntentaré seguir mejorandolo con vuestras ideas\r\n\r\n\r\n"
                                 "Puedes encontrar otros programas gratis en mi página web...."),
              Fuente(QStringLiteral("MS Sans Serif"), 11), Qt::white, {192, 227});
    auto *image3 =
        Dibujo(this, QStringLiteral(":/pictures/acerca_sobre.svg"), {42, 42}, {672, 233});

    // Link strip.
    const QFont enlace = Fuente(QStringLiteral("Arial"), 11);
    const QColor gris(128, 128, 128);
    auto *inferior = new QWidget(this);
    inferior->setGeometry(0, 392 - 14, 745, 14);
    // Each text of the strip is drawn twice, a pixel apart, for an engraved look.
    Texto(inferior, QStringLiteral("Velotip, curso de mecanografía"), enlace, Qt::white, {16, 0});
    Texto<TEtiquetaSombra>(inferior, QStringLiteral("Velotip, curso de mecanografía"), enlace, gris,
                           {17, 1});
    LabelCorreo2 = Texto<TEtiquetaSombra>(inferior, correo, enlace, Qt::white, {311, 1});
    auto *enlaceCorreo = Texto<TEtiquetaEnlace>(inferior, correo, enlace, gris, {313, 2});
    enlaceCorreo->Abrir = [this] { LabelCorreo1Click(); };
    LabelCorreo1 = enlaceCorreo;
    LabelWeb2 = Texto<TEtiquetaSombra>(inferior, web, enlace, Qt::white, {559, 0});
    auto *enlaceWeb = Texto<TEtiquetaEnlace>(inferior, web, enlace, gris, {561, 1});
    enlaceWeb->Abrir = [this] { LabelWeb1Click(); };
    LabelWeb1 = enlaceWeb;

    for (QWidget *w :
         std::initializer_list<QWidget *>{Label1, Label2, label3, image2, image3, logo, LabelWeb1})
        new TClic(w, [this] { LabelWeb1Click(); });
    new TClic(LabelCorreo1, [this] { LabelCorreo1Click(); });
    new TClic(image1, [this] { LabelWeb1Click(); });

    reloj.setSingleShot(true);
    connect(&reloj, &QTimer::timeout, this, &TFAcercahttp::Paso);
}

void TFAcercahttp::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // A window restored from the taskbar is shown again by the system; that is the same
    // showing, whose replay already ran or is still running.
    if (e->spontaneous()) return;
    if (QScreen *s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    FormActivate();
}

void TFAcercahttp::hideEvent(QHideEvent *e) {
    QDialog::hideEvent(e);
    // Closing the box ends the replay: no more letters, sounds or site. Minimising does not.
    if (!e->spontaneous()) reloj.stop();
}

void TFAcercahttp::FormActivate() {
    reloj.stop();
    Esperas.clear();
    Label2->clear();
    Label2->resize(0, Label2->height());
    ImgFlecha->move(Label2->x(), ImgFlecha->y());
    indice = 0;
    Esperas.append(EsperaInicial);
    reloj.start(EsperaInicial);
}

void TFAcercahttp::Paso() {
    const QString web = Label1->text();
    if (indice < web.size()) {
        Sonar(QStringLiteral("ACIERTO"));
        Label2->setText(Label2->text() + web[indice]);
        Label2->adjustSize();
        ImgFlecha->move(Label2->x() + Label2->width(), ImgFlecha->y());
        ++indice;
        Esperas.append(EsperaLetra);
        reloj.start(EsperaLetra);
        return;
    }
    // The arrow points at the middle of the last letter; then the site opens.
    const QString texto = Label2->text();
    const int mitad =
        texto.isEmpty() ? 0 : QFontMetrics(Label2->font()).horizontalAdvance(texto.right(1)) / 2;
    ImgFlecha->move(Label2->x() + Label2->width() - mitad, ImgFlecha->y());
    LabelWeb1Click();
}

void TFAcercahttp::LabelWeb1Click() {
    AbrirEnlace(QUrl(DireccionWeb()));
}

void TFAcercahttp::LabelCorreo1Click() {
    AbrirEnlace(QUrl(QStringLiteral("mailto:") + DireccionCorreo()));
}

} // namespace velotip
