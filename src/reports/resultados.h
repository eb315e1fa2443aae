#pragma once

#include "base/texto_1252.h"

// The lesson results window: a short plain-text report of the finished text, built from
// the main window's results panel, closed by a verdict on the grade, and saved on request
// as a Windows-1252 text file.

#include <QByteArray>
#include <QDateTime>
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

// What the report takes from the main window: the current captions of its results labels.
struct TDatosInforme {
    QString Archivo;   // LabelArchivo: the lesson or the file that was practised
    QString PPM;       // LabelPPM
    QString Tiempo;    // LabelTiempo
    QString NErrores;  // LabelNErrores
    QString NAciertos; // LabelNAciertos
    QString Nota;      // LabelNota
    QString Usuario;   // LabelUsuario (empty when no user is set)
};

// "lunes, 1 de enero de 2024 a las 12:05 AM": weekday and month in Spanish and lower
// case, day without a leading zero, 12-hour clock with two-digit hour and minutes.
QString FormatearFechaInforme(const QDateTime &momento);

// The closing sentence of the report for a grade of 0 to 100.
QString VeredictoNota(int nota);

// "Resultados para: " followed by the caption of LabelArchivo.
QString TituloResultados(const QString &archivo);

// The 11 lines of the report, in order.
QStringList LineasInforme(const TDatosInforme &datos, int nota, const QDateTime &momento);

// The name the report is saved under: the extension (what follows the last dot after the
// last '/') replaced by ".txt", or ".txt" added when there is none.
QString NombreArchivoTxt(const QString &nombre);

// Writes `lineas` to `ruta` in Windows-1252, each one ended by CR LF, replacing the file if
// it exists; a character outside that code page is written as "?". On failure the file on
// disk is left as it was, and `error` (when given) receives a Spanish message naming the full
// path.
bool GuardarInforme(const QString &ruta, const QStringList &lineas, QString *error);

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
};

} // namespace velotip
