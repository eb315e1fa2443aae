#pragma once

#include "ui/etiqueta_pulsable.h"
#include "users/archivo_progreso.h"

#include <QDialog>
#include <QLabel>

class QComboBox;

namespace velotip {

enum TModoUsuarios { modoGuardar, modoAbrir };

// Longest name a new user may take: it has to fit the name box, the user label and the
// messages that quote it.
inline constexpr int kLargoMaximoNombre = 50;

// The dialog where a name is typed to save progress under, or chosen to open.
class TFUsuarios : public QDialog {
    Q_OBJECT
  public:
    explicit TFUsuarios(QWidget *padre = nullptr);

    TModoUsuarios Modo = modoGuardar;
    TArchivoProgreso Archivo;
    QStringList Nombres; // the users saved in the file, read at each showing

    QLabel *Label1, *Label3;
    QComboBox *CBUsuarios;
    TEtiquetaPulsable *ImgAceptar, *LabelAceptar, *ImgCancelar, *LabelCancelar;

    // The name typed or chosen, untrimmed.
    QString Nombre() const;

    void BtnAceptarClick(QLabel *sender = nullptr);
    void BtnCancelarClick(QLabel *sender = nullptr);

    // Why the current name cannot be accepted (and of which kind), or an empty text.
    QString Rechazo(int *tipo = nullptr) const;

  protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *e) override;

  private:
    void FormShow();
};

} // namespace velotip
