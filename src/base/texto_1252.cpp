/*
 * Converts between Qt strings and Windows-1252 bytes through one table of the 27 printable
 * characters in 0x80-0x9F. Every other byte maps to the Unicode value of the same number. The
 * strict encoder rejects anything outside the table and those direct ranges. The exact encoder
 * also accepts the 0x80-0x9F controls, so decoded text goes back byte for byte.
 */
#include "base/texto_1252.h"

#include <array>

namespace velotip {

namespace {

// Windows-1252 bytes 0x80 to 0x9F that hold printable characters; the five left out
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) are unassigned.
struct Especial {
    char16_t unicode;
    unsigned char byte;
};
constexpr std::array<Especial, 27> kEspeciales = {{
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
}};

} // namespace

bool CodificarWindows1252(const QString &texto, QByteArray *bytes, char32_t *malo) {
    bytes->clear();
    bytes->reserve(texto.size());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n;) {
        char32_t c = texto[i].unicode();
        // A valid surrogate pair is joined into one code point, so `malo` reports the whole
        // character; a lone surrogate is checked as it is and fails.
        if (QChar::isHighSurrogate(c) && i + 1 < n && texto[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texto[i], texto[i + 1]);
            i += 2;
        } else {
            ++i;
        }
        // ASCII and 0xA0-0xFF are written directly, so "é" (U+00E9) becomes byte 0xE9. The C1
        // range 0x80-0x9F must come from the table, and otherwise the encoding fails.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes->append(char(c));
            continue;
        }
        bool hallado = false;
        for (const Especial &e : kEspeciales) {
            if (e.unicode == c) {
                bytes->append(char(e.byte));
                hallado = true;
                break;
            }
        }
        if (!hallado) {
            if (malo) *malo = c;
            return false;
        }
    }
    return true;
}

QString DecodificarWindows1252(const QByteArray &bytes) {
    QString texto;
    texto.reserve(bytes.size());
    for (char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        char16_t c = u;
        if (u >= 0x80 && u <= 0x9F)
            for (const Especial &e : kEspeciales)
                if (e.byte == u) {
                    c = e.unicode;
                    break;
                }
        // Unassigned bytes keep their own value, so that they are written back unchanged.
        texto.append(QChar(c));
    }
    return texto;
}

bool CodificarWindows1252Exacto(const QString &texto, QByteArray *bytes) {
    bytes->clear();
    bytes->reserve(texto.size());
    for (QChar ch : texto) {
        const char16_t c = ch.unicode();
        // Unlike the strict encoder, every value up to 0xFF passes straight through, including the
        // C1 controls that decoding gave to unassigned bytes.
        if (c <= 0xFF) {
            bytes->append(char(c));
            continue;
        }
        bool hallado = false;
        for (const Especial &e : kEspeciales)
            if (e.unicode == c) {
                bytes->append(char(e.byte));
                hallado = true;
                break;
            }
        if (!hallado) return false;
    }
    return true;
}

} // namespace velotip
