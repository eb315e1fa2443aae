#pragma once

#include "guides/ventana_guia.h"

#include <QList>
#include <QString>

#include <array>

namespace velotip {

// A circle on a fingertip, and the label written in it.
struct TDatosCirculo {
    const char *Nombre;
    const char *Etiqueta;
    bool Numerico;    // on the right-hand picture of the keypad pack
    int X, Y;         // the circle, inside its panel
    int EtiqX, EtiqY; // its label
    Dedo dedo;
    const char16_t *Caracteres; // typed with this finger
};

inline constexpr int NumCirculos = 14;
inline constexpr int PrimerCirculoNumerico = 9;

const std::array<TDatosCirculo, NumCirculos> &Circulos();

// Index of the circle with that name, -1 when there is none.
int IndiceCirculo(const char *nombre);

// A circle shown for a character, with its label.
struct TMarca {
    int Circulo;
    QString Texto;
    bool operator==(const TMarca &) const = default;
};

// The circles shown for the character c, by circle: the finger that types it on either
// picture, plus the right little finger for the accent key and the little finger that holds
// Shift for a capital letter (these last ones win over a label already written), and the
// thumbs, written "Gr", for a character typed with AltGr.
QList<TMarca> CirculosDe(QChar c);

// What a screen reader says of the hands for these circles: "Dedos marcados: " and, for each
// circle, the finger and what it presses: "índice izquierdo (f)", "pulgares (espacio)",
// "meñique derecho (mayúsculas)". Empty when there is no circle.
QString DescripcionDedos(const QList<TMarca> &marcas);

// Two hands seen from above in a small tool window, with a circle on the fingertip that types
// the next character. In the numeric-keypad pack only the right hand is shown.
class TfManos : public TVentanaGuia {
    Q_OBJECT
  public:
    explicit TfManos(QWidget *padre = nullptr);

    void MarcarDedo(QChar c, bool colorines);
    // Hides every circle, empties the labels, and sets the circle colours.
    void ColorearDedos(bool colorines);
    void ModoManoDerecha(bool activo);
    // Under the main window, 2 pixels right of the keyboard window.
    void Colocar(const QRect &ventanaPrincipal, const QRect &teclado);

    bool CirculoVisible(int i) const { return !Figuras[i]->isHidden(); }
    QString TextoEtiqueta(int i) const { return Etiquetas[i]->text(); }
    QColor ColorCirculo(int i) const { return Figuras[i]->Brush(); }
    QRect GeometriaCirculo(int i) const { return Figuras[i]->geometry(); }
    bool ModoDerecha() const { return !PanelManoDerecha->isHidden(); }

    QWidget *PanelManos;
    QWidget *PanelManoDerecha;

  protected:
    void showEvent(QShowEvent *e) override;

  private:
    void PonerEtiqueta(int i, const QString &texto);

    QList<TFigura *> Figuras;
    QList<QLabel *> Etiquetas;
};

} // namespace velotip
