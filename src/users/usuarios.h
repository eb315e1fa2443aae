#pragma once

#include "ui/accesible.h"
#include "users/archivo_progreso.h"

#include <QDialog>
#include <QLabel>

class QComboBox;

namespace velotip {

enum TModoUsuarios { modoGuardar, modoAbrir };

// Longest name a new user may take: it has to fit the name box, the user label and the
// messages that quote it.
inline constexpr int kLargoMaximoNombre = 50;

// A label or a picture that acts as a button and is underlined while the pointer is over it.
// A screen reader reads it as a button and can press it.
class TEtiquetaBoton : public QLabel, public TPulsable {
    Q_OBJECT
  public:
    explicit TEtiquetaBoton(QWidget *padre = nullptr) : QLabel(padre) {}
    // The text is set once the label is whole, so that a screen reader meets it as a button.
    TEtiquetaBoton(const QString &texto, QWidget *padre) : QLabel(padre) { setText(texto); }
    bool Subrayable = false;
    void Pulsar() override { emit clicked(); }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
};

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
    TEtiquetaBoton *ImgAceptar, *LabelAceptar, *ImgCancelar, *LabelCancelar;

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
