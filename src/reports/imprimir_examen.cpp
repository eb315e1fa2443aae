#include "reports/imprimir_examen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace velotip {

namespace {

// The printed page: left and top margin, and at least this much free at the bottom.
constexpr int kMargenImpresion = 200;

// Length of `linea` once every character of code 32 or below is cut from both ends.
int LargoRecortado(const QString &linea) {
    qsizetype desde = 0;
    qsizetype hasta = linea.size();
    while (desde < hasta && linea.at(desde).unicode() <= 32)
        ++desde;
    while (hasta > desde && linea.at(hasta - 1).unicode() <= 32)
        --hasta;
    return int(QStringView(linea).mid(desde, hasta - desde).toUcs4().size());
}

} // namespace

TCuentasExamen ContarExamen(const QStringList &lineas) {
    TCuentasExamen cuentas;
    cuentas.Lineas = int(lineas.size());
    for (const QString &l : lineas)
        cuentas.Caracteres += LargoRecortado(l);
    return cuentas;
}

int LineasPorPagina(int altoPagina, int altoLinea) {
    return qMax(1, (altoPagina - 2 * kMargenImpresion) / qMax(1, altoLinea));
}

bool ImprimirLineas(QPrinter &impresora, const QStringList &lineas, QString *error) {
    const auto fallo = [&] {
        if (error)
            *error = QStringLiteral("No se pudo imprimir el examen en la impresora «") +
                     impresora.printerName() + QStringLiteral("».");
        return false;
    };

    QPainter p;
    if (!p.begin(&impresora)) return fallo();

    // The printer's own default font; every line is as high as the first one's text.
    const QFontMetrics medidas = p.fontMetrics();
    const int alto = medidas.height();
    const int porPagina = LineasPorPagina(impresora.height(), alto);

    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (i > 0 && i % porPagina == 0 && !impresora.newPage()) {
            p.end();
            return fallo();
        }
        const int arriba = kMargenImpresion + int(i % porPagina) * alto;
        p.drawText(kMargenImpresion, arriba + medidas.ascent(), lineas.at(i));
    }
    return p.end() || fallo();
}

} // namespace velotip
