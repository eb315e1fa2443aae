#pragma once

#include "guides/ventana_guia.h"

#include <QList>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

namespace velotip {

// A Spanish PC keyboard in a small tool window. Each key shows its finger's colour; the keys
// for the next character blink. In the numeric-keypad pack only the keypad is shown.
class TFTeclado : public TVentanaGuia {
    Q_OBJECT
  public:
    explicit TFTeclado(QWidget *padre = nullptr);

    // Paints the keyboard and lights the keys for c. NUL stops the blink; ÿ is the dark
    // phase of the blink and leaves the blinking character alone.
    void IluminarTecla(QChar c, bool colorines);
    // Every key in its finger colour, or every key plain.
    void ColorearTeclas(bool colorines);
    void ModoTecladoNumerico(bool activo);
    // Under the main window; the hands window (`Manos`) is counted in for centring.
    void Colocar(const QRect &ventanaPrincipal);

    // The hands window, whose width the placement leaves room for.
    QWidget *Manos = nullptr;
    // Read at every blink so that a change of the colour option shows at once; without it
    // the last value given to IluminarTecla is used.
    std::function<bool()> OpcionColores;

    // One step of the blink (run every 300 ms by the timer).
    void Timer1Timer();

    QColor ColorTecla(int i) const { return Formas[i]->Brush(); }
    TFigura *FormaTecla(int i) const { return Formas[i]; }
    QColor ColorParche() const;
    QString RotuloTecla(int i) const { return Formas[i]->Rotulo(); }
    QChar TeclaParpadeo() const { return teclaParpadeo; }
    bool Parpadeando() const { return Timer1.isActive(); }
    bool ModoNumerico() const { return !PanelTecladoN->isHidden(); }

    QWidget *PanelTeclado;
    QWidget *PanelTecladoN;
    QLabel *LabelIntrotapar; // hides the seam of the L-shaped Enter key

  protected:
    void showEvent(QShowEvent *e) override;

  private:
    void ColorearTodas(const QColor &color);
    void PonerColor(int i, const QColor &color);
    // The colour of key i when it is not lit.
    static QColor ColorPropio(int i, bool colorines);

    QList<TFigura *> Formas;
    QTimer Timer1;
    QChar teclaParpadeo{0};
    bool faseParpadeo = false;
    bool ultimosColores = true;
};

} // namespace velotip
