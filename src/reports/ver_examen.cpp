#include "reports/ver_examen.h"
#include "ui/dibujos.h"

#include "base/escritura.h"
#include "base/texto_1252.h"
#include "reports/informe_leccion.h"
#include "ui/colores.h"
#include "ui/fuentes.h"
#include "ui/pantalla.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextEdit>

#include <cerrno>

namespace velotip {

namespace {

// Design values of the window, in pixels.
constexpr QSize kCliente(492, 273);
constexpr int kAltoPanel1 = 49;
constexpr int kAnchoPanel2 = 314;
constexpr QSize kBoton(97, 33);
constexpr QPoint kPosImprimir(6, 8);
constexpr QPoint kPosGuardar(110, 8);
constexpr QPoint kPosCerrar(212, 8);
constexpr QPoint kPosNLin(8, 8);
constexpr QPoint kPosNCar(8, 24);

// The text box of the viewer: read-only, and right-clicking it shows no menu.
class TMemo : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;

  protected:
    void contextMenuEvent(QContextMenuEvent *evento) override { evento->accept(); }
};

// Why a save failed, in the system's words. A file the user may not write, or a folder of the
// name, is refused before the system is asked: its reason is the one the system gives for it.
QString MotivoSistema(const TResultadoEscritura &resultado, const QString &nombre) {
    if (resultado.fallo == FalloEscritura::Apertura) {
        const QFileInfo info(nombre);
        if (info.isDir()) return qt_error_string(EISDIR);
        if (info.exists() && !info.isWritable()) return qt_error_string(EACCES);
    }
    return resultado.motivo;
}

} // namespace

TFVerExamen::TFVerExamen(QWidget *padre) : QDialog(padre) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Ver/Imprimir Examen"));
    setFont(Fuente(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(kCliente);

    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, kCliente.width(), kCliente.height() - kAltoPanel1);
    Memo1->setReadOnly(true);
    Memo1->setAcceptRichText(false);
    Memo1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Memo1->setLineWidth(1);
    Memo1->setFont(Fuente(QStringLiteral("MS Sans Serif"), 13));
    Memo1->document()->setDocumentMargin(2);
    QPalette paletaMemo = Memo1->palette();
    paletaMemo.setColor(QPalette::Text, ColorMarino);
    Memo1->setPalette(paletaMemo);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    // Long lines wrap at the width of the box. The width is fixed here rather than left to
    // follow the viewport, so that the lines (and their counts) are known before the window is
    // first shown; it is the viewport's width, as the box lays it out.
    Memo1->setLineWrapMode(QTextEdit::FixedPixelWidth);
    Memo1->setLineWrapColumnOrWidth(Memo1->width() - 2 * Memo1->frameWidth() -
                                    Memo1->verticalScrollBar()->sizeHint().width());

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, kCliente.height() - kAltoPanel1, kCliente.width(), kAltoPanel1);
    QPalette blanco = Panel1->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(blanco);
    Panel1->setAutoFillBackground(true);

    const auto cuenta = [this](const char *nombre, QPoint pos) {
        auto *l = new QLabel(Panel1);
        l->setObjectName(QLatin1String(nombre));
        l->setTextFormat(Qt::PlainText);
        l->setFont(Fuente(QStringLiteral("MS Sans Serif"), 11));
        QPalette paleta = l->palette();
        paleta.setColor(QPalette::WindowText, ColorMarino);
        l->setPalette(paleta);
        l->move(pos);
        return l;
    };
    LabelNLin = cuenta("LabelNLin", kPosNLin);
    LabelNCar = cuenta("LabelNCar", kPosNCar);

    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(kCliente.width() - kAnchoPanel2, 0, kAnchoPanel2, kAltoPanel1);

    const auto boton = [this](const char *nombre, const QString &texto, const QString &dibujo,
                              QPoint pos) {
        auto *b = new QPushButton(QIcon(DibujoSvg(dibujo, QSize(16, 16))), texto, Panel2);
        b->setObjectName(QLatin1String(nombre));
        b->setGeometry(QRect(pos, kBoton));
        b->setFont(Fuente(QStringLiteral("MS Sans Serif"), 11));
        QPalette paleta = b->palette();
        paleta.setColor(QPalette::ButtonText, ColorMarino);
        b->setPalette(paleta);
        b->setIconSize(QSize(16, 16));
        b->setAutoDefault(false);
        return b;
    };
    BitBtnImprimir = boton("BitBtnImprimir", QStringLiteral("&Imprimir"),
                           QStringLiteral(":/pictures/examen_imprimir.svg"), kPosImprimir);
    btnGuardar = boton("btnGuardar", QStringLiteral("&Guardar"),
                       QStringLiteral(":/pictures/btn_guardar.svg"), kPosGuardar);
    btnCerrar = boton("btnCerrar", QStringLiteral("&Cerrar"),
                      QStringLiteral(":/pictures/btn_cerrar.svg"), kPosCerrar);

    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFVerExamen::BitBtnImprimirClick);
    connect(btnGuardar, &QPushButton::clicked, this, &TFVerExamen::btnGuardarClick);
    connect(btnCerrar, &QPushButton::clicked, this, &QDialog::reject);

    SaveDialog1 = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar examen como..."),
                                            QString(), QStringLiteral("Archivo de texto (*.txt)"),
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    };
    Impresora = []() -> std::unique_ptr<QPrinter> {
        const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
        if (predeterminada.isNull()) return nullptr;
        return std::make_unique<QPrinter>(predeterminada, QPrinter::HighResolution);
    };
    Mensaje = [](const QString &texto, TipoMensaje tipo) { MostrarMensaje(texto, tipo); };
}

