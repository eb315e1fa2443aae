// Any text as the typed record of an exam. In the page built from it the only markup comes from
// the record's own tags, and reading the page back gives the record; the page's bytes, read as
// Windows-1252 with its character references, give the page.
#include "base/texto_1252.h"
#include "comprobar.h"
#include "reports/pagina_examen.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstring>

using namespace velotip;
using velotip::fuzz::Exigir;

namespace {

struct TTraduccion {
    const char16_t *html;
    const char16_t *registro;
};

// What may stand in the page for the record, and what it stood for.
constexpr std::array<TTraduccion, 6> kTraducciones = {{
    {u"&lt;", u"<"},
    {u"&gt;", u">"},
    {u"&amp;", u"&"},
    {u"<BR>", u"</>"},
    {u"</FONT><FONT color=red>", u"<C:red>"},
    {u"</FONT><FONT color=lime>", u"<C:lime>"},
}};

// The record as the page shows it, a typed "<" standing for itself.
QString RegistroDePagina(QStringView html) {
    QString registro;
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html[i];
        if (c != u'<' && c != u'&') {
            Exigir(c != u'>', "un \">\" escrito va como \"&gt;\"");
            registro += c;
            ++i;
            continue;
        }
        bool conocida = false;
        for (const TTraduccion &t : kTraducciones) {
            const QStringView marca(t.html);
            if (html.mid(i).startsWith(marca)) {
                registro += QStringView(t.registro);
                i += marca.size();
                conocida = true;
                break;
            }
        }
        Exigir(conocida, "el HTML solo lleva las marcas del registro y caracteres escapados");
    }
    return registro;
}

// Windows-1252 with "&#n;" references resolved.
QString LeerPagina(const QByteArray &bytes) {
    const QString texto = DecodificarWindows1252(bytes);
    const QStringView vista(texto);
    QString pagina;
    for (qsizetype i = 0; i < texto.size();) {
        if (vista.mid(i).startsWith(QLatin1String("&#"))) {
            const qsizetype fin = texto.indexOf(u';', i);
            bool ok = false;
            const uint codigo = fin < 0 ? 0 : vista.mid(i + 2, fin - i - 2).toUInt(&ok);
            Exigir(ok && codigo <= 0x10FFFF, "una referencia numérica es un carácter");
            pagina += QStringView(QChar::fromUcs4(char32_t(codigo)));
            i = fin + 1;
        } else {
            pagina += texto[i++];
        }
    }
    return pagina;
}

// The page with each surrogate that has no partner as the replacement character.
QString SinSustitutosSueltos(QString texto) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;
        else if (texto[i].isSurrogate())
            texto[i] = QChar::ReplacementCharacter;
    }
    return texto;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo) {
    FuzzedDataProvider proveedor(datos, largo);
    // UTF-16 reaches every character, lone surrogates too; UTF-8 keeps records readable.
    const bool utf16 = proveedor.ConsumeBool();
    const std::string bytes = proveedor.ConsumeRemainingBytesAsString();
    QString escrito;
    if (utf16) {
        escrito.resize(qsizetype(bytes.size() / 2));
        std::memcpy(escrito.data(), bytes.data(), size_t(escrito.size()) * 2);
    } else {
        escrito = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    }

    const QString html = EscritoEnHtml(escrito);
    QString esperado = escrito;
    esperado.replace(QStringLiteral("<<>"), QStringLiteral("<"));
    Exigir(RegistroDePagina(html) == esperado,
           "la página muestra el registro tal como se escribió");

    const QString pagina = PaginaResultadosExamen(
        QStringLiteral("https://velotip.example"), QStringLiteral("PPM: 187"),
        QStringLiteral("Nº de errores: 3"), QStringLiteral("Nota: 9,5"), escrito);
    Exigir(pagina.contains(html), "la página lleva el registro");
    Exigir(LeerPagina(CodificarPagina(pagina)) == SinSustitutosSueltos(pagina),
           "los bytes de la página dicen lo mismo que la página");
    return 0;
}
