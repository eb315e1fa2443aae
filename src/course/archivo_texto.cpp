/*
 * Reads a text file for practice. LeerArchivoTexto reads up to kTopeArchivoTexto bytes.
 * DecodificarArchivoTexto picks the encoding from a byte order mark, otherwise UTF-8, otherwise
 * Windows-1252. PareceBinario then rejects results that hold data rather than text. A cut file
 * loses its partial last line and gets a warning.
 */
#include "course/archivo_texto.h"

#include "base/texto.h"
#include "base/texto_1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace velotip {

namespace {

struct TMarcaOrden {
    QByteArrayView marca;
    QStringConverter::Encoding codificacion;
};

// UTF-32 first: its little-endian mark begins like UTF-16's.
const TMarcaOrden MarcasOrden[] = {
    {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
    {QByteArrayView("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
    {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE},
    {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE},
};

// These are control characters that plain text does not use: C0 controls, DEL and C1 controls,
// except the usual whitespace, the line ends and 0x1A.
bool EsControlAjeno(char16_t c) {
    switch (c) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x1A: // the end-of-file mark of old DOS texts
        return false;
    default:
        return c < 0x20 || (c >= 0x7F && c < 0xA0);
    }
}

// Qt's UTF-16 and UTF-32 decoders let surrogates through without their pair, and UTF-32
// values beyond Unicode come out as such: each becomes U+FFFD, a character the text can show.
void RepararSustitutos(QString &texto) {
    // A valid pair is stepped over whole; any other surrogate unit is replaced in place, so the
    // text keeps its length.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;
        else if (texto[i].isSurrogate())
            texto[i] = QChar(QChar::ReplacementCharacter);
    }
}

} // namespace

QString DecodificarArchivoTexto(const QByteArray &bytes, bool principio) {
    // A decoder that keeps state holds back a character cut at the end instead of failing.
    const auto modo =
        principio ? QStringConverter::Flag::Default : QStringConverter::Flag::Stateless;
    QString texto;
    QByteArrayView datos(bytes);
    bool decodificado = false;
    for (const TMarcaOrden &m : MarcasOrden)
        if (datos.startsWith(m.marca)) {
            QStringDecoder decodificador(m.codificacion, modo);
            texto = decodificador.decode(datos.sliced(m.marca.size()));
            RepararSustitutos(texto);
            decodificado = true;
            break;
        }
    if (!decodificado) {
        while (datos.startsWith("\xEF\xBB\xBF"))
            datos = datos.sliced(3);
        QStringDecoder utf8(QStringConverter::Utf8, modo);
        texto = utf8.decode(datos);
        // Windows-1252 gives a character for every byte, so this fallback always yields a text; it
        // decodes the original bytes, leading marks included.
        if (utf8.hasError()) texto = DecodificarWindows1252(bytes);
    }
    // A mark repeated after the first would be an invisible character at the head of the
    // first line that nobody can type.
    qsizetype marcas = 0;
    while (marcas < texto.size() && texto[marcas] == QChar(0xFEFF))
        ++marcas;
    texto.remove(0, marcas);
    if (principio) {
        // For a cut file, everything after the last CR or LF is dropped as a partial line; a text
        // with no line end at all is kept whole.
        const qsizetype fin = std::max(texto.lastIndexOf(u'\n'), texto.lastIndexOf(u'\r'));
        if (fin >= 0) texto.truncate(fin + 1);
    }
    return texto;
}

bool PareceBinario(QStringView texto) {
    qsizetype fin = texto.indexOf(QChar(0));
    // Zeros that only pad the end are allowed; any other character after the first zero marks the
    // text as binary.
    if (fin >= 0) {
        for (qsizetype i = fin + 1; i < texto.size(); ++i)
            if (texto[i] != QChar(0)) return true;
    } else {
        fin = texto.size();
    }
    qsizetype controles = 0;
    for (qsizetype i = 0; i < fin; ++i)
        if (EsControlAjeno(texto[i].unicode())) ++controles;
    // More than one foreign control in every 20 characters counts as binary. In 1000 characters,
    // 51 controls give 1020 > 1000, but 50 give exactly 1000 and pass. An empty text passes.
    return controles * 20 > fin;
}

bool LeerArchivoTexto(const QString &ruta, QString *texto, QString *error, QString *aviso) {
    // Cleared first, so a warning from an earlier file does not survive a read that fails or is
    // not cut.
    if (aviso) aviso->clear();
    const QFileInfo info(ruta);
    QFile f(ruta);
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("No se puede abrir el archivo:\r\n") + ruta +
                     QStringLiteral("\r\n\r\n") +
                     (info.isDir()     ? QStringLiteral("Es una carpeta, no un archivo de texto.")
                      : !info.exists() ? QStringLiteral("El archivo no existe.")
                                       : f.errorString());
        return false;
    }
    // Reading one byte beyond the limit tells a larger file apart from one of exactly the limit's
    // size, without reading the rest.
    QByteArray bytes = f.read(kTopeArchivoTexto + 1);
    const bool principio = bytes.size() > kTopeArchivoTexto;
    if (principio) bytes.truncate(kTopeArchivoTexto);
    QString leido = DecodificarArchivoTexto(bytes, principio);
    if (PareceBinario(leido)) {
        if (error)
            *error = QStringLiteral("No se puede practicar con el archivo:\r\n") + ruta +
                     QStringLiteral("\r\n\r\nNo es un archivo de texto.");
        return false;
    }
    *texto = std::move(leido);
    if (principio && aviso)
        *aviso = QStringLiteral("El archivo:\r\n") + ruta +
                 QStringLiteral("\r\n\r\nes muy grande. Solo se practicará con sus primeros "
                                "%1 MB.")
                     .arg(kTopeArchivoTexto / (1024 * 1024));
    return true;
}

QString RutaExplicacion(const QString &ruta) {
    // "lecciones/uno.txt" gives "lecciones/uno.exp".
    return CambiarExtension(ruta, QStringLiteral(".exp"));
}

QString NombreSinCarpeta(const QString &ruta) {
    return QFileInfo(ruta).fileName();
}

} // namespace velotip
