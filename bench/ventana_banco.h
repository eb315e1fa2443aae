#pragma once

#include "app/form1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

// Lets posted events, layouts and repaints run to the end.
inline void Asentar() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The real main window, offscreen, for a benchmark: shown at a size where the guides fit, with
// every message it shows closed at once so that nothing waits (a small offscreen screen brings
// a warning, a big file another). Font substitutions must be in place before it is built.
struct TVentanaBanco {
    QTimer cierra;
    QTemporaryDir historial; // the learner's record of the run, left nowhere
    velotip::TForm1 f;

    TVentanaBanco() {
        f.Ordenes.CarpetaHistorial = historial.path();
        QObject::connect(&cierra, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget()) w->close();
        });
        cierra.start(10);
        f.SalidaAnimada = false;
        f.resize(1240, 600);
        f.show();
        QApplication::processEvents();
    }
};
