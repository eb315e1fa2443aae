#include "practice/escrito.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace velotip {

QString LetrasEscritas(const QString &escrito) {
    QString letras;
    letras.reserve(escrito.size() / 2);
    for (qsizetype i = 1; i < escrito.size(); i += 2)
        letras.append(escrito[i]);
    return letras;
}

namespace {

// The prefix widths of the last row drawn. The typed row only grows by a character at a time, so
// each paint measures just the prefixes it has not seen.
struct TAnchosPrefijos {
    QFont fuente;
    QString letras;
    QList<int> anchos; // anchos[n]: width of the first n + 1 characters

    const QList<int> &De(const QString &nuevas, const QFont &f) {
        if (!(f == fuente) || !nuevas.startsWith(letras)) {
            fuente = f;
            letras.clear();
            anchos.clear();
        }
        if (nuevas.size() != letras.size()) {
            const QFontMetrics fm(fuente);
            for (qsizetype n = letras.size(); n < nuevas.size(); ++n)
                anchos.append(fm.horizontalAdvance(nuevas.left(n + 1)));
            letras = nuevas;
        }
        return anchos;
    }
};

// The cache shared by the painting and by what is asked to be painted again.
const QList<int> &AnchosPrefijos(const QString &letras, const QFont &fuente) {
    static TAnchosPrefijos medidos;
    return medidos.De(letras, fuente);
}

// Each character's glyphs laid out once per font, as the painter lays out a text of one character:
// the typed row is drawn without shaping a text at every keystroke.
struct TLetrasCompuestas {
    struct TGlifos {
        qreal ascenso; // where the baseline lies in the layout
        QList<QGlyphRun> tiradas;
    };
    QFont fuente;
    QHash<QChar, TGlifos> glifos;

    void Dibujar(QPainter &p, QPointF base, QChar letra, const QFont &f) {
        if (!(f == fuente)) {
            fuente = f;
            glifos.clear();
        }
        auto i = glifos.constFind(letra);
        if (i == glifos.cend()) {
            QTextLayout disposicion(QString(letra), fuente);
            disposicion.beginLayout();
            const QTextLine linea = disposicion.createLine();
            disposicion.endLayout();
            i = glifos.insert(letra, {linea.ascent(), linea.glyphRuns()});
        }
        for (const QGlyphRun &g : i->tiradas)
            p.drawGlyphRun(base - QPointF(0, i->ascenso), g);
    }
};

} // namespace

void PintarEscrito(QPainter &p, const QRect &visible, const QString &escrito, const QFont &fuente,
                   const TMedirTexto &medir, const QRect &recorte) {
    QRect zona = visible.adjusted(1, 0, -1, 0);
    if (!recorte.isEmpty()) zona &= recorte;
    p.fillRect(zona, Qt::white);
    p.setFont(fuente);
    const QFontMetrics fm(fuente);
    // Rounding each character's width on its own would let the row drift from the row to copy
    // (half a character over a long line); the width of the whole prefix does not.
    const QString letras = LetrasEscritas(escrito);
    const QList<int> *anchos = medir ? nullptr : &AnchosPrefijos(letras, fuente);
    const auto ancho = [&](qsizetype n) {
        return anchos ? (*anchos)[n - 1] : medir(QStringView(letras).left(n));
    };
    // A glyph may reach a little past its cell: a character is drawn when its cell ends less than
    // a line's height before the area painted.
    const int desde = zona.left() - fm.height();
    int x = 2;
    for (qsizetype n = 0; n < letras.size(); ++n) {
        const int siguiente = 2 + ancho(n + 1);
        if (siguiente < desde) {
            x = siguiente;
            continue;
        }
        p.setPen(escrito[2 * n] == u'm' ? ColorRojo : ColorMarino);
        p.fillRect(QRect(x, 0, siguiente - x, fm.height()), Qt::white);
        static TLetrasCompuestas compuestas;
        compuestas.Dibujar(p, QPointF(x, fm.ascent()), letras[n], fuente);
        x = siguiente;
    }
}

QRect ZonaEscritoNueva(const QString &antes, const QString &ahora, const QFont &fuente, QSize tam) {
    const QRect todo(QPoint(0, 0), tam);
    if (antes.isEmpty() || ahora.size() <= antes.size() || !ahora.startsWith(antes)) return todo;
    const QFontMetrics fm(fuente);
    // Each new character's cell, and the ink of its glyph where it reaches past the cell, with
    // two pixels more each way for the soft edge of the glyph and a glyph placed between pixels.
    // The rest of the row is as it was.
    const QString letras = LetrasEscritas(ahora);
    const QList<int> &anchos = AnchosPrefijos(letras, fuente);
    const qsizetype antiguas = antes.size() / 2, nuevas = ahora.size() / 2;
    constexpr int kHolgura = 2;
    int desde = tam.width(), hasta = 0;
    for (qsizetype n = antiguas; n < nuevas; ++n) {
        const int x = 2 + (n ? anchos[n - 1] : 0);
        const QRect tinta = fm.boundingRect(letras[n]).translated(x, 0);
        desde = std::min({desde, x, tinta.left()});
        hasta = std::max({hasta, 2 + anchos[n], tinta.right() + 1});
    }
    desde = std::max(0, desde - kHolgura);
    hasta = std::min(tam.width(), hasta + kHolgura);
    return QRect(desde, 0, std::max(0, hasta - desde), tam.height());
}

int TMedidaRecordada::operator()(QStringView texto) {
    if (texto.isEmpty()) return 0;
    if (!(fuente == medidaCon)) {
        medidaCon = fuente;
        for (TMedida &m : medidas)
            m = TMedida();
    }
    ++reloj;
    TMedida *vieja = &medidas[0];
    for (TMedida &m : medidas) {
        if (m.uso != 0 && m.texto == texto) {
            m.uso = reloj;
            return m.ancho;
        }
        if (m.uso < vieja->uso) vieja = &m;
    }
    // The one used longest ago gives way.
    vieja->texto = texto.toString();
    vieja->ancho = QFontMetrics(fuente).horizontalAdvance(vieja->texto);
    vieja->uso = reloj;
    return vieja->ancho;
}

} // namespace velotip
