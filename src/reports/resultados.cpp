#include "reports/resultados.h"
#include "base/configuracion.h"
#include "ui/accesible.h"
#include "ui/dibujos.h"

#include "ui/colores.h"
#include "ui/cursores.h"
#include "ui/enlaces.h"
#include "ui/etiqueta_pulsable.h"
#include "ui/mensajes.h"
#include "ui/pantalla.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QUrl>

#include <utility>

namespace velotip {

namespace {

// Design values of the window, in pixels.
constexpr QSize kCliente(516, 200);
constexpr int kAltoBarra = 44;    // Panel1, the bottom bar
constexpr int kAnchoPanel2 = 227; // right part of the bar, holds the buttons
constexpr int kAnchoPanel3 = 281; // left of Panel2, holds the hint and the address
constexpr QSize kBoton(97, 33);
constexpr QPoint kPosGuardar(0, 8);
constexpr QPoint kPosCerrar(112, 8);
constexpr QPoint kPosLabel1(3, 8);
constexpr QPoint kPosWeb1(14, 27); // grey text
constexpr QPoint kPosWeb2(12, 26); // its white highlight, up and to the left
constexpr int kAnchoWeb = 250;
constexpr int kAltoEtiqueta = 13; // one line of MS Sans Serif 8 pt

const QColor kGrisTexto(0x55, 0x55, 0x55);

// The program's default face at 8 points, given in pixels (11 at 96 dots per inch) so that
// the layout above holds on any screen. The face name is mapped to an installed face at start-up.
QFont FuenteVentana() {
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPixelSize(11);
    return fuente;
}

void PonerColorTexto(QWidget *w, const QColor &color) {
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::WindowText, color);
    w->setPalette(paleta);
}

} // namespace

