// Any bytes as the web site's answer to the update check. The answer's text keeps every byte
// before each block's first NUL; reading a number agrees with a plain reading of the same rule;
// and the verdict "newer" is the comparison of the numbers read, part by part.
#include "base/configuracion.h"
#include "base/texto_1252.h"
#include "comprobar.h"
#include "online/descarga.h"
#include "online/version.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace velotip;
using velotip::fuzz::Exigir;

namespace {

constexpr qsizetype kBloque = 1024;

void ComprobarRespuesta(const QByteArray &cuerpo, const QString &texto) {
    QByteArray util;
    for (qsizetype i = 0; i < cuerpo.size(); i += kBloque) {
        const QByteArray bloque = cuerpo.mid(i, kBloque);
        util += bloque.left(bloque.contains('\0') ? bloque.indexOf('\0') : bloque.size());
    }
    QByteArray vuelta;
    Exigir(!texto.contains(QChar(0)), "el texto de la respuesta no lleva NUL");
    Exigir(CodificarWindows1252Exacto(texto, &vuelta) && vuelta == util,
           "el texto de la respuesta guarda cada byte hasta el NUL de su bloque");
}

// Spaces, a sign, then decimal digits or "$" and hexadecimal digits, within 32 bits.
std::optional<qint32> EnteroSencillo(QString parte) {
    while (parte.startsWith(u' '))
        parte.remove(0, 1);
    const bool negativo = parte.startsWith(u'-');
    if (negativo || parte.startsWith(u'+')) parte.remove(0, 1);
    const bool hex = parte.startsWith(u'$');
    if (hex) parte.remove(0, 1);
    const QString cifras =
        hex ? QStringLiteral("0123456789abcdefABCDEF") : QStringLiteral("0123456789");
    if (parte.isEmpty() ||
        !std::all_of(parte.begin(), parte.end(), [&](QChar c) { return cifras.contains(c); }))
        return std::nullopt;
    while (parte.size() > 1 && parte.startsWith(u'0'))
        parte.remove(0, 1); // 64 bits take any number of leading zeros
    bool ok = false;
    qint64 valor = parte.toLongLong(&ok, hex ? 16 : 10);
    if (!ok) return std::nullopt;
    if (negativo) valor = -valor;
    if (valor < std::numeric_limits<qint32>::min() || valor > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(valor);
}

QList<qint32> PartesSencillas(const QString &version) {
    QList<qint32> partes;
    for (const QString &p : version.split(u'.').mid(0, kMaxPartesVersion))
        partes.append(EnteroSencillo(p).value_or(0));
    return partes;
}

void ComprobarVersion(const QString &texto) {
    for (const QString &p : texto.split(u'.').mid(0, kMaxPartesVersion + 1)) {
        const std::optional<qint32> leido = LeerEntero32(p);
        Exigir(leido == EnteroSencillo(p), "un número de la versión se lee como dice la regla");
        if (leido)
            Exigir(LeerEntero32(QString::number(*leido)) == leido,
                   "un número escrito en decimal se vuelve a leer igual");
    }
    const QList<qint32> propias = PartesSencillas(NumeroVersion());
    const QList<qint32> remotas = PartesSencillas(texto);
    const qsizetype cuantasRemotas = texto.count(u'.') + 1;
    bool nueva = false;
    if (!texto.isEmpty()) {
        const auto [r, p] =
            std::mismatch(remotas.begin(), remotas.end(), propias.begin(), propias.end());
        nueva =
            r != remotas.end() && p != propias.end() ? *r > *p : cuantasRemotas > propias.size();
    }
    Exigir(EsVersionNueva(texto) == nueva, "es nueva la versión con la primera parte mayor");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo) {
    const QByteArray cuerpo = fuzz::Bytes(datos, largo);
    const QString texto = TextoDeRespuesta(cuerpo);
    ComprobarRespuesta(cuerpo, texto);
    ComprobarVersion(texto);
    return 0;
}
