#pragma once

#include "guides/tablas.h"
#include "ui/colores.h"
#include "ui/etiqueta_pulsable.h"
#include "ui/etiqueta_texto.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QSvgRenderer;

namespace velotip {

class TArrastre;

QColor ColorDedo(Dedo dedo);

// Every key or circle when the finger colours are off.
inline const QColor ColorTeclaNormal{0xDE, 0xE7, 0xF7};
// The key that comes next.
inline const QColor &ColorResaltado = ColorAgua;
// The caption strip.
inline const QColor ColorTira{0x00, 0x65, 0x9C};

// A filled shape outlined with a thin black pen: a key (rounded rectangle, or rounded square
// centred in its box) or a finger circle.
class TFigura : public QWidget {
    Q_OBJECT
  public:
    using Forma = Figura;
    static constexpr Forma Cuadrado = Figura::Cuadrado;
    static constexpr Forma Rectangulo = Figura::Rectangulo;
    static constexpr Forma Circulo = Figura::Circulo;
    TFigura(QWidget *padre, Forma forma);

    QColor Brush() const { return relleno; }
    void PonerBrush(const QColor &color);

    // A caption written over the shape in black within `caja` (in the shape's own coordinates),
    // from the top left, as a label lying there would write it; `partir` wraps it at words.
    void PonerRotulo(const QString &texto, const QFont &fuente, const QRect &caja, bool partir);
    const QString &Rotulo() const { return rotulo; }

    // For a shape on one plain colour (ColorDelFondo) that nothing else lies under: it paints
    // that colour around itself, so that a change of its colour paints nothing below it.
    void PonerFondoLiso(bool liso);

  protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

  private:
    Forma forma;
    bool fondoLiso = false;
    QColor relleno = Qt::white;
    QString rotulo;
    QFont fuenteRotulo;
    QRect cajaRotulo;
    bool partirRotulo = false;
    TTextoCompuesto rotuloCompuesto;
};

// A vector picture drawn at the size of the widget, over the background of the panel that holds
// it. The picture is rendered once per size, pixel ratio and background and kept, so that shapes
// changing over it cost a copy of the area they cover.
class TDibujo : public QWidget {
    Q_OBJECT
  public:
    TDibujo(QWidget *padre, const QString &recurso);

  protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

  private:
    QSvgRenderer *svg;
    QPixmap imagen;
    QColor fondoImagen;
};

// The frame both guide windows share: no system caption, a thin border, a blue strip on top
// that moves the window, the close box at its right end. Keys and composed characters typed
// while a guide has the focus go on to `Destino`, so the practice does not stop.
class TVentanaGuia : public QWidget {
    Q_OBJECT
  public:
    TVentanaGuia(QWidget *padre, const QString &titulo, QSize cliente);

    // The main window, which judges the keys.
    QWidget *Destino = nullptr;

    QWidget *Cliente; // the client area, inside the border
    QLabel *Panel1;   // the caption strip
    // The "x" at the strip's right end: bold while the pointer is inside it, closes the window
    // on a click released inside it; a screen reader reads it as the button "Cerrar".
    TEtiquetaPulsable *PanelCerrar;

    QSize TamanoCliente() const { return Cliente->size(); }

  signals:
    // The window has been closed (by its "x" or otherwise).
    void cerrado();

  protected:
    void PonerAnchoCliente(int ancho);
    // Presses on `superficie` move the window.
    void Arrastrable(QWidget *superficie);
    // Whether placing windows is in our hands (it is not on Wayland).
    static bool PuedeColocar();

    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;
    bool focusNextPrevChild(bool) override { return false; }
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *) override;

  private:
    TArrastre *arrastre;
};

// Where the keyboard goes: just under the main window (or against the bottom of the screen),
// and so far left that it and the hands window, 2 pixels apart, are centred on the screen.
// Sizes are outer sizes.
QPoint PosicionTeclado(const QRect &principal, QSize teclado, int anchoManos,
                       const QRect &pantalla);

// Where the hands window goes: at the same height, 2 pixels right of the keyboard, kept
// inside the screen.
QPoint PosicionManos(const QRect &principal, QSize manos, int anchoTeclado, const QRect &pantalla);

} // namespace velotip