TFResultados::TFResultados(QWidget *padre) : QDialog(padre) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Resultados de la lección"));
    setFont(FuenteVentana());
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ColorVentana);
    setPalette(paleta);
    setAutoFillBackground(true);
    setFixedSize(kCliente);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, kCliente.width(), kCliente.height() - kAltoBarra);
    Memo1->setReadOnly(true);
    QPalette paletaMemo = Memo1->palette();
    paletaMemo.setColor(QPalette::Text, ColorMarino);
    Memo1->setPalette(paletaMemo);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, kCliente.height() - kAltoBarra, kCliente.width(), kAltoBarra);

    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(kCliente.width() - kAnchoPanel2, 0, kAnchoPanel2, kAltoBarra);

    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(Panel2->x() - kAnchoPanel3, 0, kAnchoPanel3, kAltoBarra);

    btnGuardar = new QPushButton(
        QIcon(DibujoSvg(QStringLiteral(":/pictures/btn_guardar.svg"), QSize(16, 16))),
        QStringLiteral("&Guardar"), Panel2);
    btnGuardar->setObjectName(QStringLiteral("btnGuardar"));
    btnGuardar->setGeometry(QRect(kPosGuardar, kBoton));

    btnCerrar = new QPushButton(
        QIcon(DibujoSvg(QStringLiteral(":/pictures/btn_cerrar.svg"), QSize(16, 16))),
        QStringLiteral("&Cerrar"), Panel2);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));
    btnCerrar->setGeometry(QRect(kPosCerrar, kBoton));

    // No default button: Enter typed into the report must not start a save.
    for (QPushButton *b : {btnGuardar, btnCerrar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setIconSize(QSize(16, 16));
    }

    Label1 = new QLabel(
        QStringLiteral("Si desea guardar estos resultados en un archivo pulse --->"), Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    PonerColorTexto(Label1, kGrisTexto);
    Label1->move(kPosLabel1);
    // The arrow at the end points at "Guardar"; a face wider than the design one would
    // push it out of the panel, so the text is narrowed until it fits.
    const int anchoLibre = kAnchoPanel3 - kPosLabel1.x();
    const int anchoTexto = Label1->fontMetrics().horizontalAdvance(Label1->text());
    if (anchoTexto > anchoLibre) {
        QFont estrecha = Label1->font();
        estrecha.setStretch(qMax(50, 100 * anchoLibre / anchoTexto));
        Label1->setFont(estrecha);
    }
    Label1->adjustSize();

    const int altoEtiqueta = qMax(kAltoEtiqueta, Label1->fontMetrics().height());

    // The white highlight goes first so that the grey text, the one that takes the clicks,
    // lies on top of it.
    LabelWeb2 = new TEtiquetaSombra(Panel3);
    LabelWeb2->setObjectName(QStringLiteral("LabelWeb2"));
    PonerColorTexto(LabelWeb2, Qt::white);

    // Read as a link a screen reader can follow.
    auto *web1 =
        new TEtiquetaPulsable(Panel3, TEtiquetaPulsable::Realce::Ninguno, QAccessible::Link,
                              TEtiquetaPulsable::Disparo::AlSoltarDentro);
    connect(web1, &TEtiquetaPulsable::pulsada, this, &TFResultados::LabelWeb1Click);
    LabelWeb1 = web1;
    LabelWeb1->setObjectName(QStringLiteral("LabelWeb1"));
    PonerColorTexto(LabelWeb1, ColorGris);

    LabelWeb2->setGeometry(QRect(kPosWeb2, QSize(kAnchoWeb, altoEtiqueta)));
    LabelWeb1->setGeometry(QRect(kPosWeb1, QSize(kAnchoWeb, altoEtiqueta)));
    for (QLabel *l : {LabelWeb2, LabelWeb1}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setText(DireccionWeb());
    }

    for (QWidget *w : {static_cast<QWidget *>(btnCerrar), static_cast<QWidget *>(btnGuardar),
                       static_cast<QWidget *>(LabelWeb1), static_cast<QWidget *>(LabelWeb2)})
        w->setCursor(CursorApuntando());

    connect(btnGuardar, &QPushButton::clicked, this, &TFResultados::btnGuardarClick);
    connect(btnCerrar, &QPushButton::clicked, this, &QDialog::reject);

    SaveDialog1 = [this] {
        return QFileDialog::getSaveFileName(
            this, QStringLiteral("Guardar resultados de la lección"), QString(), QString(), nullptr,
            QFileDialog::DontConfirmOverwrite);
    };
    InformarError = [](const QString &texto) { MostrarMensaje(texto, tmError); };
}

void TFResultados::FijarProveedorDatos(std::function<TDatosInforme()> proveedor) {
    m_datos = std::move(proveedor);
}

void TFResultados::FijarDatos(const TDatosInforme &datos) {
    m_datos = [datos] { return datos; };
}

void TFResultados::ComponerInforme() {
    const TDatosInforme datos = m_datos ? m_datos() : TDatosInforme{};
    setWindowTitle(TituloResultados(datos.Archivo));
    QStringList lineas = LineasInforme(datos, m_nota, QDateTime::currentDateTime());
    m_lineaComparacion = -1;
    m_ppmGuardado = datos.PPM;
    if (!m_comparacion.isEmpty()) {
        // The comparison takes the place of the speed line it extends ("PPM: 142 (+12 …)"): the
        // memo keeps its lines, and its last one stays in sight without scrolling.
        const qsizetype ppm = lineas.indexOf(datos.PPM);
        if (ppm >= 0) {
            m_lineaComparacion = int(ppm);
            lineas[ppm] = m_comparacion;
        }
    }
    Memo1->setPlainText(lineas.join(u'\n'));
}

QStringList TFResultados::LineasMemo() const {
    QStringList lineas;
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next())
        lineas << b.text();
    return lineas;
}

void TFResultados::btnGuardarClick() {
    const QString elegido = SaveDialog1 ? SaveDialog1() : QString();
    if (elegido.isEmpty()) return;
    QString error;
    QStringList lineas = LineasMemo();
    if (m_lineaComparacion >= 0 && m_lineaComparacion < lineas.size())
        lineas[m_lineaComparacion] = m_ppmGuardado; // the comparison is shown, never saved
    if (!GuardarInforme(NombreArchivoTxt(elegido), lineas, &error) && InformarError)
        InformarError(error);
}

void TFResultados::LabelWeb1Click() {
    AbrirEnlace(QUrl::fromUserInput(DireccionWeb()));
}

void TFResultados::showEvent(QShowEvent *evento) {
    // A window coming back from the window system (un-minimised) keeps its report.
    if (evento->spontaneous()) {
        QDialog::showEvent(evento);
        return;
    }
    CentrarEnPantalla(this);
    ComponerInforme();
    QDialog::showEvent(evento);
}

void TFResultados::keyPressEvent(QKeyEvent *evento) {
    // Only "Cerrar" and the close box of the frame close the window.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

} // namespace velotip
