#pragma once

#include <QByteArray>
#include <QString>

namespace velotip {

// Encodes `texto` in Windows-1252 into `bytes`. Returns false when some character has no
// place in that code page; `malo` then receives it (a whole code point) and `bytes` holds
// only what came before it.
bool CodificarWindows1252(const QString &texto, QByteArray *bytes, char32_t *malo = nullptr);

// Decodes Windows-1252 bytes. Every byte gives one character and the five unassigned bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their value, so CodificarWindows1252Exacto gives the
// same bytes back.
QString DecodificarWindows1252(const QByteArray &bytes);

// The inverse of DecodificarWindows1252: like CodificarWindows1252, but control characters
// 0x80-0x9F that stood for unassigned bytes are written back as those bytes.
bool CodificarWindows1252Exacto(const QString &texto, QByteArray *bytes);

} // namespace velotip
