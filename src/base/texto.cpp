/*
 * Handles line splitting, trimming and extension swapping on Qt strings; PartirLineas is
 * PartirLineasConFin with the line ends dropped.
 */
#include "base/texto.h"

namespace velotip {

QList<TLineaConFin> PartirLineasConFin(QStringView texto) {
    QList<TLineaConFin> lineas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c != u'\n' && c != u'\r') continue;
        // "a\r\nb\n" gives ("a", "\r\n") and ("b", "\n"), while "\n\n" gives two empty lines, each
        // with its "\n".
        const qsizetype largoFin = c == u'\r' && i + 1 < n && texto[i + 1] == u'\n' ? 2 : 1;
        lineas.append(
            {texto.mid(inicio, i - inicio).toString(), texto.mid(i, largoFin).toString()});
        i += largoFin - 1;
        inicio = i + 1;
    }
    if (inicio < n) lineas.append({texto.mid(inicio).toString(), QString()});
    return lineas;
}

QStringList PartirLineas(QStringView texto) {
    QStringList lineas;
    for (TLineaConFin &linea : PartirLineasConFin(texto))
        lineas.append(std::move(linea.texto));
    return lineas;
}

QStringView Recortar(QStringView texto, bool (*blanco)(QChar)) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && blanco(texto[inicio]))
        ++inicio;
    // The second loop stops at inicio, so an all-blank text gives an empty view and the ends never
    // cross.
    while (fin > inicio && blanco(texto[fin - 1]))
        --fin;
    return texto.mid(inicio, fin - inicio);
}

QString CambiarExtension(const QString &ruta, const QString &extension) {
    const qsizetype barra = ruta.lastIndexOf(u'/');
    const qsizetype punto = ruta.lastIndexOf(u'.');
    // In "dir.v1/nombre" the last dot comes before the last slash, so ".exp" is appended:
    // "dir.v1/nombre.exp".
    return (punto > barra ? ruta.left(punto) : ruta) + extension;
}

} // namespace velotip
