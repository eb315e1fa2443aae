/*
 * Reads short texts from the web site through a network module that is loaded on first use.
 * DescargarTexto finds the module's entry point once, through CargarModuloRed over the folders of
 * CarpetasModuloRed. DescargarTextoCon then has the module fill a buffer of kTopeCuerpo bytes and
 * turns the bytes read into text with TextoDeRespuesta. UnirDireccion and DireccionWebPrograma
 * build the addresses that are read.
 */
#include "online/descarga.h"
#include "base/configuracion.h"
#include "online/cargador_red.h"

#include "base/texto_1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QThread>

namespace velotip {

namespace {

constexpr int kBloque = 1024; // the text is taken in blocks of this size

} // namespace

QString DireccionWebPrograma() {
    QString web = DireccionWeb();
    while (web.endsWith(u'/'))
        web.chop(1);
    return web;
}

QString TextoDeRespuesta(const QByteArray &cuerpo) {
    QByteArray util;
    util.reserve(cuerpo.size());
    // Each block is cut on its own, so one NUL hides only the rest of its block. Example: with
    // 2500 bytes and a NUL at byte 1030, bytes 1030–2047 are dropped, and 0–1029 and 2048–2499 are
    // kept.
    for (qsizetype i = 0; i < cuerpo.size(); i += kBloque) {
        const QByteArray bloque = cuerpo.mid(i, kBloque);
        const qsizetype nul = bloque.indexOf('\0');
        util += nul < 0 ? bloque : bloque.left(nul);
    }
    return DecodificarWindows1252(util);
}

QString UnirDireccion(const QString &base, const QString &ruta) {
    return base.endsWith(u'/') ? base.chopped(1) + ruta : base + ruta;
}

QStringList CarpetasModuloRed() {
    const QString programa = QCoreApplication::applicationDirPath();
    return {programa, QDir::cleanPath(programa + u'/' + QStringLiteral(VELOTIP_CARPETA_MODULOS))};
}

VelotipFuncionRed CargarModuloRed(const QStringList &carpetas) {
    QStringList motivos;
    for (const QString &carpeta : carpetas) {
        const QString ruta = QDir(carpeta).filePath(QStringLiteral(VELOTIP_MODULO_RED));
        // A relative path would be resolved against the current folder, so it is refused and the
        // next folder is tried.
        if (!QFileInfo(ruta).isAbsolute()) {
            motivos << ruta + QStringLiteral(": ruta relativa");
            continue;
        }
        if (!QFileInfo::exists(ruta)) {
            motivos << ruta + QStringLiteral(": no existe");
            continue;
        }
        // Never unloaded: the network libraries stay once they have been needed.
        QLibrary modulo(ruta);
        if (!modulo.load()) {
            motivos << modulo.errorString();
            continue;
        }
        if (auto funcion = reinterpret_cast<VelotipFuncionRed>(modulo.resolve(VELOTIP_FUNCION_RED)))
            return funcion;
        motivos << ruta + QStringLiteral(": no tiene " VELOTIP_FUNCION_RED);
    }
    qWarning().noquote() << QStringLiteral("No se puede cargar el módulo de red (%1)")
                                .arg(motivos.join(QStringLiteral("; ")));
    return nullptr;
}

bool DescargarTextoCon(VelotipFuncionRed funcion, const QString &url, QString &texto, int plazoMs) {
    texto.clear();
    // When a stop is asked for before the call, it gives false with an empty text and reads
    // nothing.
    if (!funcion || QThread::currentThread()->isInterruptionRequested()) return false;
    QByteArray cuerpo(kTopeCuerpo, Qt::Uninitialized);
    int leidos = 0;
    const bool abierta =
        funcion(url.toUtf8().constData(), plazoMs, cuerpo.data(), int(cuerpo.size()), &leidos) != 0;
    // The count the module reports is held between 0 and the buffer's size, so a wrong count can
    // never reach past the buffer.
    cuerpo.truncate(qBound(0, leidos, int(cuerpo.size())));
    // The text is kept even when the server was not reached, so a partial reading still gives its
    // bytes.
    texto = TextoDeRespuesta(cuerpo);
    return abierta;
}

bool DescargarTexto(const QString &url, QString &texto, int plazoMs) {
    // Loaded once, by whichever thread gets here first; the others wait for it.
    static const VelotipFuncionRed funcion = CargarModuloRed(CarpetasModuloRed());
    return DescargarTextoCon(funcion, url, texto, plazoMs);
}

} // namespace velotip
