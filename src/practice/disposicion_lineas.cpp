#include "practice/disposicion_lineas.h"

#include <algorithm>

namespace velotip {

QStringList DividirEnLineas(QStringView texto) {
    const qsizetype nul = texto.indexOf(QChar(0));
    return PartirLineas(nul >= 0 ? texto.left(nul) : texto);
}

void PrepararLineas(QStringList &Lineas) {
    for (qsizetype i = Lineas.size() - 1; i >= 0; --i) {
        const QStringView recortada = Recortar(Lineas[i]);
        if (recortada.isEmpty()) {
            Lineas.removeAt(i);
            continue;
        }
        if (recortada.size() != Lineas[i].size()) Lineas[i] = recortada.toString();
        if (Lineas[i].contains(u'\t')) Lineas[i].replace(u'\t', u' ');
    }
}

int LongitudSegmento(QStringView TextoAPartir, const TCorteLinea &corte) {
    const qsizetype n = TextoAPartir.size();
    // The cut position is the first i (1-based) whose prefix of i characters is as wide as the
    // frame or wider; length + 1 when everything fits. Adding a character never makes a text
    // narrower, so the first such prefix is found by doubling and then halving, measuring a few
    // prefixes near the frame's width instead of every one of them.
    auto llega = [&](qsizetype i) { return corte.Medir(TextoAPartir.left(i)) >= corte.AnchoMarco; };
    qsizetype corteEn = n + 1;
    qsizetype bajo = 0; // a prefix known to fit (0 always does)
    qsizetype alto = 0; // a prefix known to reach the frame, or 0 while none is known
    for (qsizetype paso = 16;; paso *= 2) {
        const qsizetype i = std::min(bajo + paso, n);
        if (llega(i)) {
            alto = i;
            break;
        }
        bajo = i;
        if (i == n) break;
    }
    if (alto > 0) {
        while (alto - bajo > 1) {
            const qsizetype medio = bajo + (alto - bajo) / 2;
            if (llega(medio))
                alto = medio;
            else
                bajo = medio;
        }
        corteEn = alto;
    }
    qsizetype largo = corteEn - 1;
    if (corte.NoRomperPalabras && corteEn <= n && TextoAPartir[corteEn - 1] != u' ') {
        const qsizetype espacio = TextoAPartir.left(largo).lastIndexOf(u' '); // 0-based
        if (espacio > 0) largo = espacio; // drop the space and the partial word after it
    }
    return int(largo);
}

void PartirLinea(QStringView TextoAPartir, const TCorteLinea &corte, const QStringList &Lineas,
                 int NLinea, QString &Segmento, QString &Resto) {
    Segmento.clear();
    Resto.clear();
    if (TextoAPartir.isEmpty()) return;
    const int largo = LongitudSegmento(TextoAPartir, corte);
    Segmento = TextoAPartir.left(largo).toString();
    Resto = TextoAPartir.mid(largo).toString();
    if (Resto.isEmpty() && NLinea < Lineas.size()) Resto = Recortar(Lineas[NLinea]).toString();
}

} // namespace velotip
