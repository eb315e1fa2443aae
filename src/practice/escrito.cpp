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

void PintarEscrito(QPainter &p, const QRect &visible, const QString &escrito, const QFont &fuente) {
    QRect zona = visible.adjusted(1, 0, -1, 0);
    p.fillRect(zona, Qt::white);
    p.setFont(fuente);
    const QFontMetrics fm(fuente);
    int x = 2;
    for (qsizetype i = 0; i + 1 < escrito.size(); i += 2) {
        p.setPen(escrito[i] == u'm' ? ColorRojo : ColorMarino);
        const QString letra(escrito[i + 1]);
        const int ancho = fm.horizontalAdvance(letra);
        p.fillRect(QRect(x, 0, ancho, fm.height()), Qt::white);
        p.drawText(x, fm.ascent(), letra);
        x += ancho;
    }
}

} // namespace velotip
