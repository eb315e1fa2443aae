/*
 * Builds the slippery-letter window and keeps its labels in step with a TReglasEscurridiza. The
 * constructor lays out the play area, the message, the score labels and the big letter label above
 * a yellow bevelled panel. It then hands the panel and the rules to CrearControlesLetra, which
 * adds the buttons, the options and the tick timer. Every key goes to Reglas.Tecla and then to
 * Mostrar. Mostrar copies the letter, its colour, its place and the score texts to the labels, and
 * lets the shared code set the options and the timer.
 */
#include "games/letra_escurridiza.h"

#include "ui/fuentes.h"

#include <QFontMetrics>
#include <QTimer>

namespace velotip {

TFLetraEscurridiza::TFLetraEscurridiza(QWidget *padre) : TVentanaLetra(padre) {
    PrepararVentana(QStringLiteral("FLetraEscurridiza"),
                    QStringLiteral("El juego de la letra escurridiza"),
                    QSize(TReglasEscurridiza::AnchoCliente, TReglasEscurridiza::AltoCliente));

    // The play area is the client height less the panel: 283 - 83 = 200 pixels.
    const int altoJuego = TReglasEscurridiza::AltoCliente - TReglasEscurridiza::AltoPanel1;
    PaintBox1->setGeometry(0, 0, TReglasEscurridiza::AnchoCliente, altoJuego);

    LabelMensaje = Etiqueta(this, TReglasEscurridiza::TextoMensaje,
                            Fuente(QStringLiteral("Comic Sans MS"), 16), ColorMarino,
                            {0, 0, TReglasEscurridiza::AnchoCliente, 49}, Qt::AlignCenter);

    const QFont fuentePuntos = Fuente(QStringLiteral("Comic Sans MS"), 13);
    LabelPositivos =
        Etiqueta(this, Reglas.TextoPositivos, fuentePuntos, ColorMarino, {8, 160, 220, 17});
    LabelNegativos =
        Etiqueta(this, Reglas.TextoNegativos, fuentePuntos, ColorMarino, {8, 176, 220, 17});
    LabelTotal = Etiqueta(this, Reglas.TextoTotal, fuentePuntos, ColorMarino, {232, 160, 380, 17});
    LabelMax = Etiqueta(this, Reglas.TextoMax, fuentePuntos, ColorMarino, {232, 176, 380, 17});

    // Starts with an empty rectangle; Mostrar gives it the rules' position and the measured size
    // of the letter.
    LabelLetra =
        Etiqueta(this, QString(), FuenteLetras(), ColorAzul, {0, 0, 0, 0}, Qt::AlignCenter);
    LabelLetra->setAccessibleDescription(QStringLiteral("Letra"));

    Panel1 = PanelBisel(this, ColorAmarillo, true);
    Panel1->setGeometry(0, altoJuego, TReglasEscurridiza::AnchoCliente,
                        TReglasEscurridiza::AltoPanel1);

    // Runs before VigilarTeclas, so the option controls it creates are watched for keys too.
    CrearControlesLetra(Panel1, 26, QRect(192, 8, 418, 68), Reglas);

    VigilarTeclas();
    Mostrar();
}

void TFLetraEscurridiza::FormKeyPress(QChar tecla) {
    Reglas.Tecla(tecla);
    Mostrar();
}

void TFLetraEscurridiza::Mostrar() {
    const TReglasEscurridiza &r = Reglas;
    LabelLetra->setText(r.Letra);
    PonerColor(LabelLetra, r.ColorLetra);
    // The label is sized to the letter's own advance and line height, so an empty letter gives an
    // empty rectangle.
    LabelLetra->setGeometry(QRect(r.PosLetra, r.TamLetra(r.Letra)));
    LabelPositivos->setText(r.TextoPositivos);
    LabelNegativos->setText(r.TextoNegativos);
    LabelTotal->setText(r.TextoTotal);
    LabelMax->setText(r.TextoMax);
    MostrarOpcionesYReloj();
}

} // namespace velotip
