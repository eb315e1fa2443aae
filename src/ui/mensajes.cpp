#include "ui/mensajes.h"

#include "base/texto.h"
#include "ui/colores.h"
#include "ui/cursores.h"
#include "ui/dibujos.h"
#include "ui/paneles.h"
#include "ui/pantalla.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

namespace velotip {

namespace {

// Design values of the window, in pixels.
constexpr int kBorde = 5;         // width of the blue frame PanelBorde
constexpr int kTextoIzq = 68;     // lblTexto left
constexpr int kTextoArriba = 36;  // lblTexto top
constexpr int kCaptionArriba = 8; // lblCaption top
constexpr QRect kImagen(16, 16, 41, 45);
constexpr QSize kBtnOK(129, 49);
constexpr QSize kImgOK(127, 49);
constexpr QSize kBordeOK(137, 57);
constexpr int kBordeOKFuera = 4; // BordeOK sits this far up and left of ImgOK
constexpr QSize kPanelRespuesta(313, 37);
constexpr QSize kBotonRespuesta(97, 29);
constexpr QSize kDiseno(517, 301); // client size before the first layout
// Height of a message window without its text (the question's is smaller): the text's top,
// the gap and the row of the "Aceptar" picture, the frame and the margin below.
constexpr int kAltoFijoMensaje = 36 + 2 * 49 + 2 * 5 + 36;

// The hidden wrap box: its width, its sunken border and the inner margin of its text area.
constexpr int kAnchoMemo = 385;
constexpr int kBordeMemo = 2;
constexpr int kMargenMemo = 1;

QFont FuenteInterior() {
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPixelSize(11);
    return fuente;
}

QFont FuenteTitulo() {
    QFont fuente(QStringLiteral("Courier New"));
    fuente.setPixelSize(16);
    fuente.setBold(true);
    fuente.setUnderline(true);
    return fuente;
}

// The hover frame around the "Aceptar" picture.
class MarcoHover : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(QPen(ColorMarino, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(QPen(ColorMarino, 1));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

} // namespace

QString TituloMensaje(TipoMensaje tipo) {
    switch (tipo) {
    case tmAviso:
        return QStringLiteral("Aviso");
    case tmError:
        return QStringLiteral("Error");
    case tmInformacion:
        return QStringLiteral("Información");
    case tmConfirmacion:
        return QStringLiteral("Confirmación");
    }
    return {};
}

QString DibujoMensaje(TipoMensaje tipo) {
    switch (tipo) {
    case tmAviso:
        return QStringLiteral(":/pictures/msg_aviso.svg");
    case tmError:
        return QStringLiteral(":/pictures/msg_error.svg");
    case tmInformacion:
        return QStringLiteral(":/pictures/msg_informacion.svg");
    case tmConfirmacion:
        return QStringLiteral(":/pictures/msg_confirmacion.svg");
    }
    return {};
}

QStringList PartirEnLineas(const QString &texto, const std::function<int(const QString &)> &ancho,
                           int anchoAjuste) {
    // Hard line breaks first: CR LF, and also a lone LF or a lone CR.
    const QStringList parrafos = PartirLineas(texto);

    const auto cabe = [&](const QString &s) { return ancho(s) <= anchoAjuste; };
    QStringList lineas;
    for (const QString &parrafo : std::as_const(parrafos)) {
        QString linea;
        bool conPalabra = false; // the line holds at least one word
        qsizetype i = 0;
        const qsizetype n = parrafo.size();
        if (n == 0) lineas << QString();
        while (i < n) {
            qsizetype j = i;
            while (j < n && parrafo.at(j) == u' ')
                ++j;
            qsizetype k = j;
            while (k < n && parrafo.at(k) != u' ')
                ++k;
            const QString espacios = parrafo.mid(i, j - i);
            const QString palabra = parrafo.mid(j, k - j);
            i = k;

            if (palabra.isEmpty()) {
                // Spaces at the end of the paragraph hang past the edge; they never wrap.
                linea += espacios;
                break;
            }
            if (cabe(linea + espacios + palabra)) {
                linea += espacios + palabra;
                conPalabra = true;
                continue;
            }
            // The word goes to a line of its own; the spaces before it are dropped,
            // unless they lead the paragraph.
            QString trozo = palabra;
            if (conPalabra) {
                lineas << linea;
                linea.clear();
            } else {
                trozo = linea + espacios + palabra;
                linea.clear();
            }
            // A piece still too wide is broken inside the word, at least one character a line.
            while (trozo.size() > 1 && !cabe(trozo)) {
                qsizetype m = 1;
                while (m < trozo.size() && cabe(trozo.left(m + 1)))
                    ++m;
                lineas << trozo.left(m);
                trozo.remove(0, m);
            }
            linea = trozo;
            conPalabra = true;
        }
        if (n > 0) lineas << linea;
    }
    return lineas;
}

int AnchoAjusteMemo(const QStyle *estilo) {
    const int barra = estilo ? estilo->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return kAnchoMemo - 2 * kBordeMemo - barra - 2 * kMargenMemo;
}

int AltoLineaEtiqueta(const QFont &fuente) {
    // Measure with the same text engine QLabel draws plain text with.
    const QFontMetrics fm(fuente);
    const QRect caja(0, 0, 10000, 10000);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    return fm.boundingRect(caja, flags, QStringLiteral("X\nX")).height() -
           fm.boundingRect(caja, flags, QStringLiteral("X")).height();
}

TFMensajes::TFMensajes(QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    resize(kDiseno);

    // Blue frame with a lowered bevel along its inner edge.
    PanelBorde = new TPanelBiselado(this, ColorAzul, {{kBorde - 1, true}});
    PanelBorde->setGeometry(QRect(QPoint(0, 0), kDiseno));

    PanelInterior = new QWidget(PanelBorde);
    PanelInterior->setGeometry(kBorde, kBorde, kDiseno.width() - 2 * kBorde,
                               kDiseno.height() - 2 * kBorde);
    PanelInterior->setAutoFillBackground(true);
    QPalette paleta = PanelInterior->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::WindowText, ColorMarino);
    PanelInterior->setPalette(paleta);
    PanelInterior->setFont(FuenteInterior());

    Imagen = new QLabel(PanelInterior);
    Imagen->setGeometry(kImagen);
    Imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblCaption = new QLabel(PanelInterior);
    lblCaption->setTextFormat(Qt::PlainText);
    lblCaption->setFont(FuenteTitulo());
    lblCaption->move(0, kCaptionArriba);

    lblTexto = new QLabel(PanelInterior);
    lblTexto->setTextFormat(Qt::PlainText);
    lblTexto->setWordWrap(false);
    lblTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTexto->move(kTextoIzq, kTextoArriba);

    btnOK = new QPushButton(PanelInterior);
    btnOK->resize(kBtnOK);
    btnOK->setFocusPolicy(Qt::NoFocus);
    btnOK->hide();

    BordeOK = new MarcoHover(PanelInterior);
    BordeOK->resize(kBordeOK);
    BordeOK->setAttribute(Qt::WA_TransparentForMouseEvents);
    BordeOK->hide();

    // The hover frame follows every move over the picture, which acts on a release inside it.
    ImgOK = new TEtiquetaPulsable(PanelInterior, TEtiquetaPulsable::Realce::Ninguno,
                                  QAccessible::Button, TEtiquetaPulsable::Disparo::AlSoltarDentro);
    ImgOK->setMouseTracking(true);
    ImgOK->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImgOK->setAccessibleName(QStringLiteral("Aceptar"));
    ImgOK->resize(kImgOK);
    ImgOK->setPixmap(DibujoSvg(QStringLiteral(":/pictures/msg_aceptar.svg")));
    ImgOK->setCursor(CursorApuntando());
    connect(ImgOK, &TEtiquetaPulsable::pulsada, this, [this] { Cerrar(0, QDialog::Accepted); });
    connect(ImgOK, &TEtiquetaPulsable::ratonMovido, this, &TFMensajes::MovimientoSobreOK);

    PanelRespuesta = new QWidget(PanelInterior);
    PanelRespuesta->resize(kPanelRespuesta);
    const auto boton = [this](const QString &texto, int x) {
        auto *b = new QPushButton(texto, PanelRespuesta);
        b->setGeometry(QRect(QPoint(x, 4), kBotonRespuesta));
        b->setAutoDefault(true);
        b->setCursor(CursorApuntando());
        return b;
    };
    btnYes = boton(QStringLiteral("&Si"), 4);
    btnNo = boton(QStringLiteral("&No"), 108);
    btnCancel = boton(QStringLiteral("Cancelar"), 212);
    connect(btnYes, &QPushButton::clicked, this, [this] { Cerrar(respSi, QDialog::Accepted); });
    connect(btnNo, &QPushButton::clicked, this, [this] { Cerrar(respNo, QDialog::Accepted); });
    connect(btnCancel, &QPushButton::clicked, this,
            [this] { Cerrar(respCancelar, QDialog::Rejected); });
}

void TFMensajes::PonerTipo(TipoMensaje tipo) {
    Imagen->setPixmap(DibujoSvg(DibujoMensaje(tipo)));
    const QString titulo = TituloMensaje(tipo);
    setWindowTitle(titulo);
    lblCaption->setText(titulo);
    const QFontMetrics fm(lblCaption->font());
    lblCaption->resize(fm.horizontalAdvance(titulo), fm.height());
}

void TFMensajes::PartirTexto(const QString &texto) {
    lblTexto->clear();
    const QFontMetrics fm(lblTexto->font());
    const auto medir = [&fm](const QString &s) { return fm.horizontalAdvance(s); };
    const int anchoAjuste = AnchoAjusteMemo(style());
    QStringList lineas = PartirEnLineas(texto, medir, anchoAjuste);

    // A text too long for the screen (a name of thousands of letters from a hand-edited file)
    // is cut where the window would leave the screen, and ends with an ellipsis.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen()) {
        const int sobra = pantalla->geometry().height() - kAltoFijoMensaje;
        const int maximo = std::max(1, sobra / AltoLineaEtiqueta(lblTexto->font()) - 1);
        if (lineas.size() > maximo) {
            lineas.resize(maximo);
            const QString puntos(QChar(0x2026));
            QString &ultima = lineas.last();
            while (!ultima.isEmpty() && medir(ultima + puntos) > anchoAjuste)
                ultima.chop(1);
            ultima += puntos;
        }
    }

