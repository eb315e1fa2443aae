#pragma once

// The lesson results window: the lesson report of the finished text, saved on request.

#include "reports/informe_leccion.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QKeyEvent;

namespace velotip {

class TFResultados : public QDialog {
    Q_OBJECT
  public:
    explicit TFResultados(QWidget *padre = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;
    QPushButton *btnGuardar = nullptr;
    QPushButton *btnCerrar = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *LabelWeb1 = nullptr;
    QLabel *LabelWeb2 = nullptr;

    // Asks for the name to save under; an empty answer means the user cancelled.
    // By default a save-file dialog; tests put their own answer here.
    std::function<QString()> SaveDialog1;

    // Shows a failure to the user. By default MostrarMensaje(texto, tmError).
    std::function<void(const QString &)> InformarError;

    // Where the report gets the captions of the main window's results labels.
    void FijarProveedorDatos(std::function<TDatosInforme()> proveedor);
    // Same, for a fixed set of captions.
    void FijarDatos(const TDatosInforme &datos);

    // The grade the verdict rests on (0 to 100). The main window sets it every time it
    // refreshes its results panel.
    void FijarNota(int nota) { m_nota = nota; }
    int Nota() const { return m_nota; }

    // A line shown under the report's speed and left out of the saved file (the comparison
    // with the previous attempt); empty: none.
    void FijarComparacion(const QString &linea) { m_comparacion = linea; }

    // Rebuilds the caption and the report from the current captions and grade.
    void ComponerInforme();

    // Lines of the report as Memo1 holds them.
    QStringList LineasMemo() const;

  public slots:
    void btnGuardarClick();
    void LabelWeb1Click();

  protected:
    void showEvent(QShowEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

  private:
    std::function<TDatosInforme()> m_datos;
    int m_nota = 0;
    QString m_comparacion;
    int m_lineaComparacion = -1; // where Memo1 shows the comparison line; -1: nowhere
    QString m_ppmGuardado;       // the speed line the report saves in its place
};

} // namespace velotip
