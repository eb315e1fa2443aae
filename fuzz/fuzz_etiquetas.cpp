// Any text as the caption of the tag-formatted label. The parser's steps, written back as tags,
// parse to the same steps; laying the text out keeps the characters in reading order and inside
// the frame; and a frame as big as the room the text says it takes shows all of it.
#include "comprobar.h"
#include "reports/texto_etiquetas.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <fuzzer/FuzzedDataProvider.h>

using namespace velotip;
using velotip::fuzz::Exigir;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {

// Neighbouring text steps made one: an ignored tag between two pieces of text leaves no trace.
QList<TOrdenEtiqueta> Unidas(const QList<TOrdenEtiqueta> &ordenes) {
    QList<TOrdenEtiqueta> unidas;
    for (const TOrdenEtiqueta &o : ordenes) {
        if (o.Tipo == TOrdenEtiqueta::Texto && !unidas.isEmpty() &&
            unidas.back().Tipo == TOrdenEtiqueta::Texto)
            unidas.back().Letras += o.Letras;
        else
            unidas.append(o);
    }
    return unidas;
}

QString Escribir(const TOrdenEtiqueta &o) {
    const auto marca = [&](const char *activar, const char *desactivar) {
        return QString::fromLatin1(o.Activar ? activar : desactivar);
    };
    switch (o.Tipo) {
    case TOrdenEtiqueta::Texto: {
        QString letras = o.Letras;
        return letras.replace(QStringLiteral("<"), QStringLiteral("<<>"));
    }
    case TOrdenEtiqueta::Salto:
        return QStringLiteral("</>");
    case TOrdenEtiqueta::Negrita:
        return marca("<b>", "</b>");
    case TOrdenEtiqueta::Cursiva:
        return marca("<i>", "</i>");
    case TOrdenEtiqueta::Subrayado:
        return marca("<u>", "</u>");
    case TOrdenEtiqueta::Color:
        if (o.ColorTexto.alpha() == 0) return QStringLiteral("<c:none>");
        return QStringLiteral("<C:$%1%2%3>")
            .arg(o.ColorTexto.blue(), 2, 16, QLatin1Char('0'))
            .arg(o.ColorTexto.green(), 2, 16, QLatin1Char('0'))
            .arg(o.ColorTexto.red(), 2, 16, QLatin1Char('0'));
    }
    return QString();
}

bool MismaOrden(const TOrdenEtiqueta &a, const TOrdenEtiqueta &b) {
    return a.Tipo == b.Tipo && a.Letras == b.Letras && a.Activar == b.Activar &&
           a.ColorTexto.rgba() == b.ColorTexto.rgba();
}

void ComprobarAnalisis(const QList<TOrdenEtiqueta> &ordenes) {
    for (const TOrdenEtiqueta &o : ordenes)
        if (o.Tipo == TOrdenEtiqueta::Texto)
            Exigir(!o.Letras.isEmpty() && (o.Letras == u"<" || !o.Letras.contains(u'<')),
                   "un trozo de texto no está vacío y solo guarda un \"<\" escrito como \"<<>\"");
    const QList<TOrdenEtiqueta> unidas = Unidas(ordenes);
    QString escrito;
    for (const TOrdenEtiqueta &o : unidas)
        escrito += Escribir(o);
    const QList<TOrdenEtiqueta> otraVez = Unidas(AnalizarTextoEtiquetas(escrito));
    Exigir(std::equal(unidas.begin(), unidas.end(), otraVez.begin(), otraVez.end(), MismaOrden),
           "las órdenes escritas como etiquetas dan las mismas órdenes");
}

QString Visible(const QList<TOrdenEtiqueta> &ordenes) {
    QString letras;
    for (const TOrdenEtiqueta &o : ordenes)
        if (o.Tipo == TOrdenEtiqueta::Texto) letras += o.Letras;
    return letras;
}

// Pieces follow in reading order, each inside the frame's width and no lower than its bottom
// edge; their characters are the visible text from its beginning on.
QString ComprobarTrozos(const QList<TTrozoDibujado> &trozos, const QRect &rect,
                        const QString &visible) {
    QString dibujado;
    QPoint anterior = rect.topLeft();
    for (const TTrozoDibujado &t : trozos) {
        const int ancho = QFontMetrics(t.Fuente).horizontalAdvance(t.Letras);
        Exigir(!t.Letras.isEmpty(), "no hay trozos vacíos");
        Exigir(t.Posicion.x() >= rect.x() && t.Posicion.x() + ancho <= rect.x() + rect.width(),
               "cada trozo cabe a lo ancho");
        Exigir(t.Posicion.y() >= rect.y() && t.Posicion.y() <= rect.y() + rect.height(),
               "ningún trozo empieza debajo del marco");
        Exigir(t.Posicion.y() > anterior.y() ||
                   (t.Posicion.y() == anterior.y() && t.Posicion.x() >= anterior.x()),
               "los trozos van en orden de lectura");
        anterior = t.Posicion;
        dibujado += t.Letras;
    }
    Exigir(visible.startsWith(dibujado), "los trozos son el texto visible desde su principio");
    return dibujado;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo) {
    FuzzedDataProvider proveedor(datos, largo);
    const QRect rect(
        proveedor.ConsumeIntegralInRange(-20, 20), proveedor.ConsumeIntegralInRange(-20, 20),
        proveedor.ConsumeIntegralInRange(0, 400), proveedor.ConsumeIntegralInRange(0, 300));
    const std::string resto = proveedor.ConsumeRemainingBytesAsString();
    const QString texto = QString::fromUtf8(resto.data(), qsizetype(resto.size()));

    const QList<TOrdenEtiqueta> ordenes = AnalizarTextoEtiquetas(texto);
    ComprobarAnalisis(ordenes);
    const QString visible = Visible(ordenes);

    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPixelSize(13);
    ComprobarTrozos(DisponerTextoColores(texto, rect, fuente, Qt::black), rect, visible);

    // The exam results window sizes its label this way, so that what was typed is all there.
    const QSize tam = TamanoTextoColores(texto, fuente);
    const QRect todo(QPoint(0, 0), tam);
    Exigir(ComprobarTrozos(DisponerTextoColores(texto, todo, fuente, Qt::black), todo, visible) ==
               visible,
           "en el sitio que dice ocupar se ve todo el texto");
    return 0;
}