    // Every display line is preceded by a line break, so the label always starts with an
    // empty line and is one line taller than the text.
    QString visible;
    for (const QString &linea : lineas)
        visible += u'\n' + linea;
    lblTexto->setText(visible);

    const int ancho = visible.isEmpty() ? 0
                                        : fm.boundingRect(QRect(0, 0, 100000, 100000),
                                                          Qt::AlignLeft | Qt::AlignTop, visible)
                                              .width();
    lblTexto->resize(ancho, (int(lineas.size()) + 1) * AltoLineaEtiqueta(lblTexto->font()));
}

void TFMensajes::Disponer(QWidget *fila) {
    const int ancho = std::max(lblTexto->width(), fila->width()) + 2 * kBorde + 2 * kTextoIzq;
    const int filaArriba = kTextoArriba + lblTexto->height() + fila->height();
    const int filaIzq = (ancho - fila->width()) / 2;
    fila->move(filaIzq, filaArriba);
    if (fila == btnOK) {
        ImgOK->move(filaIzq, filaArriba);
        BordeOK->move(ImgOK->x() - kBordeOKFuera, ImgOK->y() - kBordeOKFuera);
    }
    const int alto = filaArriba + fila->height() + 2 * kBorde + kTextoArriba;
    lblCaption->move((ancho - lblCaption->width()) / 2, kCaptionArriba);

    setFixedSize(ancho, alto);
    PanelBorde->setGeometry(0, 0, ancho, alto);
    PanelInterior->setGeometry(kBorde, kBorde, ancho - 2 * kBorde, alto - 2 * kBorde);
}

void TFMensajes::keyPressEvent(QKeyEvent *evento) {
    if (PanelRespuesta->isVisibleTo(this)) {
        // The question's keys belong to its buttons: Enter presses the focused one (Sí
        // at first), Alt+S and Alt+N their underlined letters, Esc is Cancelar.
        if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
            btnCancel->click();
            return;
        }
        QDialog::keyPressEvent(evento);
        return;
    }
    // The message closes with any key that types a character; arrows, function keys and
    // bare modifiers do nothing.
    if (!evento->text().isEmpty()) {
        Cerrar(0, QDialog::Accepted);
        return;
    }
    evento->ignore();
}

