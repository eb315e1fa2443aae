#pragma once

// "Lluvia de letras": five groups of letters or real words fall down five columns; the
// player types them before they reach the water, and each lost group raises the water.

#include "games/reglas_agua.h"
#include "games/ventana_juego.h"

#include <QElapsedTimer>

#include <array>

namespace velotip {

class TFJuegoAgua : public TVentanaJuego {
    Q_OBJECT
  public:
    // `textoPalabras` is the text the real words are taken from.
    explicit TFJuegoAgua(const QString &textoPalabras, QWidget *padre = nullptr);

    TReglasAgua Reglas;

    QLabel *Label8 = nullptr;
    TPanelBiselado *PanelJuego = nullptr;
    std::array<QLabel *, TReglasAgua::NumColumnas> Labels{};
    TPanelBiselado *PanelAgua = nullptr;
    TPanelBiselado *Panel3 = nullptr;
    QLabel *imgcenefa = nullptr;
    TPanelBiselado *Panel2 = nullptr;
    QLabel *ImgJuegoTerminado = nullptr;
    TPanelBiselado *Panel1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *LabelPuntos = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *LabelErrores = nullptr;
    QPushButton *BtnComenzar = nullptr;
    QPushButton *BtnTerminar = nullptr;
    QWidget *PanelConLetras = nullptr;
    QCheckBox *CheckLetras = nullptr;
    QLabel *LabelLetras = nullptr;
    QLineEdit *EditLetras = nullptr;
    QGroupBox *RadioGroupNLetras = nullptr;
    std::array<QRadioButton *, 4> RadiosNLetras{};
    QGroupBox *RadioGroupModalidad = nullptr;
    std::array<QRadioButton *, 3> RadiosModalidad{};
    QCheckBox *CBConPalabras = nullptr;
    std::array<QTimer *, TReglasAgua::NumColumnas> Timers{};
    QTimer *TimerAgua = nullptr;

    void BtnComenzarClick();
    void ButtonTerminarClick();
    void CheckLetrasClick();
    void CBConPalabrasClick();

  protected:
    void FormKeyPress(QChar tecla) override;
    void FormShow() override;
    void FormClose() override;

  private:
    void TimerColumna(int columna);
    void TimerAguaTimer();
    void LeerOpciones();
    void Mostrar();
    void Animar();

    // Smooth display: each group glides from where it was shown to its place over its
    // column's interval, and the water rises instead of jumping.
    QTimer *TimerAnimacion = nullptr;
    std::array<double, TReglasAgua::NumColumnas> desdeY{};
    std::array<int, TReglasAgua::NumColumnas> hastaY{};
    std::array<QElapsedTimer, TReglasAgua::NumColumnas> relojY;
    double desdeAgua = TReglasAgua::AltoAguaInicial;
    int hastaAgua = TReglasAgua::AltoAguaInicial;
    QElapsedTimer relojAgua;
    double YMostrada(int columna) const;
    double AguaMostrada() const;
};

} // namespace velotip
