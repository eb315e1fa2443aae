#pragma once

#include "ui/colores.h"
#include "ui/dibujos.h" // DibujoSvg

// What the three games share: the random generator, the letter set and its check, the
// random letter and the tiled background.

#include <QChar>
#include <QColor>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace velotip {

// The colour of the games besides the program's own (ui/colores.h).
inline const QColor ColorAmarillo{255, 255, 0};

// The one pseudo-random generator of the program. It is seeded from the clock when the
// sailing-letter window is created and at every reset of the letter rain; tests reseed it.
QRandomGenerator &GeneradorJuegos();

// A seed taken from the clock.
quint32 SemillaDelReloj();

// Uniform integer in 0 .. n-1 (0 when n is 0 or less).
int AlAzar(QRandomGenerator &generador, int n);

// Levels of the games, in the order of their radio items.
enum class TNivel { Novato = 0, Normal = 1, Experto = 2 };

// Shift of every tick interval of the sailing and slippery letters: +1000, +300 or -200 ms.
int AjusteNivel(TNivel nivel);

// The letters used when the player keeps "all the letters".
inline const QString TodasLasLetras = QStringLiteral("asdfghjklñzxcvbnmqwertyuiop");

inline const QString MsgSinLetras = QStringLiteral(
    "Si no quieres jugar con todas las letras, tendrás que escribir las que quieres usar...");
inline const QString MsgPocasLetras = QStringLiteral("Mínimo 8 letras distintas, listillo...");

// ASCII a-z folded to upper case; every other character unchanged (so ñ and Ñ stay apart).
QChar MayusculaAscii(QChar c);

// Whether two keys are the same letter once ASCII a-z is folded to upper case.
bool MismaLetra(QChar a, QChar b);

// Each character of `texto` that is not a space (only code 32 is skipped) and is not yet in
// the result, compared with ASCII a-z folded; the first occurrence keeps its case.
QString LetrasDistintas(const QString &texto);

// A character of `letras` at a uniformly chosen position (a null QChar for an empty set).
QChar LetraAlAzar(const QString &letras, QRandomGenerator &generador);

// The letter set of a game: all the letters, or the player's own distinct letters. When
// the player's letters are rejected, Error holds the message to show and Letras is empty.
struct TConjuntoLetras {
    QString Letras;
    QString Error;
    bool Valido() const { return Error.isEmpty(); }
};
TConjuntoLetras ConjuntoDeLetras(bool conTodasLasLetras, const QString &letrasPropias);

// Shows an error message of the letter-set check (modal).
void MostrarErrorLetras(const QString &texto);

// Tiles `dibujo` over a box of `tam` from its top-left corner: rows at y = 0, h, 2h, ...
// while y < height, and in each row x = 0, w, 2w, ... while x < width.
void PintarMosaico(QPainter &p, QSize tam, const QPixmap &dibujo);

// The 128 x 128 marble tile behind every game, drawn the first time a game is painted and
// shared by all of them.
const QPixmap &Marmol();

} // namespace velotip
