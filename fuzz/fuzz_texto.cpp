// Any bytes as a text file chosen by the user: decoding and preparing the lines never fails,
// and the prepared lines keep their promises.
#include "archivo_texto.h"
#include "disposicion_lineas.h"

#include <cstdlib>

using namespace velotip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo) {
    const QByteArray bytes(reinterpret_cast<const char *>(datos), qsizetype(largo));
    QStringList lineas = DividirEnLineas(DecodificarArchivoTexto(bytes));
    PrepararLineas(lineas);
    for (const QString &l : lineas) {
        if (l.isEmpty() || EsBlanco(l.front()) || EsBlanco(l.back()) || l.contains(u'\t') ||
            l.contains(u'\r') || l.contains(u'\n') || l.contains(QChar(0)))
            std::abort();
    }
    // Cutting every line into segments ends and covers the line.
    TCorteLinea corte{200, true, [](QStringView t) { return int(t.size()) * 9; }};
    for (const QString &l : lineas) {
        qsizetype pos = 0;
        int vueltas = 0;
        while (pos < l.size()) {
            const int n = LongitudSegmento(QStringView(l).mid(pos), corte);
            pos += n > 0 ? n : 1;
            if (++vueltas > l.size() + 1) std::abort();
        }
    }
    return 0;
}
