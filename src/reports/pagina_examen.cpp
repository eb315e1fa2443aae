#include "reports/pagina_examen.h"

#include "base/escritura.h"
#include "base/texto.h"
#include "base/texto_1252.h"

#include <array>

namespace velotip {

namespace {

// The record's own tags, as the practice writes them, and what each becomes in the page.
struct TEtiquetaRegistro {
    const char16_t *etiqueta;
    const char16_t *html;
};
constexpr std::array<TEtiquetaRegistro, 4> kEtiquetasRegistro = {{
    {u"<<>", u"&lt;"},
    {u"</>", u"<BR>"},
    {u"<C:red>", u"</FONT><FONT color=red>"},
    {u"<C:lime>", u"</FONT><FONT color=lime>"},
}};

void AnadirEscapado(QString &html, QChar c) {
    switch (c.unicode()) {
    case u'&':
        html += QStringLiteral("&amp;");
        break;
    case u'<':
        html += QStringLiteral("&lt;");
        break;
    case u'>':
        html += QStringLiteral("&gt;");
        break;
    default:
        html += c;
    }
}

} // namespace

QString EscritoEnHtml(const QString &escrito) {
    // What the learner typed must read in the page exactly as typed. The record's tags are
    // the only markup in it: a typed "<" is recorded as "<<>", so any other "<", and every
    // ">" and "&", is a typed character and is escaped rather than handed to the browser.
    QString html;
    html.reserve(escrito.size() * 2);
    const QStringView resto(escrito);
    qsizetype i = 0;
    while (i < escrito.size()) {
        bool etiqueta = false;
        if (escrito.at(i) == u'<') {
            for (const TEtiquetaRegistro &e : kEtiquetasRegistro) {
                const QStringView marca(e.etiqueta);
                if (resto.mid(i).startsWith(marca)) {
                    html += QStringView(e.html);
                    i += marca.size();
                    etiqueta = true;
                    break;
                }
            }
        }
        if (!etiqueta) AnadirEscapado(html, escrito.at(i++));
    }
    return html;
}

QString PaginaResultadosExamen(const QString &web, const QString &ppm, const QString &errores,
                               const QString &nota, const QString &escrito) {
    QString pagina;
    pagina += QStringLiteral(
        "<HTML>\r\n<HEAD>\r\n<TITLE>Velotip: Resultados del examen</TITLE>\r\n</HEAD>\r\n"
        "<BODY bgcolor=black alink=red link=red vlink=lime>\r\n<FONT color=lime><center>\r\n"
        "<h1><big><big><a href=\"");
    pagina += web;
    pagina += QStringLiteral("\">Velotip</A></big></big><br>\r\n"
                             "Resultados del examen de mecanografía</h1>\r\n<h3><a href=\"");
    pagina += web;
    pagina += QStringLiteral("\">");
    pagina += web;
    pagina +=
        QStringLiteral("</A></h3>\r\n</center>\r\n<HR size=\"4\" width=\"409\">\r\n<ul>\r\n<li>");
    pagina += ppm;
    pagina += QStringLiteral("\r\n<li>");
    pagina += errores;
    pagina += QStringLiteral("\r\n<li>");
    pagina += nota;
    pagina += QStringLiteral("\r\n</ul>\r\n<HR size=\"4\" width=\"409\">\r\n"
                             "<h2><U>Texto que ha escrito:</U></h2><BR><big>\r\n");
    pagina += EscritoEnHtml(escrito);
    pagina += QStringLiteral("</big></FONT></BODY></HTML>");
    return pagina;
}

QByteArray CodificarPagina(const QString &pagina) {
    QByteArray bytes;
    if (CodificarWindows1252(pagina, &bytes)) return bytes;

    // Some character has no place in the code page: go character by character.
    bytes.clear();
    bytes.reserve(pagina.size() + 16);
    QByteArray uno;
    for (qsizetype i = 0; i < pagina.size(); ++i) {
        char32_t c = pagina.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < pagina.size() &&
            pagina.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(pagina.at(i), pagina.at(i + 1));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = QChar::ReplacementCharacter;
        }
        // Built straight from the code: QString::fromUcs4 would take a U+FEFF for a byte-order
        // mark and drop it.
        const QString caracter = QStringView(QChar::fromUcs4(c)).toString();
        if (c < 0x80) {
            bytes += char(c);
        } else if (CodificarWindows1252(caracter, &uno)) {
            bytes += uno;
        } else {
            bytes += "&#" + QByteArray::number(quint32(c)) + ';';
        }
    }
    return bytes;
}

QString NombreArchivoHtm(const QString &nombre) {
    return CambiarExtension(nombre, QStringLiteral(".htm"));
}

bool EscribirArchivo(const QByteArray &bytes, const QString &nombre, QString *error) {
    const auto fallo = [&](const QString &motivo) {
        if (error)
            *error = QStringLiteral("No se pudo guardar el archivo:\r\n") + nombre +
                     QStringLiteral("\r\n\r\n") + motivo;
        return false;
    };

    // A read-only file is overwritten and stays read-only; a file whose folder does not let a
    // temporary file be made beside it is written in place.
    const TResultadoEscritura r = EscribirArchivoEntero(
        nombre, bytes, {.sobrescribirSoloLectura = true, .enSitioSiHaceFalta = true});
    return r.Bien() || fallo(MotivoFalloEscritura(r));
}

} // namespace velotip
