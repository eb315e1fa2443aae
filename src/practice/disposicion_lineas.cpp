#include "disposicion_lineas.h"

namespace velotip {

QStringView Recortar(QStringView texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && EsBlanco(texto[inicio]))
        ++inicio;
    while (fin > inicio && EsBlanco(texto[fin - 1]))
        --fin;
    return texto.mid(inicio, fin - inicio);
}

QStringList DividirEnLineas(QStringView texto) {
    const qsizetype nul = texto.indexOf(QChar(0));
    if (nul >= 0)
        texto = texto.left(nul);
    QStringList lineas;
    qsizetype inicio = 0;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        const QChar c = texto[i];
        if (c == u'\r' || c == u'\n') {
            lineas.append(texto.mid(inicio, i - inicio).toString());
            if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n')
                ++i;
            inicio = i + 1;
        }
        ++i;
    }
    if (inicio < n)
        lineas.append(texto.mid(inicio).toString());
    return lineas;
}

void PrepararLineas(QStringList &Lineas) {
    for (qsizetype i = Lineas.size() - 1; i >= 0; --i) {
        const QStringView recortada = Recortar(Lineas[i]);
        if (recortada.isEmpty()) {
            Lineas.removeAt(i);
            continue;
        }
        if (recortada.size() != Lineas[i].size())
            Lineas[i] = recortada.toString();
        if (Lineas[i].contains(u'\t'))
            Lineas[i].replace(u'\t', u' ');
    }
}

int LongitudSegmento(QStringView TextoAPartir, const TCorteLinea &corte) {
    const qsizetype n = TextoAPartir.size();
    qsizetype corteEn = n + 1; // 1-based cut position; length + 1 when everything fits
    for (qsizetype i = 1; i <= n; ++i) {
        if (corte.Medir(TextoAPartir.left(i)) >= corte.AnchoMarco) {
            corteEn = i;
            break;
        }
    }
    qsizetype largo = corteEn - 1;
    if (corte.NoRomperPalabras && corteEn <= n && TextoAPartir[corteEn - 1] != u' ') {
        const qsizetype espacio = TextoAPartir.left(largo).lastIndexOf(u' '); // 0-based
        if (espacio > 0)
            largo = espacio; // drop the space and the partial word after it
    }
    return int(largo);
}

void PartirLinea(QStringView TextoAPartir, const TCorteLinea &corte, const QStringList &Lineas,
                 int NLinea, QString &Segmento, QString &Resto) {
    Segmento.clear();
    Resto.clear();
    if (TextoAPartir.isEmpty())
        return;
    const int largo = LongitudSegmento(TextoAPartir, corte);
    Segmento = TextoAPartir.left(largo).toString();
    Resto = TextoAPartir.mid(largo).toString();
    if (Resto.isEmpty() && NLinea < Lineas.size())
        Resto = Recortar(Lineas[NLinea]).toString();
}

} // namespace velotip
