#pragma once

#include "app/form1.h"

#include <QApplication>
#include <QTimer>

// The real main window, offscreen, for a benchmark: shown at a size where the guides fit, with
// every message it shows closed at once so that nothing waits (a small offscreen screen brings
// a warning, a big file another). Font substitutions must be in place before it is built.
struct TVentanaBanco {
    QTimer cierra;
    velotip::TForm1 f;

    TVentanaBanco() {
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
