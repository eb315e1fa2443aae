#pragma once

// Finding and loading the network module that does DescargarTexto's transfers.

#include "online/transferencia.h"

#include <QString>
#include <QStringList>

namespace velotip {

// The folders the module is looked for in, in order: the program's own folder, then the
// installed library folder next to it. Fixed places only: neither the current folder nor the
// environment decides which code is loaded.
QStringList CarpetasModuloRed();

// The entry point of the module in the first of `carpetas` that holds it. When no folder
// gives a module that loads and has the entry point, nullptr, with a warning that tells why.
VelotipFuncionRed CargarModuloRed(const QStringList &carpetas);

// DescargarTexto through `funcion`; with none, the server counts as not reached.
bool DescargarTextoCon(VelotipFuncionRed funcion, const QString &url, QString &texto, int plazoMs);

} // namespace velotip
