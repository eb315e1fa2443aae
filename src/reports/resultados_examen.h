#pragma once

// The exam results window: the exam text and the text as typed (wrong characters in red),
// the keystrokes per minute, the errors and the grade, and a button that saves these results
// as a web page.

#include "reports/pagina_examen.h"
#include "ui/etiqueta_pulsable.h"
#include "ui/mensajes.h"

#include <QByteArray>
#include <QDialog>
#include <QPixmap>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;

namespace velotip {

class TColoredLabel;

class TFResultadosExamen : public QDialog {
    Q_OBJECT
  public:
    explicit TFResultadosExamen(QWidget *padre = nullptr);

    // Fills the window before a showing: the exam text (lines ended by CR), the typed record
    // and the main window's speed, errors and grade texts as they stand. In the record each
    // finished line ends with "</>", a wrong key stands as "<C:red>" key "<C:lime>", and a
    // typed "<" stands as "<<>" so that it shows as typed and starts no tag.
    void Rellenar(const QString &original, const QString &escrito, const QString &ppm,
                  const QString &errores, const QString &nota);

    // The page that "Salvar resultados en disco" writes, for what the window shows now.
    QByteArray Pagina() const;

    QLabel *Label1 = nullptr;
    QScrollArea *SBACopiar = nullptr;
    QLabel *LabelACopiar = nullptr;
    QLabel *Label2 = nullptr;
    QToolButton *SBGuardar = nullptr;
    QScrollArea *SBCopiado = nullptr;
    TColoredLabel *LabelEscrito = nullptr; // the typed text, tagged
    QFrame *PanelBoton = nullptr;
    QWidget *ShapeCara = nullptr;
    QWidget *ShapeTema = nullptr;
    QLabel *LabelPPM = nullptr;
    QLabel *LabelNErrores = nullptr;
    QLabel *LabelNota = nullptr;
    TEtiquetaPulsable *Boton = nullptr;
    QPixmap ImgCon; // the close button lit, under the pointer
    QPixmap ImgSin; // the close button at rest

    // Asks for the name to save under; an empty answer means the user cancelled.
    // By default the save-file dialog; tests put their own answer here.
    std::function<QString()> SaveDialog1;

    // Tells the user something. By default MostrarMensaje.
    std::function<void(const QString &, TipoMensaje)> Mensaje;

  public slots:
    void SBGuardarClick();
    void BotonClick();

  protected:
    void showEvent(QShowEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

  private:
    // Shows ImgCon (lit) or ImgSin on the close button.
    void IluminarBoton(bool encendido);
    bool m_encendido = false;
};

} // namespace velotip
