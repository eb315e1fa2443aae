/*
 * Builds the hands guide: two picture panels, one with both hands and one with the right hand
 * only, each filled with ColorVentana. It then creates one circle and one label for each entry of
 * Circulos(), placed on the right-hand panel when the entry's Numerico flag is set and on the
 * two-hand panel otherwise. Figuras and Etiquetas are filled in table order, so index i in either
 * list is entry i of Circulos(). MarcarDedo shows only the circles that CirculosDe reports for a
 * character and puts the mark's text in their labels. ColorearDedos and a program-made show hide
 * every circle and empty every label.
 */
#include "guides/manos.h"

#include "ui/etiqueta_texto.h"
#include "ui/fuentes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace velotip {

namespace {

// Client size handed to the base window; ModoManoDerecha later sets the client width from one of
// the two panel widths below.
constexpr QSize kCliente(410, 208);
constexpr QRect kPanelManos(0, 18, 409, 207);
// Picture rectangles are relative to their own panel, not to the client area.
constexpr QRect kImgManos(14, 21, 389, 177);
constexpr QRect kPanelManoDerecha(0, 16, 209, 209);
constexpr QRect kImagen1(3, 24, 198, 177);
// Each circle is a 20 by 20 square whose top left comes from the X and Y of its table entry.
constexpr int kLadoCirculo = 20;
// Little-finger labels keep this fixed width with centred text, so a one-character mark and "My"
// both sit centred; every other label is resized to its text in PonerEtiqueta.
constexpr int kAnchoEtiquetaMenique = 17;

} // namespace

// ---------------------------------------------------------------------------

TfManos::TfManos(QWidget *padre) : TVentanaGuia(padre, QStringLiteral("Manos"), kCliente) {
    // Makes a panel and its picture and passes both to Arrastrable; the right-hand panel is made
    // second, so it is stacked above the two-hand panel it overlaps.
    const auto panel = [this](const QRect &geometria, const QString &dibujo,
                              const QRect &lugarDibujo) {
        auto *p = new QWidget(Cliente);
        p->setGeometry(geometria);
        // Without auto-fill the palette's Window colour would not be painted and the panel would
        // be transparent.
        p->setAutoFillBackground(true);
        QPalette fondo = p->palette();
        fondo.setColor(QPalette::Window, ColorVentana);
        p->setPalette(fondo);
        Arrastrable(p);
        auto *imagen = new TDibujo(p, dibujo);
        imagen->setGeometry(lugarDibujo);
        Arrastrable(imagen);
        return p;
    };
    PanelManos = panel(kPanelManos, QStringLiteral(":/pictures/manos.svg"), kImgManos);
    PanelManoDerecha =
        panel(kPanelManoDerecha, QStringLiteral(":/pictures/mano_derecha.svg"), kImagen1);
    // Hidden until ModoManoDerecha turns it on.
    PanelManoDerecha->hide();
    // Panel1 existed before these panels, so it would otherwise lie under them.
    Panel1->raise();

    // Circles start hidden and are only shown by MarcarDedo.
    for (const TDatosCirculo &d : Circulos()) {
        auto *circulo = new TFigura(d.Numerico ? PanelManoDerecha : PanelManos, Figura::Circulo);
        circulo->setGeometry(d.X, d.Y, kLadoCirculo, kLadoCirculo);
        circulo->hide();
        Arrastrable(circulo);
        Figuras.append(circulo);
    }
    // Labels are made in a second loop, after all circles, so on a shared panel each label is
    // stacked above every circle; mouse events pass through them.
    for (const TDatosCirculo &d : Circulos()) {
        auto *etiqueta = new TEtiquetaTexto(d.Numerico ? PanelManoDerecha : PanelManos);
        etiqueta->setTextFormat(Qt::PlainText);
        etiqueta->setFont(Fuente(QStringLiteral("Courier New"), 13));
        QPalette texto = etiqueta->palette();
        texto.setColor(QPalette::WindowText, Qt::black);
        etiqueta->setPalette(texto);
        etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
        etiqueta->move(d.EtiqX, d.EtiqY);
        if (d.dedo == Dedo::Menique) {
            etiqueta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            etiqueta->resize(kAnchoEtiquetaMenique, etiqueta->fontMetrics().height());
        }
        Etiquetas.append(etiqueta);
    }
    ColorearDedos(true);
}

// Skips an unchanged text to avoid a needless update; other labels shrink to zero width when
// emptied, while little-finger labels keep 17 pixels.
void TfManos::PonerEtiqueta(int i, const QString &texto) {
    QLabel *etiqueta = Etiquetas[i];
    if (etiqueta->text() == texto) return;
    etiqueta->setText(texto);
    if (Circulos()[i].dedo != Dedo::Menique)
        etiqueta->resize(etiqueta->fontMetrics().horizontalAdvance(texto),
                         etiqueta->fontMetrics().height());
}

void TfManos::ColorearDedos(bool colorines) {
    for (int i = 0; i < NumCirculos; ++i) {
        Figuras[i]->hide();
        Figuras[i]->PonerBrush(colorines ? ColorDedo(Circulos()[i].dedo) : ColorTeclaNormal);
        PonerEtiqueta(i, QString());
    }
}

// PanelManos is shown even in right-hand mode, where the right-hand panel stays above it.
void TfManos::MarcarDedo(QChar c, bool colorines) {
    PanelManos->show();
    const QList<TMarca> marcas = CirculosDe(c);
    // Each circle and label goes straight to its final state, so that a finger marked again
    // for the next key is not painted again.
    std::array<const TMarca *, NumCirculos> marca{};
    // Marks come from CirculosDe, which gives at most one mark per circle, so each slot is set
    // once; an unmarked slot stays null and its circle is hidden.
    for (const TMarca &m : marcas)
        marca[m.Circulo] = &m;
    for (int i = 0; i < NumCirculos; ++i) {
        Figuras[i]->PonerBrush(colorines ? ColorDedo(Circulos()[i].dedo) : ColorTeclaNormal);
        Figuras[i]->setVisible(marca[i] != nullptr);
        PonerEtiqueta(i, marca[i] ? marca[i]->Texto : QString());
    }
    // What a screen reader says of the hands: the fingers marked for the next key.
    setAccessibleDescription(DescripcionDedos(marcas));
}

void TfManos::ModoManoDerecha(bool activo) {
    PanelManoDerecha->setVisible(activo);
    // 209 pixels wide in right-hand mode, 409 otherwise.
    PonerAnchoCliente(activo ? kPanelManoDerecha.width() : kPanelManos.width());
}

void TfManos::Colocar(const QRect &ventanaPrincipal, const QRect &teclado) {
    if (!PuedeColocar()) return;
    // The screen under the main window's centre decides the placement; with none there the primary
    // screen is used, and with no screen at all the window is not moved.
    QScreen *pantalla = QGuiApplication::screenAt(ventanaPrincipal.center());
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return;
    move(PosicionManos(ventanaPrincipal, frameGeometry().size(), teclado.width(),
                       pantalla->geometry()));
}

void TfManos::showEvent(QShowEvent *e) {
    TVentanaGuia::showEvent(e);
    // A show from the window system, such as restoring the window, keeps the current marks; only a
    // show made by the program clears them, leaving the colours as they were.
    if (e->spontaneous()) return;
    for (int i = 0; i < NumCirculos; ++i) {
        Figuras[i]->hide();
        PonerEtiqueta(i, QString());
    }
}

} // namespace velotip
