/*
 * Helpers shared by the games: one clock-seeded random generator with a bounded draw, timing
 * shifts for each level, ASCII-only case folding for comparing keys, building and checking the
 * player's letter set, and a tiled marble background.
 */
#include "games/juegos_comun.h"
#include "ui/dibujos.h"

#include "ui/mensajes.h"

#include <QDateTime>
#include <QPainter>
#include <QSvgRenderer>

namespace velotip {

QRandomGenerator &GeneradorJuegos() {
    // Created on the first call and seeded from the clock at that moment.
    static QRandomGenerator generador(SemillaDelReloj());
    return generador;
}

quint32 SemillaDelReloj() {
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // XOR folds the 64-bit millisecond count into 32 bits, so the upper half still affects the
    // seed rather than being cut off.
    return quint32(ms) ^ quint32(ms >> 32);
}

int AlAzar(QRandomGenerator &generador, int n) {
    // The guard keeps a zero or negative n from reaching bounded; a negative n would otherwise
    // turn into a huge unsigned bound.
    return n > 0 ? int(generador.bounded(quint32(n))) : 0;
}

int AjusteNivel(TNivel nivel) {
    switch (nivel) {
    case TNivel::Novato:
        return 1000;
    case TNivel::Normal:
        return 300;
    case TNivel::Experto:
        return -200;
    }
    // Reached only by a value outside the three enumerators.
    return 0;
}

QChar MayusculaAscii(QChar c) {
    const char16_t u = c.unicode();
    // Example: 'q' (113) minus 32 gives 'Q' (81); 'ñ' lies outside a-z and stays as it is.
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - (u'a' - u'A'))) : c;
}

bool MismaLetra(QChar a, QChar b) {
    return MayusculaAscii(a) == MayusculaAscii(b);
}

QString LetrasDistintas(const QString &texto) {
    QString resultado;
    QString plegadas; // the result with ASCII a-z folded, for the look-up
    for (QChar c : texto) {
        if (c == u' ') continue;
        const QChar p = MayusculaAscii(c);
        // Example: "aA b" gives "ab": the space is skipped and 'A' is already present as the
        // folded 'a'.
        if (plegadas.contains(p)) continue;
        resultado.append(c);
        plegadas.append(p);
    }
    return resultado;
}

QChar LetraAlAzar(const QString &letras, QRandomGenerator &generador) {
    if (letras.isEmpty()) return QChar();
    return letras.at(AlAzar(generador, int(letras.size())));
}

TConjuntoLetras ConjuntoDeLetras(bool conTodasLasLetras, const QString &letrasPropias) {
    if (conTodasLasLetras) return {TodasLasLetras, QString()};
    const QString distintas = LetrasDistintas(letrasPropias);
    if (distintas.isEmpty()) return {QString(), MsgSinLetras};
    // Distinct letters are counted, not typed ones: "abcabcab" holds only 3, so it is rejected.
    if (distintas.size() < 8) return {QString(), MsgPocasLetras};
    return {distintas, QString()};
}

void MostrarErrorLetras(const QString &texto) {
    MostrarMensaje(texto, tmError);
}

void PintarMosaico(QPainter &p, QSize tam, const QPixmap &dibujo) {
    const QSize paso = dibujo.deviceIndependentSize().toSize();
    // A zero step would make the loops below never advance, so an empty tile draws nothing. The
    // device-independent size tiles high-DPI pixmaps at their logical size.
    if (paso.isEmpty()) return;
    for (int y = 0; y < tam.height(); y += paso.height())
        for (int x = 0; x < tam.width(); x += paso.width())
            p.drawPixmap(x, y, dibujo);
}

const QPixmap &Marmol() {
    static const QPixmap marmol = DibujoSvg(QStringLiteral(":/pictures/marmol.svg"), {128, 128});
    return marmol;
}

} // namespace velotip
