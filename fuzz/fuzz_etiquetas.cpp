// Any text as an exam record: the tag parser and the page builder never fail, and every typed
// character outside the record's own tags is escaped in the page.
#include "etiqueta_colores.h"
#include "resultados_examen.h"

#include <QGuiApplication>
#include <cstdlib>

using namespace velotip;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo) {
    const QString texto =
        QString::fromUtf8(reinterpret_cast<const char *>(datos), qsizetype(largo));
    AnalizarTextoEtiquetas(texto);
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPixelSize(13);
    DisponerTextoColores(texto, QRect(0, 0, 300, 200), fuente, Qt::black);
    const QString html = EscritoEnHtml(texto);
    // Markup can only come from the record's own tags, never from what was typed.
    QString sinEtiquetas = html;
    for (const char *permitida : {"<BR>", "</FONT>", "<FONT color=red>", "<FONT color=lime>"})
        sinEtiquetas.remove(QLatin1String(permitida), Qt::CaseInsensitive);
    if (sinEtiquetas.contains(u'<')) std::abort();
    return 0;
}
