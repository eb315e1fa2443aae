/*
 * Shows the splash dialog: a grey frame holding a white panel with the program's picture and
 * version, and below it a progress track. A 300 ms timer, started here, advances the bar until it
 * reaches the far end, and then the dialog accepts itself and closes.
 */
#include "app/splash.h"
#include "base/configuracion.h"

#include "practice/sonido.h"
#include "ui/colores.h"
#include "ui/dibujos.h"
#include "ui/fuentes.h"

#include <QFrame>
#include <QLabel>

namespace velotip {

TFSplash::TFSplash(QWidget *padre) : QDialog(padre) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(635, 314);
    setModal(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, ColorGrisPlata);
    setPalette(gris);
    setAutoFillBackground(true);

    auto *marco = new QFrame(this);
    marco->setGeometry(0, 0, 635, 314);
    marco->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    marco->setLineWidth(2);

    auto *blanco = new QWidget(this);
    blanco->setGeometry(7, 7, 621, 260);
    QPalette pb = blanco->palette();
    pb.setColor(QPalette::Window, Qt::white);
    blanco->setPalette(pb);
    blanco->setAutoFillBackground(true);
    auto *dibujo = new QLabel(blanco);
    dibujo->setPixmap(DibujoSvg(QStringLiteral(":/pictures/splash.svg"), QSize(611, 250)));
    dibujo->setGeometry(5, 5, 611, 250);

    setAccessibleName(QStringLiteral("Velotip"));
    LabelVer = new QLabel(blanco);
    LabelVer->setTextFormat(Qt::PlainText);
    LabelVer->setFont(Fuente(QStringLiteral("Arial Black"), 19));
    QPalette pv = LabelVer->palette();
    pv.setColor(QPalette::WindowText, ColorMarino);
    LabelVer->setPalette(pv);
    LabelVer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelVer->setGeometry(400, 222, 205, 30);
    auto *portable = new QLabel(QStringLiteral("Portable"), blanco);
    portable->setFont(Fuente(QStringLiteral("Arial"), 13, true, true));
    portable->setPalette(pv);
    portable->setGeometry(400, 205, 205, 18);
    portable->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    PanelProgreso = new QFrame(this);
    static_cast<QFrame *>(PanelProgreso)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelProgreso->setGeometry(24, 274, 593, 22);
    PanelProgreso->setPalette(pb);
    PanelProgreso->setAutoFillBackground(true);
    auto *interior = new QWidget(PanelProgreso);
    interior->setGeometry(2, 2, 589, 18);
    interior->setPalette(pb);
    interior->setAutoFillBackground(true);
    ImgProgresoInt = new QLabel(interior);
    ImgProgresoInt->setScaledContents(true);
    ImgProgresoInt->setPixmap(
        DibujoSvg(QStringLiteral(":/pictures/barra_progreso.svg"), QSize(600, 15)));
    ImgProgresoInt->setGeometry(0, 1, 600, 15);

    // FormCreate
    LabelVer->setText(VersionPrograma());
    // The bar starts one whole width to the left of the track's inside, so none of it shows before
    // the first tick.
    ImgProgresoInt->move(-ImgProgresoInt->width(), ImgProgresoInt->y());
    TimerBarra.setInterval(300);
    connect(&TimerBarra, &QTimer::timeout, this, &TFSplash::TimerBarraTimer);
    TimerBarra.start();
}

void TFSplash::TimerBarraTimer() {
    // Each tick moves the bar a sixth of the track (593 / 6 = 98 px). From -600 it reaches -12 on
    // the sixth tick, with its right end at 588, still inside. The seventh tick puts it at 86, and
    // 686 is past 593, so the dialog closes about 2.1 s after construction.
    ImgProgresoInt->move(ImgProgresoInt->x() + PanelProgreso->width() / 6, ImgProgresoInt->y());
    if (ImgProgresoInt->x() + ImgProgresoInt->width() < PanelProgreso->width()) {
        ++Clics;
        // ConSonido is read on every tick, so the owner may change it after construction and
        // before the bar finishes.
        if (ConSonido) SonarRecurso(QStringLiteral("ACIERTO"));
    } else {
        TimerBarra.stop();
        accept();
    }
}

} // namespace velotip
