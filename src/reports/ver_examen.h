#pragma once

// The exam viewer: one of the built-in exam texts to read before taking the exam, with its
// line and character counts, saved as a text file or printed on the default printer.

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

// What the counts below the text say about the lines as displayed: how many there are, and
// how many characters they hold once everything of code 32 or below is cut from both ends of
// each line (spaces between words count, line breaks and spaces at the ends do not).
struct TCuentasExamen {
    int Lineas = 0;
    int Caracteres = 0;
};
TCuentasExamen ContarExamen(const QStringList &lineas);

// Prints `lineas` in the printer's default font: a left and a top margin of 200 device
// pixels, (page height - 400) / line height lines on each page, no wrapping or clipping.
// On failure `error` (when given) receives a Spanish message.
bool ImprimirLineas(QPrinter &impresora, const QStringList &lineas, QString *error = nullptr);

// The lines ImprimirLineas puts on a page `altoPagina` device pixels high when a line is
// `altoLinea` high: (altoPagina - 400) / altoLinea, never less than one.
int LineasPorPagina(int altoPagina, int altoLinea);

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