void TFMensajes::showEvent(QShowEvent *evento) {
    BordeOK->hide();
    if (PanelRespuesta->isVisibleTo(this)) btnYes->setFocus();
    CentrarEnPantalla(this);
    QDialog::showEvent(evento);
}

void TFMensajes::MovimientoSobreOK(QPoint pos) {
    if (DentroEstricto(pos, ImgOK->size())) {
        // Keep the pointer so that the move that leaves the picture still reaches it.
        ImgOK->grabMouse();
        BordeOK->show();
    } else {
        ImgOK->releaseMouse();
        BordeOK->hide();
    }
}

void TFMensajes::hideEvent(QHideEvent *evento) {
    // However the window goes away, it must not keep the pointer captured.
    ImgOK->releaseMouse();
    QDialog::hideEvent(evento);
}

void TFMensajes::Cerrar(int tag, int resultado) {
    Tag = tag;
    done(resultado);
}

// ---------------------------------------------------------------------------

TFMensajes *CrearDialogoMensaje(const QString &texto, TipoMensaje tipo) {
    auto *dialogo = new TFMensajes;
    dialogo->PanelRespuesta->hide();
    dialogo->ImgOK->show();
    dialogo->PonerTipo(tipo);
    dialogo->PartirTexto(texto);
    dialogo->Disponer(dialogo->btnOK);
    return dialogo;
}

TFMensajes *CrearDialogoPregunta(const QString &texto) {
    auto *dialogo = new TFMensajes;
    dialogo->PanelRespuesta->show();
    dialogo->ImgOK->hide();
    // Sí is the default button only while the answer row is shown: a hidden default button
    // would be handed the focus of a message and swallow its keys.
    dialogo->btnYes->setDefault(true);
    dialogo->PonerTipo(tmConfirmacion);
    dialogo->PartirTexto(texto);
    dialogo->Disponer(dialogo->PanelRespuesta);
    return dialogo;
}

void MostrarMensaje(const QString &texto, TipoMensaje tipo) {
    TFMensajes *dialogo = CrearDialogoMensaje(texto, tipo);
    dialogo->exec();
    delete dialogo;
}

quint8 PreguntarSiNoCancelar(const QString &texto) {
    TFMensajes *dialogo = CrearDialogoPregunta(texto);
    dialogo->exec();
    const auto respuesta = quint8(dialogo->Tag & 0xFF);
    delete dialogo;
    return respuesta;
}

} // namespace velotip
