#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace velotip {

class TBordes;

// Lets a caption-less window be moved by pressing on any of the given surfaces: the window
// system moves it (X11 and Wayland alike); where it cannot (no window manager), the window
// follows the mouse until the button is released.
class TArrastre : public QObject {
    Q_OBJECT
  public:
    explicit TArrastre(QWidget *ventana, TBordes *bordes = nullptr);
    void Agregar(QWidget *superficie);

    // Whether the last press was handed to the window system (for tests).
    bool UltimoMovimientoDelSistema = false;

  protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

  private:
    QWidget *ventana;
    TBordes *bordes;
    bool arrastrando = false;
    QPoint desde; // pointer position relative to the window's top-left corner
};

// Lets a caption-less window be resized by its edges: near an edge the pointer shows the
// resize shape and a press hands the resize to the window system (or, without one, the
// window follows the mouse).
class TBordes : public QObject {
    Q_OBJECT
  public:
    static constexpr int Margen = 5;
    explicit TBordes(QWidget *ventana);
    // Watches the window and every widget inside it (call again after adding widgets).
    void Vigilar();
    // The edges a point of the window (in its own coordinates) lies on.
    Qt::Edges BordesEn(QPoint p) const;
    // Whether the press started a resize (so a drag handler must not start a move).
    bool Redimensionando() const { return redimensionando || tocoBorde; }

  protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

  private:
    QWidget *ventana;
    bool redimensionando = false; // manual resize in progress
    bool tocoBorde = false;
    Qt::Edges bordes;
    QPoint inicioRaton;
    QRect inicioGeometria;
    bool cursorPuesto = false;
};

} // namespace velotip
