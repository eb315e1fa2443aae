/*
 * Keeps one replaceable link opener in a function-local static; each link goes to it when one is
 * set, and to the desktop services otherwise.
 */
#include "ui/enlaces.h"

#include <QDesktopServices>

namespace velotip {

namespace {

AbridorEnlaces &Abridor() {
    static AbridorEnlaces abridor;
    return abridor;
}

} // namespace

void AbrirEnlace(const QUrl &url) {
    if (Abridor())
        Abridor()(url);
    else
        QDesktopServices::openUrl(url);
}

AbridorEnlaces FijarAbridorEnlaces(AbridorEnlaces abridor) {
    AbridorEnlaces anterior = std::move(Abridor());
    Abridor() = std::move(abridor);
    return anterior;
}

} // namespace velotip
