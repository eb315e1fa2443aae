#include "online/version.h"
#include "base/configuracion.h"

#include <QList>

#include <algorithm>
#include <limits>

namespace velotip {

namespace {

// Splits at dots into `cuantas` parts, the way the version is read: each part runs up to the
// next dot (or to the end), and only the first kMaxPartesVersion parts are kept.
QList<qint32> Partes(QStringView texto, qsizetype cuantas) {
    QList<qint32> partes;
    QStringView resto = texto;
    for (qsizetype i = 0; i < cuantas && i < kMaxPartesVersion; ++i) {
        const qsizetype punto = resto.indexOf(u'.');
        const QStringView parte = punto < 0 ? resto : resto.left(punto);
        resto = punto < 0 ? QStringView() : resto.mid(punto + 1);
        partes.append(LeerEntero32(parte).value_or(0));
    }
    return partes;
}

int ValorHex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

} // namespace

std::optional<qint32> LeerEntero32(QStringView texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    int baseNumerica = 10;
    if (i < texto.size() && texto[i] == u'$') {
        baseNumerica = 16;
        ++i;
    }
    if (i == texto.size()) return std::nullopt; // no digits at all

    // The magnitude may reach 2^31 for the most negative value; anything past that is out.
    constexpr qint64 kLimite = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 valor = 0;
    for (; i < texto.size(); ++i) {
        const int cifra = ValorHex(texto[i]);
        if (cifra < 0 || cifra >= baseNumerica) return std::nullopt;
        valor = valor * baseNumerica + cifra;
        if (valor > kLimite) return std::nullopt;
    }
    if (negativo) valor = -valor;
    if (valor > std::numeric_limits<qint32>::max()) return std::nullopt;
    return qint32(valor);
}

bool EsVersionNueva(const QString &texto) {
    if (texto.isEmpty()) return false;
    const QString propia = NumeroVersion();
    const QList<qint32> locales = Partes(propia, propia.count(u'.') + 1);
    const qsizetype cuantasRemotas = texto.count(u'.') + 1;
    const QList<qint32> remotas = Partes(texto, cuantasRemotas);

    const qsizetype comunes = std::min(locales.size(), remotas.size());
    for (qsizetype i = 0; i < comunes; ++i) {
        if (remotas[i] != locales[i]) return remotas[i] > locales[i];
    }
    return cuantasRemotas > locales.size();
}

} // namespace velotip
