#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

namespace velotip {

// The splash: the program's picture, its version, and a bar that crosses the track in six
// clicks before the window closes by itself.
class TFSplash : public QDialog {
    Q_OBJECT
  public:
    explicit TFSplash(QWidget *padre = nullptr);

    QLabel *LabelVer;
    QWidget *PanelProgreso;
    QLabel *ImgProgresoInt;
    QTimer TimerBarra;
    int Clics = 0;         // sounds played by the bar
    bool ConSonido = true; // whether the learner wants key sounds

    void TimerBarraTimer();
};

} // namespace velotip
