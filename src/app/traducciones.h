#pragma once

class QCoreApplication;
class QTranslator;

namespace velotip {

// Makes Qt's own dialogs and buttons (files, fonts, printing, Aceptar/Cancelar) speak Spanish
// like the rest of the program, whatever the system's language. Returns the translator it
// installed, owned by the application, or nullptr when Qt's Spanish texts are not installed
// (the dialogs then keep Qt's English).
QTranslator *InstalarTraduccionesQt(QCoreApplication &app);

} // namespace velotip
