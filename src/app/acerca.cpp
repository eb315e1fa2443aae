/*
 * Builds the about box's fixed 745×392 layout of shapes, labels and pictures, then replays the web
 * address being typed one letter at a time. The constructor connects every piece gathered in
 * alSitio to LabelWeb1Click, the mail link to LabelCorreo1Click, and the single-shot timer to
 * Paso. Each showing that is not spontaneous calls FormActivate, which resets Label2, the arrow
 * and indice and starts the timer. Each Paso adds the next letter of Label1's text, moves the
 * arrow to Label2's right edge and rearms the timer, until the whole address is typed and the site
 * opens. Closing the box stops the timer.
 */
#include "app/acerca.h"
#include "app/piezas.h"
#include "base/configuracion.h"

#include "practice/sonido.h"
#include "ui/accesible.h"
#include "ui/colores.h"
#include "ui/cursores.h"
#include "ui/enlaces.h"
#include "ui/etiqueta_pulsable.h"
#include "ui/fuentes.h"
#include "ui/marco.h"
#include "ui/paneles.h"
#include "ui/pantalla.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>

namespace velotip {

namespace {

// Gives a label its text, font and colour, sized to the text, at `pos`.
template <class Clase>
Clase *RotularEn(Clase *l, const QString &t, const QFont &f, QColor c, QPoint pos) {
    Rotular(l, t, f, c)->move(pos);
    // Returns the pointer as the caller's own class, so a TEtiquetaPulsable made by Pulsable can
    // still be connected to its pulsada signal.
    return l;
}

template <class Clase = QLabel>
Clase *Texto(QWidget *padre, const QString &t, const QFont &f, QColor c, QPoint pos) {
    // The label is created with padre as its parent, so padre's widget tree owns it; Clase lets
    // the link strip make TEtiquetaSombra labels the same way.
    return RotularEn(new Clase(padre), t, f, c, pos);
}

template <class Clase = QLabel>
Clase *PonerDibujo(Clase *l, const QString &recurso, QSize tam, QPoint pos) {
    // The resource is drawn at size tam and the label gets that same rectangle at pos.
    l->setPixmap(QIcon(recurso).pixmap(tam));
    l->setGeometry(QRect(pos, tam));
    return l;
}

QLabel *Dibujo(QWidget *padre, const QString &recurso, QSize tam, QPoint pos) {
    return PonerDibujo(new QLabel(padre), recurso, tam, pos);
}

// A text or a picture that acts when the left button comes up after a press on it, under the
// pointing hand. A screen reader reads it with the role of a plain text or picture (`rol`) and
// can press it too.
TEtiquetaPulsable *Pulsable(QWidget *padre, QAccessible::Role rol) {
    auto *l = new TEtiquetaPulsable(padre, TEtiquetaPulsable::Realce::Ninguno, rol,
                                    TEtiquetaPulsable::Disparo::AlSoltar);
    l->setCursor(CursorApuntando());
    return l;
}

} // namespace

// Sonar plays a sound resource by default; it and the two waits are public, so they can be
// replaced before the box is shown.
TFAcercahttp::TFAcercahttp(QWidget *padre) : QDialog(padre) {
    setWindowTitle(QStringLiteral("Acerca de..."));
    setFixedSize(745, 392);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorVentana);
    setPalette(pal);
    setAutoFillBackground(true);
    Sonar = [](const QString &n) { SonarRecurso(n); };
    const QString web = DireccionWeb();
    const QString correo = DireccionCorreo();

    // Title band.
    auto *banda = new TShape(this, ColorRelleno);
    banda->setGeometry(8, 10, 729, 57);
    const QAccessible::Role texto = QAccessible::StaticText, dibujo = QAccessible::Graphic;
    QList<TEtiquetaPulsable *> alSitio; // what opens the web site on a click
    auto *image1 = PonerDibujo(Pulsable(this, dibujo), QStringLiteral(":/pictures/icono.svg"),
                               {32, 32}, {16, 23});
    alSitio << image1;
    image1->setToolTip(web);
    alSitio << RotularEn(Pulsable(this, texto), QStringLiteral("Velotip"),
                         Fuente(QStringLiteral("Arial Black"), 32, false, true), Qt::white,
                         {56, 18});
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
    // Paso reads the address from this label's text, so changing that text changes what the replay
    // types.
    auto *label1 = RotularEn(Pulsable(panelLineas, texto), web, grande, ColorMarino, {16, 16});
    Label1 = label1;
    ImgFlecha = Dibujo(panelLineas, QStringLiteral(":/pictures/flecha.svg"), {14, 23}, {16, 50});
    ImgFlecha->setToolTip(QStringLiteral("Pulse para eliminar"));
    auto *label2 =
        RotularEn(Pulsable(panelLineas, texto), QString(), grande, ColorMarino, {16, 72});
    Label2 = label2;
    alSitio << label1 << label2;
    // Label2 starts zero pixels wide but one font line tall, so the arrow's first position is
    // Label2's left edge.
    Label2->resize(0, QFontMetrics(grande).height());

