#pragma once

// The program's own message windows: every warning, error and notice, and the
// one yes/no/cancel question, go through here instead of the system's message box.

#include "ui/etiqueta_pulsable.h"

#include <QDialog>
#include <QLabel>
#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;
class QStyle;

namespace velotip {

// Kind of message: decides the title and the picture of the window.
enum TipoMensaje : quint8 {
    tmAviso = 0,
    tmError = 1,
    tmInformacion = 2,
    tmConfirmacion = 3,
};

// Answers of PreguntarSiNoCancelar.
inline constexpr quint8 respCancelar = 0;
inline constexpr quint8 respSi = 1;
inline constexpr quint8 respNo = 2;

// Shows `texto` with the title and picture of `tipo` and an "Aceptar" picture button.
// Blocks until the user closes the window.
void MostrarMensaje(const QString &texto, TipoMensaje tipo);

// Asks `texto` under the title "Confirmación" with the buttons Sí, No and Cancelar.
// Returns respSi, respNo or respCancelar (also when the window is closed any other way).
quint8 PreguntarSiNoCancelar(const QString &texto);

// Title text of each kind of message ("Aviso", "Error", "Información", "Confirmación").
QString TituloMensaje(TipoMensaje tipo);

// Resource path of the picture of each kind of message.
QString DibujoMensaje(TipoMensaje tipo);

// Breaks `texto` into display lines the way the hidden wrap box of the window does:
// a new line at every CR LF (a lone LF or a lone CR is accepted too), longer lines
// wrapped at spaces so that no line measures more than `anchoAjuste` with `ancho`,
// a word wider than that broken inside the word. The spaces at a wrap point are
// dropped; an empty last line is not counted, so an empty text gives no lines.
QStringList PartirEnLineas(const QString &texto, const std::function<int(const QString &)> &ancho,
                           int anchoAjuste);

// Width of the text area of the wrap box (385 pixels wide, 2-pixel sunken border on each
// side, vertical scroll bar of the style, 1-pixel inner margin on each side).
int AnchoAjusteMemo(const QStyle *estilo);

// Pitch between the lines of a plain-text QLabel in `fuente`. This is what the label
// really advances per line when it draws, which need not match QFontMetrics::lineSpacing()
// (Liberation Sans at 11 pixels reports 12 but is laid out at 13).
int AltoLineaEtiqueta(const QFont &fuente);

// The message window. One is built for each call and destroyed when it closes.
class TFMensajes : public QDialog {
    Q_OBJECT
  public:
    explicit TFMensajes(QWidget *padre = nullptr);

    // Carries the answer: 0 when created, 1 for Sí, 2 for No.
    int Tag = 0;

    QWidget *PanelBorde = nullptr;
    QWidget *PanelInterior = nullptr;
    QLabel *Imagen = nullptr;
    QLabel *lblCaption = nullptr;
    QLabel *lblTexto = nullptr;
    QPushButton *btnOK = nullptr;
    TEtiquetaPulsable *ImgOK = nullptr;
    QWidget *BordeOK = nullptr;
    QWidget *PanelRespuesta = nullptr;
    QPushButton *btnYes = nullptr;
    QPushButton *btnNo = nullptr;
    QPushButton *btnCancel = nullptr;

    // Sets the title (window and caption) and the picture of the kind.
    void PonerTipo(TipoMensaje tipo);
    // Breaks the text into display lines and fills and sizes lblTexto with them.
    void PartirTexto(const QString &texto);
    // Sizes the window around the text and the given row (btnOK or PanelRespuesta).
    void Disponer(QWidget *fila);

  protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

  private:
    void MovimientoSobreOK(QPoint pos);
    void Cerrar(int tag, int resultado);
};

// Build the windows of MostrarMensaje and PreguntarSiNoCancelar, filled and laid out,
// without showing them. The caller owns the result.
TFMensajes *CrearDialogoMensaje(const QString &texto, TipoMensaje tipo);
TFMensajes *CrearDialogoPregunta(const QString &texto);

} // namespace velotip
