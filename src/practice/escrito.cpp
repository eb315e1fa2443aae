#include "practice/escrito.h"

#include <QFontMetrics>
#include <QPainter>

namespace velotip {

QString LetrasEscritas(const QString &escrito) {
    QString letras;
    letras.reserve(escrito.size() / 2);
    for (qsizetype i = 1; i < escrito.size(); i += 2)
        letras.append(escrito[i]);
    return letras;
}

void PintarEscrito(QPainter &p, const QRect &visible, const QString &escrito, const QFont &fuente,
                   const TMedirTexto &medir) {
    QRect zona = visible.adjusted(1, 0, -1, 0);
    p.fillRect(zona, Qt::white);
    p.setFont(fuente);
    const QFontMetrics fm(fuente);
    const auto ancho = [&](QStringView t) {
        return medir ? medir(t) : fm.horizontalAdvance(t.toString());
    };
    // Rounding each character's width on its own would let the row drift from the row to copy
    // (half a character over a long line); the width of the whole prefix does not.
    const QString letras = LetrasEscritas(escrito);
    int x = 2;
    for (qsizetype n = 0; n < letras.size(); ++n) {
        p.setPen(escrito[2 * n] == u'm' ? ColorRojo : ColorMarino);
        const QString letra(letras[n]);
        const int siguiente = 2 + ancho(QStringView(letras).left(n + 1));
        p.fillRect(QRect(x, 0, siguiente - x, fm.height()), Qt::white);
        p.drawText(x, fm.ascent(), letra);
        x = siguiente;
    }
}

} // namespace velotip
