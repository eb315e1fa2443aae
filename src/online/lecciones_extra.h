#pragma once

// "Descargar Lecciones Extras...": checks in the background which page of the web site
// offers the extra lessons and opens it in the browser.

#include "online/descarga.h"

#include <QStringList>
#include <QThread>
#include <QUrl>

namespace velotip {

// Pages tried in this order; the web site's home page is the last resort.
inline const QString kRutaLecciones1 = QStringLiteral("/curso/leccionesextra.html");
inline const QString kRutaLecciones2 = QStringLiteral("/curso_leccionesextra.html");

// The page check: more than 3 lines, and the third and fourth identical (with case).
bool PaginaPresente(const QString &texto);

// One run of the command: reads the pages, then asks for the right one to be opened.
class TLeccionesExtra : public QThread {
    Q_OBJECT
  public:
    explicit TLeccionesExtra(const QString &base, int plazoMs = kPlazoPorDireccion,
                             QObject *padre = nullptr);

    // The worker's body.
    void Execute();

  signals:
    // The page to open; emitted once, from the worker's thread.
    void Abrir(const QUrl &url);

  protected:
    void run() override { Execute(); }

  private:
    QString base;
    int plazoMs;
};

// Starts a TLeccionesExtra for the web site `base` and returns at once. The page is
// opened with AbrirEnlace in the thread of `contexto` (the application when null), unless
// `contexto` is gone by then. The worker releases itself when it ends; when the
// application quits it is asked to stop and waited for.
void AbrirLeccionesExtra(const QString &base, QObject *contexto, int plazoMs = kPlazoPorDireccion);

} // namespace velotip
