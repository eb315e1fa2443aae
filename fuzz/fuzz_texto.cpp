// Any bytes as a text file chosen by the user: decoding loses nothing, splitting into lines keeps
// every character but the line ends, the prepared lines keep their promises, and cutting a line
// into segments covers it with segments narrower than the frame.
#include "base/texto_1252.h"
#include "comprobar.h"
#include "course/archivo_texto.h"
#include "practice/disposicion_lineas.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QStringEncoder>

#include <algorithm>

using namespace velotip;
using velotip::fuzz::Exigir;

namespace {

// The decoded text gives the file's bytes back: as UTF-8 when they were valid UTF-8 (after the
// byte-order marks at the start), as Windows-1252 otherwise. A UTF-16 or UTF-32 mark names the
// encoding instead: the text written back in it, after its mark, reads the same.
void ComprobarDecodificacion(const QByteArray &bytes, const QString &texto) {
    const struct {
        QByteArrayView marca;
        QStringConverter::Encoding codificacion;
    } marcas[] = {
        {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
        {QByteArrayView("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
        {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE},
        {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE},
    };
    for (const auto &m : marcas)
        if (bytes.startsWith(m.marca)) {
            QStringEncoder codificador(m.codificacion, QStringConverter::Flag::Stateless);
            const QByteArray escrito =
                m.marca.toByteArray() + QByteArray(codificador.encode(texto));
            Exigir(!texto.startsWith(QChar(0xFEFF)), "no queda ninguna marca al principio");
            // UTF-16LE text that starts with a NUL looks like UTF-32LE's mark when written back.
            if (m.codificacion == QStringConverter::Utf16LE && texto.startsWith(QChar(0))) return;
            Exigir(DecodificarArchivoTexto(escrito) == texto,
                   "un archivo UTF-16 o UTF-32 escrito de nuevo se lee igual");
            return;
        }
    QByteArrayView sinMarca(bytes);
    while (sinMarca.startsWith("\xEF\xBB\xBF"))
        sinMarca = sinMarca.sliced(3);
    if (sinMarca.isValidUtf8()) {
        Exigir(texto.toUtf8() == sinMarca.toByteArray(), "un archivo UTF-8 se lee sin pérdida");
    } else {
        QByteArray vuelta;
        Exigir(CodificarWindows1252Exacto(texto, &vuelta) && vuelta == bytes,
               "un archivo Windows-1252 se lee sin pérdida");
    }
}

// The lines are the text up to its first NUL with its line ends taken out, and a line end at
// the very end adds no line.
void ComprobarLineas(const QString &texto, const QStringList &lineas) {
    const qsizetype nul = texto.indexOf(QChar(0));
    QString esperado = nul < 0 ? texto : texto.left(nul);
    esperado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    esperado.replace(u'\r', u'\n');
    const bool saltoFinal = esperado.endsWith(u'\n');
    if (saltoFinal) esperado.chop(1);
    for (const QString &l : lineas)
        Exigir(!l.contains(u'\r') && !l.contains(u'\n'), "ninguna línea guarda un fin de línea");
    Exigir(lineas.join(u'\n') == esperado, "las líneas guardan todo el texto, en orden");
    const qsizetype cuantas = esperado.isEmpty() && !saltoFinal ? 0 : esperado.count(u'\n') + 1;
    Exigir(lineas.size() == cuantas, "una línea por cada fin de línea");
}

QString NoBlancos(const QStringList &lineas) {
    QString letras;
    for (const QString &l : lineas)
        for (QChar c : l)
            if (!EsBlanco(c)) letras += c;
    return letras;
}

// Prepared lines are not empty, have no blank at either end and no TAB, and between them keep
// every character that is not a blank.
void ComprobarPreparadas(const QStringList &lineas, const QStringList &preparadas) {
    for (const QString &l : preparadas)
        Exigir(!l.isEmpty() && !EsBlanco(l.front()) && !EsBlanco(l.back()) && !l.contains(u'\t'),
               "una línea preparada no está vacía ni empieza o acaba en blanco");
    const auto conLetras = [](const QString &l) {
        return std::any_of(l.begin(), l.end(), [](QChar c) { return !EsBlanco(c); });
    };
    Exigir(preparadas.size() == std::count_if(lineas.begin(), lineas.end(), conLetras),
           "solo se quitan las líneas en blanco");
    Exigir(NoBlancos(preparadas) == NoBlancos(lineas),
           "preparar no cambia ningún carácter visible");
}

// A made-up proportional font: widths from 0 to 16 pixels, so that some characters take no room.
int AnchoLetra(QChar c) {
    return int(c.unicode() * 7u % 17u);
}

int Medir(QStringView t) {
    int ancho = 0;
    for (QChar c : t)
        ancho += AnchoLetra(c);
    return ancho;
}

// Cuts a whole line into segments. Each is narrower than the frame and as long as it may be:
// the longest beginning that fits, or, when words are kept whole and the cut falls inside a
// word, up to the last space of that beginning (the space starts the next segment).
void ComprobarSegmentos(const QString &linea, const TCorteLinea &corte) {
    QStringView resto(linea);
    while (!resto.isEmpty()) {
        const int n = LongitudSegmento(resto, corte);
        Exigir(n >= 0 && n <= resto.size(), "el segmento está dentro del texto");
        qsizetype cabe = 0; // the longest beginning narrower than the frame
        for (int ancho = 0; cabe < resto.size(); ++cabe) {
            ancho += AnchoLetra(resto[cabe]);
            if (ancho >= corte.AnchoMarco) break;
        }
        Exigir(n <= cabe, "el segmento es más estrecho que el marco");
        const qsizetype ultimoEspacio = resto.left(cabe).lastIndexOf(u' ');
        if (!corte.NoRomperPalabras || cabe == resto.size() || resto[cabe] == u' ' ||
            ultimoEspacio <= 0)
            Exigir(n == cabe, "el segmento llega hasta donde cabe");
        else
            Exigir(n == ultimoEspacio, "el segmento se corta en el último espacio que cabe");
        resto = resto.mid(std::max(n, 1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo) {
    FuzzedDataProvider proveedor(datos, largo);
    TCorteLinea corte;
    corte.AnchoMarco = proveedor.ConsumeIntegralInRange(1, 800);
    corte.NoRomperPalabras = proveedor.ConsumeBool();
    corte.Medir = Medir;
    const std::vector<char> resto = proveedor.ConsumeRemainingBytes<char>();
    const QByteArray bytes(resto.data(), qsizetype(resto.size()));

    const QString texto = DecodificarArchivoTexto(bytes);
    ComprobarDecodificacion(bytes, texto);
    // The first part of a big file reads as the start of the same text (it is cut at a line
    // end), and deciding whether it is binary reads it safely.
    if (QByteArrayView(bytes).isValidUtf8()) {
        const QString principio = DecodificarArchivoTexto(bytes, true);
        Exigir(texto.startsWith(principio), "el principio de un archivo empieza su texto");
    }
    (void)PareceBinario(texto);
    const QStringList lineas = DividirEnLineas(texto);
    ComprobarLineas(texto, lineas);
    QStringList preparadas = lineas;
    PrepararLineas(preparadas);
    ComprobarPreparadas(lineas, preparadas);
    for (const QString &l : preparadas)
        ComprobarSegmentos(l, corte);
    return 0;
}
