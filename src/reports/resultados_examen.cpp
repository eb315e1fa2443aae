/*
 * Builds a fixed-size exam results dialog. The top box shows the exam text and the lower box shows
 * the typed record, which TColoredLabel draws with its tags. A black panel holds the speed, error
 * and grade labels and a picture button that accepts the dialog. Rellenar fills every part before
 * a showing. SBGuardarClick writes the page that Pagina builds, under a name asked through
 * SaveDialog1, and reports through Mensaje. The event filter and IluminarBoton swap the button
 * between ImgCon and ImgSin, and m_encendido records which picture is shown now.
 */
#include "reports/resultados_examen.h"
#include "base/configuracion.h"
#include "ui/dibujos.h"

#include "reports/etiqueta_colores.h"
#include "ui/colores.h"
#include "ui/cursores.h"
#include "ui/etiqueta_pulsable.h"
#include "ui/fuentes.h"
#include "ui/pantalla.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QToolButton>

namespace velotip {

namespace {

// Design values of the window, in pixels.
constexpr QSize kCliente(583, 353);
// The boxes, titles, save button and panel are placed in the dialog's client area, while the
// shapes, the three labels and the button are placed inside PanelBoton, since that is their
// parent.
constexpr QRect kSBACopiar(8, 32, 569, 105);
constexpr QRect kSBCopiado(8, 176, 569, 105);
constexpr QPoint kPosLabel1(8, 0);
constexpr QPoint kPosLabel2(8, 144);
constexpr QRect kSBGuardar(176, 140, 185, 33);
constexpr QRect kPanelBoton(8, 296, 569, 57);
constexpr QRect kShapeCara(8, 8, 177, 36);
constexpr QRect kShapeTema(384, 8, 177, 36);
constexpr QPoint kPosPPM(12, 10);
constexpr QPoint kPosNErrores(12, 26);
constexpr QPoint kPosNota(396, 18);
constexpr QPoint kPosBoton(232, 8);
constexpr QSize kBoton(106, 39);

const QColor kLima(0, 255, 0);

// A rounded rectangle with a black fill and a red outline two pixels wide.
class TForma : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // The box is inset by one pixel so that the two-pixel pen, which is centred on the edge, stays
    // inside the widget. The radius is a quarter of the smaller side, so 177×36 gives 9.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pluma(ColorRojo, 2);
        pluma.setJoinStyle(Qt::MiterJoin);
        p.setPen(pluma);
        p.setBrush(Qt::black);
        const QRectF caja = QRectF(rect()).adjusted(1, 1, -1, -1);
        const qreal radio = qMin(width(), height()) / 4.0;
        p.drawRoundedRect(caja, radio, radio);
    }
};

// Setting both WindowText and Text lets labels and scroll boxes take the same colour. An invalid
// background leaves the background roles alone, so the parent's fill shows through.
void PonerColores(QWidget *w, const QColor &texto, const QColor &fondo) {
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::WindowText, texto);
    paleta.setColor(QPalette::Text, texto);
    if (fondo.isValid()) {
        paleta.setColor(QPalette::Window, fondo);
        paleta.setColor(QPalette::Base, fondo);
        paleta.setColor(QPalette::Dark, fondo);
    }
    w->setPalette(paleta);
}

QLabel *Titulo(const QString &texto, QPoint pos, QWidget *padre) {
    // adjustSize at the end sizes the label to its text in this big underlined font.
    auto *l = new QLabel(texto, padre);
    QFont f = Fuente(QStringLiteral("Arial"), 24, true, true);
    f.setUnderline(true);
    l->setFont(f);
    PonerColores(l, ColorMarino, QColor());
    l->move(pos);
    l->adjustSize();
    return l;
}

