/*
 * Maps the Windows font names the program asks for onto fonts found on other systems, and builds
 * fonts whose size is given in pixels.
 */
#include "ui/fuentes.h"

#include <QStringList>

namespace velotip {

void AplicarSustitucionesFuentes() {
    const QString mono = QStringLiteral("Liberation Mono");
    const QString sans = QStringLiteral("Liberation Sans");
    const QString reserva = QStringLiteral("DejaVu Sans");
    // Each name gets two candidate families, which are tried in order.
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               QStringList{mono, QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList{sans, reserva});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), QStringList{sans, reserva});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList{sans, reserva});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               QStringList{QStringLiteral("Comic Neue"), reserva});
}

QFont Fuente(const QString &cara, int pixeles, bool negrita, bool cursiva) {
    QFont f(cara);
    f.setPixelSize(pixeles);
    f.setItalic(cursiva);
    // Arial Black is always asked for at the Black weight, so the bold flag is ignored for it.
    if (cara == QLatin1String("Arial Black"))
        f.setWeight(QFont::Black);
    else
        f.setBold(negrita);
    // The typewriter hint lets font matching fall back to a fixed-pitch face when Courier New and
    // its substitutes are all missing.
    if (cara == QLatin1String("Courier New")) f.setStyleHint(QFont::TypeWriter);
    return f;
}

} // namespace velotip
