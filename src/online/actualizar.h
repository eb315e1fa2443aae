#pragma once

// The update check: a worker reads the version published on the web site while the
// dialog shows a moving bar, then the dialog tells whether a newer version is available.

#include "online/descarga.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>

class QLabel;
class QPushButton;

namespace velotip {

// Paths of the version file on the web site, tried in this order.
inline const QString kRutaVersion1 = QStringLiteral("/nversion/Velotip.txt");
inline const QString kRutaVersion2 = QStringLiteral("/nversion_Velotip.txt");

// One check of the web site, run in its own thread.
// The worker writes Texto, then HayNueva or SinConexion, and Terminado last (release);
// the dialog reads the others only after it has seen Terminado (acquire).
class TConectar : public QThread {
    Q_OBJECT
  public:
    explicit TConectar(const QString &base, int plazoMs = kPlazoPorDireccion,
                       QObject *padre = nullptr);

    QString Texto;                     // version text read; empty if nothing could be read
    std::atomic<bool> HayNueva{false}; // Texto names a newer version than the program's
    std::atomic<bool> Terminado{false};
    std::atomic<bool> SinConexion{false}; // neither address gave any text

    // Clears the four fields; only while the thread is not running.
    void Limpiar();
    // The worker's body.
    void Execute();

  protected:
    void run() override { Execute(); }

  private:
    QString base;
    int plazoMs;
};

// The dialog "Actualización de software". Every showing starts a new check.
class TFActualizar : public QDialog {
    Q_OBJECT
  public:
    explicit TFActualizar(QWidget *padre = nullptr);
    ~TFActualizar() override;

    // Web site the check reads and "Descargar" opens; the program's own by default.
    void FijarBase(const QString &url);
    QString Base() const { return base; }
    // Time-out of each address of the check.
    void FijarPlazo(int ms) { plazoMs = ms; }

    QWidget *Panel1, *Panel2, *Panel3, *PanelBarrita;
    QLabel *LabelSuperior, *LabelCentral, *Image1, *imgBarrita;
    QPushButton *BtnFinalizar, *BtnCancelar;
    QTimer Timer1; // 10 ms: moves the bar and polls the worker
    int Paso = 2;  // the bar's step per tick, +2 or -2
    TConectar *Conexion = nullptr;

    // The text LabelCentral was given (CR starts a new line; the label shows it that way).
    QString TextoCentral() const { return textoCentral; }

    void Timer1Timer();
    void BtnCancelarClick();
    void BtnFinalizarClick();

    void reject() override; // Cancelar, Esc and the close box

  protected:
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

  private:
    void PonerCentral(const QString &texto);
    void Soltar();    // releases the worker that has ended
    void Abandonar(); // leaves a worker that is still reading to end on its own

    QString base;
    int plazoMs = kPlazoPorDireccion;
    QString textoCentral;
    QList<QPointer<TConectar>> abandonados;
};

} // namespace velotip