    // Left and right boxes.
    auto *izquierda = new TShape(this, ColorRelleno);
    izquierda->setGeometry(8, 216, 153, 153);
    Texto(this, QStringLiteral("Freeware"), Fuente(QStringLiteral("Courier New"), 19, true, true),
          Qt::white, {56, 264});
    alSitio << PonerDibujo(Pulsable(this, dibujo), QStringLiteral(":/pictures/acerca_regalo.svg"),
                           {88, 65}, {56, 288});
    auto *derecha = new TShape(this, ColorRelleno);
    derecha->setGeometry(176, 216, 561, 153);
    alSitio << PonerDibujo(Pulsable(this, dibujo), QStringLiteral(":/pictures/logo.svg"),
                           {232, 103}, {480, 248});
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
    alSitio << PonerDibujo(Pulsable(this, dibujo), QStringLiteral(":/pictures/acerca_sobre.svg"),
                           {42, 42}, {672, 233});

    // Link strip.
    const QFont enlace = Fuente(QStringLiteral("Arial"), 11);
    auto *inferior = new QWidget(this);
    // The strip takes the window's last 14 pixels, from y 378 to 392.
    inferior->setGeometry(0, 392 - 14, 745, 14);
    // Each text of the strip is drawn twice, a pixel apart, for an engraved look.
    Texto(inferior, QStringLiteral("Velotip, curso de mecanografía"), enlace, Qt::white, {16, 0});
    Texto<TEtiquetaSombra>(inferior, QStringLiteral("Velotip, curso de mecanografía"), enlace,
                           ColorGris, {17, 1});
    // The mail shadow sits at (311,1) and the link at (313,2), two pixels right and one down;
    // siblings created later are drawn above earlier ones, so the link shows on top.
    LabelCorreo2 = Texto<TEtiquetaSombra>(inferior, correo, enlace, Qt::white, {311, 1});
    auto *enlaceCorreo =
        RotularEn(Pulsable(inferior, QAccessible::Link), correo, enlace, ColorGris, {313, 2});
    // The mail link stays out of alSitio, so a click on it opens mail, not the site.
    connect(enlaceCorreo, &TEtiquetaPulsable::pulsada, this, &TFAcercahttp::LabelCorreo1Click);
    LabelCorreo1 = enlaceCorreo;
    LabelWeb2 = Texto<TEtiquetaSombra>(inferior, web, enlace, Qt::white, {559, 0});
    auto *enlaceWeb =
        RotularEn(Pulsable(inferior, QAccessible::Link), web, enlace, ColorGris, {561, 1});
    LabelWeb1 = enlaceWeb;
    alSitio << enlaceWeb;
    // All pieces gathered here open the site: the icon, the title, both address lines, the gift,
    // the logo, the envelope and the web link.
    for (TEtiquetaPulsable *l : alSitio)
        connect(l, &TEtiquetaPulsable::pulsada, this, &TFAcercahttp::LabelWeb1Click);

    // Single-shot because each Paso rearms the timer itself; the replay ends once Paso stops
    // rearming it or stop is called.
    reloj.setSingleShot(true);
    connect(&reloj, &QTimer::timeout, this, &TFAcercahttp::Paso);
}

void TFAcercahttp::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // A window restored from the taskbar is shown again by the system; that is the same
    // showing, whose replay already ran or is still running.
    if (e->spontaneous()) return;
    CentrarEnPantalla(this, ZonaPantalla::Disponible);
    FormActivate();
}

void TFAcercahttp::hideEvent(QHideEvent *e) {
    QDialog::hideEvent(e);
    // Closing the box ends the replay: no more letters, sounds or site. Minimising does not.
    if (!e->spontaneous()) reloj.stop();
}

void TFAcercahttp::FormActivate() {
    // Stopping first keeps a replay that is still running from carrying on with the reset index;
    // Esperas is cleared so it records only this replay.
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
    // For a 20-letter address, Paso runs 21 times: 20 letters, then the final step. Esperas then
    // holds 21 waits, and the site opens 20 + 20 × 130 = 2620 ms after the start.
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
    // Half the width of the last letter, so a 28-pixel letter moves the arrow 14 pixels left. An
    // empty address gives 0, which leaves the arrow at Label2's left edge.
    const int mitad =
        texto.isEmpty() ? 0 : QFontMetrics(Label2->font()).horizontalAdvance(texto.right(1)) / 2;
    ImgFlecha->move(Label2->x() + Label2->width() - mitad, ImgFlecha->y());
    // The timer is not rearmed here, so the replay ends and Reproduciendo returns false.
    LabelWeb1Click();
}

void TFAcercahttp::LabelWeb1Click() {
    AbrirEnlace(QUrl(DireccionWeb()));
}

void TFAcercahttp::LabelCorreo1Click() {
    // The mail link is built from the same address the strip shows.
    AbrirEnlace(QUrl(QStringLiteral("mailto:") + DireccionCorreo()));
}

} // namespace velotip
