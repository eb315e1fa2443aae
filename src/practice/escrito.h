#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace velotip {

// The typed characters of a typed row, without their markers.
QString LetrasEscritas(const QString &escrito);

// Draws the typed row: correct keystrokes in navy, wrong exam keystrokes in red, character by
// character from x = 2 on a white background.
void PintarEscrito(QPainter &p, const QRect &visible, const QString &escrito, const QFont &fuente);

inline const QColor ColorMarino{0, 0, 128};
inline const QColor ColorRojo{255, 0, 0};

} // namespace velotip
