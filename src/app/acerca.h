#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

class QLabel;

namespace velotip {

// The about box: every time it is shown it types the web address letter by letter under the
// address itself, with the key sound and the arrow following, and then opens the site.
class TFAcercahttp : public QDialog {
    Q_OBJECT
  public:
    explicit TFAcercahttp(QWidget *padre = nullptr);

    QLabel *Label1, *Label2, *ImgFlecha, *LabelVer2, *LabelMensaje, *LabelWeb1, *LabelWeb2,
        *LabelCorreo1, *LabelCorreo2;

    int EsperaInicial = 20; // ms before the first letter
    int EsperaLetra = 130;  // ms after each letter
    QList<int> Esperas;     // the waits of the last replay, in order

    std::function<void(const QString &)> Sonar; // key sound

    void FormActivate(); // starts the replay
    void LabelWeb1Click();
    void LabelCorreo1Click();
    bool Reproduciendo() const { return reloj.isActive(); }

  protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

  private:
    void Paso();
    QTimer reloj;
    int indice = 0;
};

} // namespace velotip
