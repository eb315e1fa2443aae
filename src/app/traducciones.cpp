/*
 * Loads Qt's Spanish base translation from Qt's translations folder and installs it. A translator
 * that fails to load or to install is deleted, leaving Qt's own texts.
 */
#include "app/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velotip {

QTranslator *InstalarTraduccionesQt(QCoreApplication &app) {
    auto *traductor = new QTranslator(&app);
    if (!traductor->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traductor)) {
        delete traductor;
        return nullptr;
    }
    return traductor;
}

} // namespace velotip
