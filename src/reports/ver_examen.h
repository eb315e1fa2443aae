#pragma once

// The exam viewer: one of the built-in exam texts to read before taking the exam, with its
// line and character counts, saved as a text file or printed on the default printer.

#include "reports/imprimir_examen.h"
#include "ui/mensajes.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
class QTextEdit;

namespace velotip {

class TFVerExamen : public QDialog {
    Q_OBJECT
  public:
    explicit TFVerExamen(QWidget *padre = nullptr);

    // Puts an exam text into Memo1; the counts follow when the window is shown.
    void PonerTexto(const QString &texto);
    // The text as it was put, with its own line breaks.
    QString Texto() const { return m_texto; }

    // The lines as Memo1 shows them: a line too long for its width gives several. An empty
    // last line (after a final line break) is not one of them.
    QStringList LineasMemo() const;

    QTextEdit *Memo1 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *LabelNLin = nullptr;
    QLabel *LabelNCar = nullptr;
    QPushButton *BitBtnImprimir = nullptr;
    QPushButton *btnGuardar = nullptr;
    QPushButton *btnCerrar = nullptr;

    // Asks for the name to save under; an empty answer means the user cancelled.
    // By default the save-file dialog; tests put their own answer here.
    std::function<QString()> SaveDialog1;

    // The printer to print on: by default the system's default printer, none when there is
    // no printer to use. Tests hand in a PDF printer.
    std::function<std::unique_ptr<QPrinter>()> Impresora;

    // Tells the user something. By default MostrarMensaje.
    std::function<void(const QString &, TipoMensaje)> Mensaje;

  public slots:
    void BitBtnImprimirClick();
    void btnGuardarClick();

  protected:
    void showEvent(QShowEvent *evento) override;

  private:
    void MostrarCuentas();
    QString m_texto;
};

} // namespace velotip
