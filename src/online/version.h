#pragma once

#include <QString>

#include <optional>

namespace velotip {

// At most this many parts of a version are read.
inline constexpr int kMaxPartesVersion = 20;

// Reads a whole 32-bit integer: leading spaces, an optional sign, then decimal digits or
// "$" and hexadecimal digits, and nothing else. Nothing when the text is not such a
// number or the value does not fit.
std::optional<qint32> LeerEntero32(QStringView texto);

// Whether `texto` (numbers separated by dots, as the web site publishes it, e.g. "6.6.4")
// names a newer version than VersionPrograma(). A part that is not a number counts as 0;
// when all the parts both versions have are equal, the one with more parts is newer.
bool EsVersionNueva(const QString &texto);

} // namespace velotip
