/*
 * Runs "Descargar Lecciones Extras" in a worker thread. The worker reads the first page and asks
 * for it to be opened when PaginaPresente accepts it. Otherwise it reads the second page and opens
 * that one, or the site's home page. AbrirLeccionesExtra starts the worker and routes its Abrir
 * signal to AbrirEnlace.
 */
#include "online/lecciones_extra.h"
#include "base/texto.h"
#include "ui/enlaces.h"

#include <QCoreApplication>

namespace velotip {

bool PaginaPresente(const QString &texto) {
    const QStringList lineas = PartirLineas(texto);
    // Example: "a\nb\nX\nX" gives four lines whose third and fourth match, so true; a text of
    // three lines is always false.
    return lineas.size() > 3 && lineas[2] == lineas[3];
}

TLeccionesExtra::TLeccionesExtra(const QString &base, int plazoMs, QObject *padre)
    : QThread(padre), base(base), plazoMs(plazoMs) {}

void TLeccionesExtra::Execute() {
    QString texto;
    const QString primera = UnirDireccion(base, kRutaLecciones1);
    DescargarTexto(primera, texto, plazoMs);
    // A stop request ends the run without emitting Abrir, so nothing is opened.
    if (isInterruptionRequested()) return;
    if (PaginaPresente(texto)) {
        emit Abrir(QUrl(primera));
        return;
    }
    const QString segunda = UnirDireccion(base, kRutaLecciones2);
    DescargarTexto(segunda, texto, plazoMs);
    if (isInterruptionRequested()) return; // the program is closing: open nothing
    emit Abrir(QUrl(PaginaPresente(texto) ? segunda : base));
}

void AbrirLeccionesExtra(const QString &base, QObject *contexto, int plazoMs) {
    auto *trabajo = new TLeccionesExtra(base, plazoMs);
    QObject *receptor = contexto ? contexto : QCoreApplication::instance();
    // Abrir is emitted in the worker's thread, so the call runs later in the receiver's thread; if
    // the receiver is destroyed first, the connection goes with it.
    QObject::connect(trabajo, &TLeccionesExtra::Abrir, receptor,
                     [](const QUrl &url) { AbrirEnlace(url); });
    QObject::connect(trabajo, &QThread::finished, trabajo, &QObject::deleteLater);
    // The worker is the context, so this connection is dropped once the worker has deleted itself.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, trabajo,
                     [trabajo] {
                         trabajo->requestInterruption();
                         trabajo->wait();
                     });
    trabajo->start();
}

} // namespace velotip
