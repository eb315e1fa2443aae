#pragma once

#include <QObject>
#include <QPoint>

class QLabel;
class QWidget;

namespace velotip {

// Lets a caption-less window be moved by pressing on any of the given surfaces: the window
// system moves it (X11 and Wayland alike); where it cannot (no window manager), the window
// follows the mouse until the button is released.
class TArrastre : public QObject {
    Q_OBJECT
public:
    explicit TArrastre(QWidget *ventana);
    void Agregar(QWidget *superficie);

    // Whether the last press was handed to the window system (for tests).
    bool UltimoMovimientoDelSistema = false;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *ventana;
    bool arrastrando = false;
    QPoint desde; // pointer position relative to the window's top-left corner
};

// Bold while the pointer is strictly inside the label (its first column and row count as
// outside), plain otherwise.
class TResaltado : public QObject {
    Q_OBJECT
public:
    explicit TResaltado(QLabel *etiqueta);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QLabel *etiqueta;
};

// Whether a point lies strictly inside a rectangle of the given size starting at (0, 0).
bool DentroEstricto(QPoint p, int ancho, int alto);

} // namespace velotip