void TFVerExamen::PonerTexto(const QString &texto) {
    m_texto = texto;
    QString mostrado = texto;
    mostrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mostrado.replace(u'\r', u'\n');
    Memo1->setPlainText(mostrado);
}

QStringList TFVerExamen::LineasMemo() const {
    QTextDocument *documento = Memo1->document();
    // Lays the whole text out at the wrap width, whether or not the window is showing.
    documento->documentLayout()->documentSize();

    QStringList lineas;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *disposicion = b.layout();
        if (!disposicion || disposicion->lineCount() == 0) {
            lineas << b.text();
            continue;
        }
        for (int i = 0; i < disposicion->lineCount(); ++i) {
            const QTextLine linea = disposicion->lineAt(i);
            lineas << b.text().mid(linea.textStart(), linea.textLength());
        }
    }
    if (!lineas.isEmpty() && lineas.constLast().isEmpty()) lineas.removeLast();
    return lineas;
}

void TFVerExamen::MostrarCuentas() {
    const TCuentasExamen cuentas = ContarExamen(LineasMemo());
    LabelNLin->setText(QStringLiteral("Nº de líneas: ") + QString::number(cuentas.Lineas));
    LabelNCar->setText(QStringLiteral("Nº de caracteres: ") + QString::number(cuentas.Caracteres));
    LabelNLin->adjustSize();
    LabelNCar->adjustSize();
}

void TFVerExamen::BitBtnImprimirClick() {
    std::unique_ptr<QPrinter> impresora = Impresora ? Impresora() : nullptr;
    if (!impresora) {
        if (Mensaje)
            Mensaje(QStringLiteral("No se puede imprimir el examen: no hay ninguna impresora "
                                   "predeterminada en el sistema.\r\n"
                                   "Instale una impresora (o elija una como predeterminada) "
                                   "y vuelva a intentarlo."),
                    tmAviso);
        return;
    }
    QString error;
    if (!ImprimirLineas(*impresora, LineasMemo(), &error) && Mensaje) Mensaje(error, tmError);
}

void TFVerExamen::btnGuardarClick() {
    const QString elegido = SaveDialog1 ? SaveDialog1() : QString();
    if (elegido.isEmpty()) return;
    const QString nombre = NombreArchivoTxt(elegido);

    // The program's text files are Windows-1252; a text with a character that code page
    // lacks is written in UTF-8 instead, which the program reads back just as well.
    QByteArray bytes;
    if (!CodificarWindows1252(m_texto, &bytes)) bytes = m_texto.toUtf8();

    // A read-only file is refused; a file whose folder does not let a temporary file be made
    // beside it is written in place.
    const TResultadoEscritura r =
        EscribirArchivoEntero(nombre, bytes, {.enSitioSiHaceFalta = true});
    if (!r.Bien() && Mensaje)
        Mensaje(QStringLiteral("No se pudo guardar el archivo:\r\n") + nombre +
                    QStringLiteral("\r\n\r\n(") + MotivoSistema(r, nombre) + QStringLiteral(")"),
                tmError);
}

void TFVerExamen::showEvent(QShowEvent *evento) {
    if (!evento->spontaneous()) {
        MostrarCuentas();
        CentrarEnPantalla(this);
    }
    QDialog::showEvent(evento);
}

} // namespace velotip
