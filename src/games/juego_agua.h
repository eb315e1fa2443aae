#pragma once

// "Lluvia de letras": five groups of letters or real words fall down five columns; the
// player types them before they reach the water, and each lost group raises the water.

#include "games/juegos_comun.h"
#include "games/ventana_juego.h"

#include <QColor>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace velotip {

// The text without the characters of code 32 or below at either end.
QString RecortarControl(const QString &texto);

// The words of a text: split before every space and carriage return, each piece trimmed
// like RecortarControl, empty pieces dropped; order and repetitions kept.
QStringList SepararPalabras(const QString &texto);

// A word of the text chosen uniformly among its words (a word found twice is twice as
// likely). Empty when the text has no words.
QString PalabraAlAzar(const QString &texto, QRandomGenerator &generador);

// The rules of the letter rain. Columns are numbered 0 to 4 here. Every event of the window
// has an operation; the window only runs them and shows the state.
class TReglasAgua {
  public:
    static constexpr int NumColumnas = 5;
    static constexpr int AltoGrupo = 45; // height of each falling label
    static constexpr int AnchoGrupo = 114;
    static constexpr int AltoJuego = 289; // height of the play area
    static constexpr int AnchoJuego = 577;
    static constexpr int AltoAguaInicial = 25;
    static constexpr int SubidaAgua = 10;
    static constexpr int AltoCenefa = 14; // height of the wave strip
    static constexpr int IzqCenefaInicial = -25;
    static constexpr std::array<int, NumColumnas> Intervalos{350, 300, 360, 330, 350};
    static constexpr std::array<int, NumColumnas> Izquierdas{0, 115, 230, 345, 458};

    explicit TReglasAgua(QRandomGenerator &generador = GeneradorJuegos());

    // Options, as the controls of the window show them.
    int NLetras = 4;
    TNivel Nivel = TNivel::Normal;
    bool ConTodasLasLetras = true;
    QString LetrasPropias;
    bool ConPalabras = false;
    QString TextoPalabras; // source of real words: entry 160 of the course table

    // What the rules call out to; tests replace them.
    std::function<void(const QString &)> Sonar;
    std::function<void(const QString &)> Mensaje;
    std::function<quint32()> SemillaReloj;

    // State.
    std::array<QString, NumColumnas> Grupo;
    std::array<int, NumColumnas> Top{};
    std::array<QColor, NumColumnas> Color;
    std::array<int, NumColumnas> Velocidad{};
    int Aceleracion = 1;
    QString Tecleado;
    QString LetrasJuego;
    int Escritos = 0;
    int Perdidos = 0;
    int AltoAgua = AltoAguaInicial;
    bool JuegoTerminadoVisible = false;
    bool Corriendo = false; // the column timers run
    bool OlaActiva = false; // the wave timer runs
    int IzqCenefa = IzqCenefaInicial;
    static inline int PasoOla = 2; // kept for the whole program

    // Events.
    void Reiniciar();        // showing the window, and the first step of every start
    bool Comenzar();         // "Comenzar (ENTER)"; false when the letters were rejected
    void Terminar();         // "Terminar partida" or Escape
    void Cerrar();           // closing the window
    void Tick(int columna);  // the timer of a column
    void Tecla(QChar tecla); // a character key
    void TickOla();          // the wave timer

    // Extra step of every column for a given difference written - lost.
    static int CalcularAceleracion(int escritos, int perdidos);
    // Colour of a group after the keys typed so far: paler the longer the typed tail that
    // matches the group's beginning.
    static QColor ColorDesvanecido(const QString &grupo, const QString &tecleado);

    QString GrupoNuevo(int n);
    void SortearVelocidad(int columna);

  private:
    QRandomGenerator &generador;
    void Escrito(int columna);
    void Perdido(int columna);
    void FinDelJuego();
};

class TFJuegoAgua : public TVentanaJuego {
    Q_OBJECT
  public:
    explicit TFJuegoAgua(QWidget *padre = nullptr);

    TReglasAgua Reglas;

    QLabel *Label8 = nullptr;
    TPanelBisel *PanelJuego = nullptr;
    std::array<QLabel *, TReglasAgua::NumColumnas> Labels{};
    TPanelBisel *PanelAgua = nullptr;
    TPanelBisel *Panel3 = nullptr;
    QLabel *imgcenefa = nullptr;
    TPanelBisel *Panel2 = nullptr;
    QLabel *ImgJuegoTerminado = nullptr;
    TPanelBisel *Panel1 = nullptr;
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
