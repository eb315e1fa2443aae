#pragma once

#include "guides/ventana_guia.h"

#include <QList>
#include <QString>

#include <array>

namespace velotip {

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
