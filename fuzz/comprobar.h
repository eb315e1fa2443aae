#pragma once

// What every fuzz target shares: a broken promise stops the run with a message that says which
// one, so that libFuzzer keeps the input that broke it.

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace velotip::fuzz {

inline void Exigir(bool cumple, const char *promesa) {
    if (cumple) return;
    std::fprintf(stderr, "Promesa incumplida: %s\n", promesa);
    std::abort();
}

inline QByteArray Bytes(const uint8_t *datos, size_t largo) {
    return QByteArray(reinterpret_cast<const char *>(datos), qsizetype(largo));
}

} // namespace velotip::fuzz
