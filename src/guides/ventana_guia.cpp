/*
 * Draws the parts of the two guide windows and frames them. TFigura paints a key or finger circle
 * from a pixmap cache keyed by shape, size, fill, ground and pixel ratio, then writes its caption
 * on top. TDibujo keeps one rendered copy of an SVG picture and copies only the exposed area of
 * it. TVentanaGuia builds the frameless tool window with its border, caption strip and close box,
 * and passes keys and composed text on to Destino. PosicionTeclado and PosicionManos compute where
 * the two windows sit under the main window.
 */
#include "guides/ventana_guia.h"

#include "ui/cursores.h"
#include "ui/fuentes.h"
#include "ui/marco.h"
#include "ui/paneles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStringBuilder>
#include <QStyle>
#include <QSvgRenderer>
#include <QtMath>

namespace velotip {

namespace {
constexpr int kBorde = 1;     // the thin border around the client area
constexpr int kAltoTira = 17; // caption strip, and the side of the close box
} // namespace

// Keys and circles share one fixed colour per finger; the return after the switch is reached only
// for a value outside the enum, which then gets the plain key colour.
QColor ColorDedo(Dedo dedo) {
    switch (dedo) {
    case Dedo::Menique:
        return QColor(0xC6, 0xDF, 0xC6);
    case Dedo::Anular:
        return QColor(0xA5, 0xCB, 0xF7);
    case Dedo::Corazon:
        return QColor(0xF5, 0xC9, 0x6C);
    case Dedo::Indice:
        return QColor(0xC7, 0xB6, 0xD3);
    case Dedo::Pulgar:
        return QColor(0xF4, 0xAE, 0xB4);
    }
    return ColorTeclaNormal;
}

// ---------------------------------------------------------------------------

TFigura::TFigura(QWidget *padre, Forma f) : QWidget(padre), forma(f) {}

// An equal colour returns early, so repeating a colour schedules no repaint and a blink repaints
// only the shapes that really change.
void TFigura::PonerBrush(const QColor &color) {
    if (color == relleno) return;
    relleno = color;
    update();
}

// WA_OpaquePaintEvent tells Qt that the widget covers every pixel itself, so nothing beneath it is
// repainted first; that holds only because paintEvent fills the corners with the ground colour
// whenever fondoLiso is set.
void TFigura::PonerFondoLiso(bool liso) {
    fondoLiso = liso;
    setAttribute(Qt::WA_OpaquePaintEvent, liso);
    update();
}

void TFigura::paintEvent(QPaintEvent *) {
    // Keys and circles come in a few sizes and colours: each look is drawn once, antialiased
    // over a transparent ground (then laid on the plain colour beneath, for a shape that paints
    // it), and copied from then on.
    const qreal escala = devicePixelRatioF();
    // The ground is part of the look: a shape on a plain ground is stored with its corners already
    // blended into that ground, so the same shape and fill over another ground needs its own cache
    // entry.
    const QColor fondo = fondoLiso ? ColorDelFondo(this) : QColor(Qt::transparent);
    // The pixel ratio is stored in thousandths so that fractional scales stay apart: a rounded
    // square (forma 0) of 27x25 on a transparent ground at ratio 1.5 gets a key ending in "-1500".
    const QString clave = u"velotip-figura-" % QString::number(int(forma)) % u'-' %
                          QString::number(width()) % u'x' % QString::number(height()) % u'-' %
                          QString::number(relleno.rgba()) % u'-' % QString::number(fondo.rgba()) %
                          u'-' % QString::number(qRound(escala * 1000));
    QPixmap imagen;
    if (!QPixmapCache::find(clave, &imagen)) {
        // The image is sized in device pixels and told its ratio, so the painter below works in
        // widget coordinates and the pixmap drawn at (0,0) covers exactly the widget.
        QImage lienzo((QSizeF(size()) * escala).toSize(), QImage::Format_ARGB32_Premultiplied);
        lienzo.setDevicePixelRatio(escala);
        lienzo.fill(Qt::transparent);
        {
            QPainter p(&lienzo);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(relleno);
            QRectF caja(rect());
            // Square and circle keep the shorter side and centre it: a 40x25 box becomes a 25x25
            // box that starts 7.5 pixels in from the left.
            if (forma == Cuadrado || forma == Circulo) {
                const qreal lado = qMin(caja.width(), caja.height());
                caja =
                    QRectF(caja.center().x() - lado / 2, caja.center().y() - lado / 2, lado, lado);
            }
            // Pulling each edge in by half a pixel puts the centre of the 1-pixel pen on pixel
            // centres, so the whole outline stays inside the widget.
            caja.adjust(0.5, 0.5, -0.5, -0.5);
            if (forma == Circulo) {
                p.drawEllipse(caja);
            } else {
                // Corners rounded by an eighth of the shorter side.
                const qreal radio = qMin(width(), height()) / 8.0;
                p.drawRoundedRect(caja, radio, radio);
            }
        }
        if (fondoLiso) {
            // Blended exactly as it would be on the window beneath.
            QImage opaca(lienzo.size(), QImage::Format_RGB32);
            opaca.setDevicePixelRatio(escala);
            opaca.fill(fondo);
            // Drawing the antialiased shape over the filled RGB32 image blends its edges into the
            // ground; the result has no alpha, which keeps the opaque-paint promise.
            QPainter(&opaca).drawImage(0, 0, lienzo);
            lienzo = std::move(opaca);
        }
        imagen = QPixmap::fromImage(std::move(lienzo));
        // The cache may drop entries when it is full; the next paint then draws that look again.
        QPixmapCache::insert(clave, imagen);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, imagen);
    if (rotulo.isEmpty()) return;
    p.setClipRect(
        cajaRotulo); // a glyph reaching out of the caption's box is cut, as a label cuts it
    const Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop;
    // A wrapped caption always goes through the style; an unwrapped one uses TTextoCompuesto when
    // Sirve accepts the text, and the style otherwise.
    if (!partirRotulo && TTextoCompuesto::Sirve(rotulo)) {
        rotuloCompuesto.Dibujar(p, cajaRotulo, alineacion, rotulo, fuenteRotulo, Qt::black);
        return;
    }
    // Lines and wrapping are written by the style, with the flags a label gives it.
    QPalette negro = palette();
    negro.setColor(QPalette::WindowText, Qt::black);
    p.setFont(fuenteRotulo);
    // Left-to-right layout is forced whatever the caption's own text direction.
    int flags = int(alineacion) | Qt::TextForceLeftToRight;
    if (partirRotulo) flags |= Qt::TextWordWrap;
    style()->drawItemText(&p, cajaRotulo, flags, negro, true, rotulo, QPalette::WindowText);
}

void TFigura::PonerRotulo(const QString &texto, const QFont &fuente, const QRect &caja,
                          bool partir) {
    rotulo = texto;
    fuenteRotulo = fuente;
    cajaRotulo = caja;
    partirRotulo = partir;
    update();
}

// The press is accepted so that it does not propagate to the parent widget.
void TFigura::mousePressEvent(QMouseEvent *e) {
    e->accept();
}

// ---------------------------------------------------------------------------

TDibujo::TDibujo(QWidget *padre, const QString &recurso)
    : QWidget(padre), svg(new QSvgRenderer(recurso, this)) {
    // The kept picture covers the whole widget, background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The picture is rendered again only when the pixel size, the ratio or the ground colour has
// changed; otherwise each paint copies from the kept pixmap only the exposed rectangle, scaled to
// device pixels.
void TDibujo::paintEvent(QPaintEvent *e) {
    const qreal escala = devicePixelRatioF();
    // Rounding up lets the pixmap cover a last partial pixel: 101 pixels wide at ratio 1.25 gives
    // 127, not 126.
    const QSize pixeles(qCeil(width() * escala), qCeil(height() * escala));
    const QColor fondo = ColorDelFondo(this);
    if (imagen.size() != pixeles || imagen.devicePixelRatio() != escala || fondoImagen != fondo) {
        imagen = QPixmap(pixeles);
        imagen.setDevicePixelRatio(escala);
        // The ground is filled first because the widget declares opaque painting, so every pixel
        // the SVG leaves transparent must already hold the panel's colour.
        imagen.fill(fondo);
        QPainter lienzo(&imagen);
        svg->render(&lienzo, QRectF(rect()));
        fondoImagen = fondo;
    }
    QPainter p(this);
    const QRect zona = e->rect();
    // The source rectangle is the exposed area in device pixels: an exposed 10x10 at (4,6) with
    // ratio 2 reads 20x20 at (8,12).
    p.drawPixmap(zona, imagen,
                 QRectF(zona.x() * escala, zona.y() * escala, zona.width() * escala,
                        zona.height() * escala));
}

void TDibujo::mousePressEvent(QMouseEvent *e) {
    e->accept();
}

// ---------------------------------------------------------------------------

TVentanaGuia::TVentanaGuia(QWidget *padre, const QString &titulo, QSize cliente)
    : QWidget(padre, Qt::Tool | Qt::FramelessWindowHint), arrastre(new TArrastre(this)) {
    setWindowTitle(titulo);
    // Input-method support and strong focus let the guide receive keys and composed text itself,
    // which the handlers below pass on to Destino.
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);

    Cliente = new QWidget(this);
    Cliente->setAutoFillBackground(true);
    QPalette fondo = Cliente->palette();
    fondo.setColor(QPalette::Window, ColorVentana);
    Cliente->setPalette(fondo);
    Cliente->setGeometry(QRect(QPoint(kBorde, kBorde), cliente));

    Panel1 = new QLabel(titulo, Cliente);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    Panel1->setFont(Fuente(QStringLiteral("MS Sans Serif"), 13));
    QPalette tira = Panel1->palette();
    tira.setColor(QPalette::Window, ColorTira);
    tira.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(tira);
    Arrastrable(Panel1);

    // The close box is a child of the strip, so its geometry is given in strip coordinates.
    PanelCerrar =
        new TEtiquetaPulsable(QStringLiteral("x"), Panel1, TEtiquetaPulsable::Realce::Negrita,
                              QAccessible::Button, TEtiquetaPulsable::Disparo::AlSoltarDentro);
    PanelCerrar->setAlignment(Qt::AlignCenter);
    PanelCerrar->setCursor(CursorApuntando());
    PanelCerrar->setAccessibleName(QStringLiteral("Cerrar"));
    PanelCerrar->setFont(Panel1->font());
    PanelCerrar->setPalette(tira);
    connect(PanelCerrar, &TEtiquetaPulsable::pulsada, this, &QWidget::close);

    // PonerAnchoCliente sets the fixed size again and also lays out the strip and the close box
    // for the width; subclasses call it later to change the width.
    setFixedSize(cliente + QSize(2 * kBorde, 2 * kBorde));
    PonerAnchoCliente(cliente.width());
}

// Only the width changes and the client height is kept. The strip spans the whole width and the
// close box is a 17-pixel square at its right end, so a width of 161 puts it at x 144; the window
// is the client plus one pixel of border on each side.
void TVentanaGuia::PonerAnchoCliente(int ancho) {
    const int alto = Cliente->height();
    Cliente->resize(ancho, alto);
    Panel1->setGeometry(0, 0, ancho, kAltoTira);
    PanelCerrar->setGeometry(ancho - kAltoTira, 0, kAltoTira, kAltoTira);
    setFixedSize(ancho + 2 * kBorde, alto + 2 * kBorde);
}

void TVentanaGuia::Arrastrable(QWidget *superficie) {
    arrastre->Agregar(superficie);
}

bool TVentanaGuia::PuedeColocar() {
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

// sendEvent hands this same event object to Destino at once; with no Destino the base handling
// applies, in the same way for key releases and input-method events.
void TVentanaGuia::keyPressEvent(QKeyEvent *e) {
    if (Destino)
        QCoreApplication::sendEvent(Destino, e);
    else
        QWidget::keyPressEvent(e);
}

void TVentanaGuia::keyReleaseEvent(QKeyEvent *e) {
    if (Destino)
        QCoreApplication::sendEvent(Destino, e);
    else
        QWidget::keyReleaseEvent(e);
}

void TVentanaGuia::inputMethodEvent(QInputMethodEvent *e) {
    if (Destino)
        QCoreApplication::sendEvent(Destino, e);
    else
        QWidget::inputMethodEvent(e);
}

// Answering ImEnabled with true is what lets the platform send composed text here at all. The
// cursor rectangle is a 1x1 point at the strip's lower left, and the hints ask for no prediction
// and no automatic capitals, either of which would change the characters typed.
QVariant TVentanaGuia::inputMethodQuery(Qt::InputMethodQuery consulta) const {
    switch (consulta) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return QRect(Panel1->geometry().bottomLeft(), QSize(1, 1));
    case Qt::ImHints:
        return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    default:
        return QWidget::inputMethodQuery(consulta);
    }
}

// isVisible is read before the base handler runs, because an accepted close hides the window;
// cerrado is emitted only for a window that was showing and whose close was not refused.
void TVentanaGuia::closeEvent(QCloseEvent *e) {
    const bool estabaAbierta = isVisible();
    QWidget::closeEvent(e);
    if (estabaAbierta && e->isAccepted()) emit cerrado();
}

void TVentanaGuia::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // The client leaves the outer pixel uncovered; the rectangle, shrunk by one so that its right
    // and bottom edges fall inside the widget, draws that pixel as the border.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------

QPoint PosicionTeclado(const QRect &principal, QSize teclado, int anchoManos,
                       const QRect &pantalla) {
    // The top edge goes one pixel below the main window's bottom row, leaving a one-pixel gap; it
    // is raised to end at the screen's bottom when the window would run past it.
    int arriba = principal.top() + principal.height() + 1;
    if (arriba + teclado.height() > pantalla.top() + pantalla.height())
        arriba = pantalla.top() + pantalla.height() - teclado.height();
    // Integer division truncates towards zero, as the layout expects.
    int izquierda = (pantalla.width() - teclado.width() - anchoManos) / 2 - 1;
    // On a 1920-wide screen with a 555 keyboard and 300 of hands, (1920 - 555 - 300) / 2 - 1 =
    // 531, counted from the screen's left edge; windows wider than the screen give a negative
    // value, which is clamped to 0 here.
    if (izquierda < 0) izquierda = 0;
    return QPoint(pantalla.left() + izquierda, arriba);
}

QPoint PosicionManos(const QRect &principal, QSize manos, int anchoTeclado, const QRect &pantalla) {
    int arriba = principal.top() + principal.height() + 1;
    if (arriba + manos.height() > pantalla.top() + pantalla.height())
        arriba = pantalla.top() + pantalla.height() - manos.height();
    // On the same screen, (1920 - 300 - 555) / 2 + 555 + 1 = 1088, which leaves columns 1086 and
    // 1087 free after the keyboard that ends at 1085; a window that would pass the right edge is
    // pulled back to end at the screen's width.
    int izquierda = (pantalla.width() - manos.width() - anchoTeclado) / 2 + anchoTeclado + 1;
    if (izquierda + manos.width() > pantalla.width()) izquierda = pantalla.width() - manos.width();
    return QPoint(pantalla.left() + izquierda, arriba);
}

} // namespace velotip