// A scroll box: black, lime MS Sans Serif 13 px, bars that follow the thumb while dragged.
QScrollArea *CajaDesplazable(const QRect &donde, QWidget *padre) {
    auto *caja = new QScrollArea(padre);
    caja->setGeometry(donde);
    // The inner widget keeps its own size, so a long text scrolls instead of being squeezed into
    // the box.
    caja->setWidgetResizable(false);
    caja->setFont(Fuente(QStringLiteral("MS Sans Serif"), 13));
    PonerColores(caja, kLima, Qt::black);
    // The viewport paints its Window role, black here, so the area beyond a small inner label is
    // black too.
    caja->viewport()->setBackgroundRole(QPalette::Window);
    caja->viewport()->setAutoFillBackground(true);
    caja->horizontalScrollBar()->setTracking(true);
    caja->verticalScrollBar()->setTracking(true);
    return caja;
}

} // namespace

TFResultadosExamen::TFResultadosExamen(QWidget *padre) : QDialog(padre) {
    // With CustomizeWindowHint, only the title and the close box appear in the frame, with no
    // minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Resultados del examen"));
    setFont(Fuente(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(kCliente);

    Label1 = Titulo(QStringLiteral("Texto original"), kPosLabel1, this);
    Label1->setObjectName(QStringLiteral("Label1"));

    SBACopiar = CajaDesplazable(kSBACopiar, this);
    SBACopiar->setObjectName(QStringLiteral("SBACopiar"));
    // The label is created without a parent; setWidget below reparents it into the scroll box.
    LabelACopiar = new QLabel;
    LabelACopiar->setObjectName(QStringLiteral("LabelACopiar"));
    LabelACopiar->setTextFormat(Qt::PlainText);
    LabelACopiar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SBACopiar->setWidget(LabelACopiar);

    Label2 = Titulo(QStringLiteral("Texto escrito"), kPosLabel2, this);
    Label2->setObjectName(QStringLiteral("Label2"));

    SBGuardar = new QToolButton(this);
    SBGuardar->setObjectName(QStringLiteral("SBGuardar"));
    SBGuardar->setGeometry(kSBGuardar);
    SBGuardar->setAutoRaise(true);
    SBGuardar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SBGuardar->setText(QStringLiteral("Salvar resultados en disco"));
    SBGuardar->setToolTip(QStringLiteral("Guardar"));
    SBGuardar->setIconSize(QSize(24, 24));
    SBGuardar->setIcon(DibujoSvg(QStringLiteral(":/pictures/examen_guardar.svg"), QSize(24, 24)));
    SBGuardar->setCursor(CursorApuntando());
    SBGuardar->setFocusPolicy(Qt::NoFocus);

    SBCopiado = CajaDesplazable(kSBCopiado, this);
    SBCopiado->setObjectName(QStringLiteral("SBCopiado"));
    LabelEscrito = new TColoredLabel;
    LabelEscrito->setObjectName(QStringLiteral("LabelEscrito"));
    // The typed label takes the box's font explicitly, and Rellenar measures the tagged record in
    // that font.
    LabelEscrito->setFont(SBCopiado->font());
    SBCopiado->setWidget(LabelEscrito);

    PanelBoton = new QFrame(this);
    PanelBoton->setObjectName(QStringLiteral("PanelBoton"));
    PanelBoton->setGeometry(kPanelBoton);
    PanelBoton->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelBoton->setLineWidth(1);
    // The panel's Window role becomes black and autofill paints it, giving the dark strip under
    // the shapes.
    QPalette negro = PanelBoton->palette();
    negro.setColor(QPalette::Window, Qt::black);
    PanelBoton->setPalette(negro);
    PanelBoton->setAutoFillBackground(true);

    // The shapes are created before the labels, so the labels, created later as siblings, stack
    // above them. LabelPPM and LabelNErrores fall inside ShapeCara's area and LabelNota inside
    // ShapeTema's.
    ShapeCara = new TForma(PanelBoton);
    ShapeCara->setObjectName(QStringLiteral("ShapeCara"));
    ShapeCara->setGeometry(kShapeCara);
    ShapeTema = new TForma(PanelBoton);
    ShapeTema->setObjectName(QStringLiteral("ShapeTema"));
    ShapeTema->setGeometry(kShapeTema);

    const auto marcador = [this](const char *nombre, const QString &texto, QPoint pos) {
        auto *l = new QLabel(texto, PanelBoton);
        l->setObjectName(QLatin1String(nombre));
        l->setTextFormat(Qt::PlainText);
        l->setFont(Fuente(QStringLiteral("Courier New"), 12));
        PonerColores(l, kLima, QColor());
        // The labels do not fill their background, so the black shape behind them shows through.
        l->setAutoFillBackground(false);
        l->move(pos);
        l->adjustSize();
        return l;
    };
    LabelPPM = marcador("LabelPPM", QStringLiteral("PPM:"), kPosPPM);
    LabelNErrores = marcador("LabelNErrores", QStringLiteral("Nº de errores:"), kPosNErrores);
    LabelNota = marcador("LabelNota", QStringLiteral("Nota:"), kPosNota);

    // Both pictures are rendered at the button's size, so swapping them never changes the layout.
    ImgCon = DibujoSvg(QStringLiteral(":/pictures/examen_aceptar_con.svg"), kBoton);
    ImgSin = DibujoSvg(QStringLiteral(":/pictures/examen_aceptar_sin.svg"), kBoton);
    Boton = new TEtiquetaPulsable(PanelBoton, TEtiquetaPulsable::Realce::Ninguno,
                                  QAccessible::Button, TEtiquetaPulsable::Disparo::AlSoltarDentro);
    Boton->setMouseTracking(true);
    Boton->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Boton->setObjectName(QStringLiteral("Boton"));
    Boton->setGeometry(QRect(kPosBoton, kBoton));
    Boton->setPixmap(ImgSin);
    Boton->setCursor(CursorApuntando());
    Boton->setAccessibleName(QStringLiteral("Aceptar"));

    // The close button lights up under the pointer and goes out as soon as the pointer moves
    // over the rest of the panel.
    for (QWidget *w : {static_cast<QWidget *>(PanelBoton), ShapeCara, ShapeTema,
                       static_cast<QWidget *>(LabelPPM), static_cast<QWidget *>(LabelNErrores),
                       static_cast<QWidget *>(LabelNota)}) {
        // Mouse tracking makes moves arrive with no button held, so merely passing over the panel,
        // a shape or a label turns the button off.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // A move over the button turns it on; IluminarBoton ignores repeats.
    connect(Boton, &TEtiquetaPulsable::ratonMovido, this, [this] { IluminarBoton(true); });
    connect(Boton, &TEtiquetaPulsable::pulsada, this, &TFResultadosExamen::BotonClick);
    connect(SBGuardar, &QToolButton::clicked, this, &TFResultadosExamen::SBGuardarClick);

    // DontConfirmOverwrite means the dialog asks nothing before an existing file is chosen, so
    // that file is overwritten.
    SaveDialog1 = [this] {
        return QFileDialog::getSaveFileName(
            this, QStringLiteral("Salvar resultados del examen en disco"), QString(),
            QStringLiteral("Página web (*.htm)"), nullptr, QFileDialog::DontConfirmOverwrite);
    };
    Mensaje = [](const QString &texto, TipoMensaje tipo) { MostrarMensaje(texto, tipo); };
}

void TFResultadosExamen::Rellenar(const QString &original, const QString &escrito,
                                  const QString &ppm, const QString &errores, const QString &nota) {
    // The exam text comes with each line ended by a CR alone, which a Qt label would not
    // break at; the last line's break adds no line of its own.
    QString lineas = original;
    // CR LF pairs are replaced first, so each becomes one break rather than two. For example,
    // "a\r\nb\r" becomes "a\nb\n", then "a\nb" after the chop.
    lineas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lineas.replace(u'\r', u'\n');
    if (lineas.endsWith(u'\n')) lineas.chop(1);
    LabelACopiar->setText(lineas);
    LabelACopiar->adjustSize();

    // The typed label takes the size of the exam text's label, so that both texts line up;
    // but a wrong character can be wider than the right one, and then the typed line would
    // wrap and push the last typed line out of the label. It grows instead, so that what
    // was typed is all there to see, scroll bars and all.
    LabelEscrito->resize(LabelACopiar->size().expandedTo(
        TamanoTextoColores(escrito, LabelEscrito->font(), LabelEscrito)));
    LabelEscrito->setText(escrito);
    // The screen reader gets the record without its tags, with one break per "</>" except the
    // last.
    LabelEscrito->setAccessibleName(TextoSinEtiquetas(escrito));

    LabelPPM->setText(ppm);
    LabelNErrores->setText(errores);
    LabelNota->setText(nota);
    // Each label is resized to its new text, which can be longer than the caption it started with.
    for (QLabel *l : {LabelPPM, LabelNErrores, LabelNota})
        l->adjustSize();

    // Both boxes go back to the top-left corner, so a new result never opens at the previous
    // showing's scroll position.
    SBACopiar->horizontalScrollBar()->setValue(0);
    SBACopiar->verticalScrollBar()->setValue(0);
    SBCopiado->horizontalScrollBar()->setValue(0);
    SBCopiado->verticalScrollBar()->setValue(0);
}

QByteArray TFResultadosExamen::Pagina() const {
    // The page is built from the labels' current texts, so it saves exactly what the window shows,
    // with the typed record still tagged.
    return CodificarPagina(PaginaResultadosExamen(DireccionWeb(), LabelPPM->text(),
                                                  LabelNErrores->text(), LabelNota->text(),
                                                  LabelEscrito->text()));
}

void TFResultadosExamen::SBGuardarClick() {
    // Without a hook, the answer is empty and nothing is saved.
    const QString elegido = SaveDialog1 ? SaveDialog1() : QString();
    if (elegido.isEmpty()) return;
    const QString nombre = NombreArchivoHtm(elegido);
    QString error;
    // The page is written under the name that NombreArchivoHtm derives from the chosen one, and
    // that name is also the one reported.
    const bool hecho = EscribirArchivo(Pagina(), nombre, &error);
    // Without Mensaje, the file is still written but the outcome goes unreported.
    if (!Mensaje) return;
    if (hecho)
        Mensaje(QStringLiteral("Resultados del examen guardado en el archivo: \r\n") +
                    QFileInfo(nombre).fileName(),
                tmInformacion);
    else
        Mensaje(error, tmError);
}

void TFResultadosExamen::BotonClick() {
    accept();
}

void TFResultadosExamen::showEvent(QShowEvent *evento) {
    // Spontaneous show events come from the window system. Only the program's own showing puts the
    // button out and centres the window.
    if (!evento->spontaneous()) {
        IluminarBoton(false);
        CentrarEnPantalla(this);
    }
    QDialog::showEvent(evento);
}

void TFResultadosExamen::keyPressEvent(QKeyEvent *evento) {
    // The close picture and the frame's close box close the window; Escape does not.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool TFResultadosExamen::eventFilter(QObject *objeto, QEvent *evento) {
    // Any move over a filtered widget turns the button off. The base call lets the event go on to
    // its target.
    if (evento->type() == QEvent::MouseMove) IluminarBoton(false);
    return QDialog::eventFilter(objeto, evento);
}

void TFResultadosExamen::IluminarBoton(bool encendido) {
    // Returning early avoids setting the pixmap again on every mouse move.
    if (encendido == m_encendido) return;
    m_encendido = encendido;
    Boton->setPixmap(encendido ? ImgCon : ImgSin);
}

} // namespace velotip
