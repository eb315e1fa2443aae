/*
 * Reads and rewrites the per-user progress INI file as a list of lines, each keeping its own line
 * ending, so lines that are not changed are written back as they were read. Secciones, Leer and
 * Escribir each reread the whole file from the path, decode it as Windows-1252, and scan it with
 * NombreSeccion and ClaveDe. Only the first section of a name is ever read or changed, with names
 * compared regardless of letter case. Escribir checks the user name, patches or appends the seven
 * keys, encodes the text back and hands the bytes to EscribirArchivoEntero. The static helpers
 * choose where the file lives and sweep away leftover temporary copies beside it.
 */
#include "users/archivo_progreso.h"

#include "base/escritura.h"
#include "base/texto.h"
#include "base/texto_1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <array>
#include <cstdint>

namespace velotip {

namespace {

// Key names in the order the file writes them. Valor and the pointer table in Leer index the same
// seven fields in this same order, so all three must change together.
const std::array<const char *, 7> Claves = {"NLeccion", "NAciertos",  "NErrores", "NSegundos",
                                            "NLinea",   "PosEnLinea", "NCurso"};

// Returns field i of the record in Claves order, so 0 is NLeccion and 6 is NCurso. i must be below
// 7.
qint32 Valor(const TDatosUsuario &d, size_t i) {
    const qint32 valores[7] = {d.NLeccion, d.NAciertos,  d.NErrores, d.NSegundos,
                               d.NLinea,   d.PosEnLinea, d.NCurso};
    return valores[i];
}

// An INI line or part of one without the spaces and tabs around it.
QString RecortarIni(QStringView t) {
    return Recortar(t, EsEspacioOTab).toString();
}

// The name of a section header line, or a null string when the line is not one.
QString NombreSeccion(const QString &linea) {
    const QString t = RecortarIni(linea);
    // Text after the closing bracket is ignored, so "[Ana] x" names Ana. A line with "[" but no
    // "]" is not a header.
    if (!t.startsWith(u'[')) return QString();
    const qsizetype cierre = t.indexOf(u']');
    if (cierre < 0) return QString();
    // Blanks inside the brackets are part of the name: " Ana" and "Ana" are two users.
    QString nombre = t.mid(1, cierre - 1);
    // Keeps "[]" a header named by the empty string rather than a null result, which callers read
    // as "not a header".
    if (nombre.isNull()) nombre = QStringLiteral("");
    return nombre;
}

// The key of a "key=value" line, or a null string.
QString ClaveDe(const QString &linea, QString *valor = nullptr) {
    const QString t = RecortarIni(linea);
    // Blank lines, ";" comments and anything starting with "[", even a header without "]", carry
    // no key.
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'[')) return QString();
    const qsizetype igual = t.indexOf(u'=');
    if (igual < 0) return QString();
    // Both sides are trimmed of spaces and tabs, so " NLeccion = 3 " gives key "NLeccion" and
    // value "3". Only the first "=" splits, so a value may itself contain "=".
    if (valor) *valor = RecortarIni(QStringView(t).mid(igual + 1));
    return RecortarIni(QStringView(t).left(igual));
}

bool LeerContenido(const QString &ruta, QString *contenido) {
    QFile f(ruta);
    // A missing file reads as empty and succeeds, so callers see no users rather than an error.
    // Only a file that exists but cannot be opened fails.
    if (!f.exists()) {
        contenido->clear();
        return true;
    }
    if (!f.open(QIODevice::ReadOnly)) return false;
    *contenido = DecodificarWindows1252(f.readAll());
    return true;
}

} // namespace

bool MismoNombreIni(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

qint32 LeerEnteroIni(const QString &valorBruto) {
    const QString valor = valorBruto.trimmed();
    bool ok = false;
    qint64 n = 0;
    // Only an unsigned "0x" or "0X" form counts as hex. "-0x10" falls through to decimal parsing
    // and gives 0.
    if (valor.size() > 2 &&
        (valor.startsWith(QLatin1String("0x")) || valor.startsWith(QLatin1String("0X")))) {
        n = valor.mid(2).toLongLong(&ok, 16);
        // Eight hex digits cover the whole 32-bit pattern, as negative numbers are written.
        if (ok && n >= 0 && n <= 0xFFFFFFFFLL) return qint32(quint32(n));
        return 0;
    }
    // Decimal values are range-checked in 64 bits: "3000000000" parses but is above INT32_MAX and
    // gives 0, and "12abc" does not parse and gives 0.
    n = valor.toLongLong(&ok, 10);
    if (!ok || n < INT32_MIN || n > INT32_MAX) return 0;
    return qint32(n);
}

QString ProblemaNombreUsuario(const QString &nombre) {
    // The checks run in a fixed order and the first one that fails gives the message. A "]" or a
    // line break in a name would end the header line early.
    if (nombre.contains(u']') || nombre.contains(u'\r') || nombre.contains(u'\n') ||
        nombre.contains(QChar(0)))
        return QStringLiteral("El nombre no puede contener el carácter \"]\" ni saltos de línea.");
    const QString recortado = nombre.trimmed();
    if (recortado.startsWith(u'[') || recortado.startsWith(u';'))
        return QStringLiteral("El nombre no puede empezar por \"[\" ni por \";\".");
    QByteArray bytes;
    char32_t malo = 0;
    // The whole file is written in Windows-1252, so the name must encode into it. malo receives
    // the character that does not, and the message quotes it back.
    if (!CodificarWindows1252(nombre, &bytes, &malo))
        return QStringLiteral("El nombre contiene el carácter \"%1\", que no se puede guardar "
                              "en el archivo de usuarios.")
            .arg(QString::fromUcs4(&malo, 1));
    // C0 controls and DEL through 0x9F are refused even where the encoding check above let them
    // pass.
    for (QChar c : nombre)
        if (c.unicode() < 32 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            return QStringLiteral("El nombre no puede contener caracteres de control.");
    return QString();
}

QString TArchivoProgreso::CarpetaPortatil(const QString &carpetaPrograma, bool escribible) {
    // An unknown folder, or one the program cannot write to, means no portable copy.
    if (carpetaPrograma.isEmpty() || !escribible) return QString();
    const QString limpia = QDir::cleanPath(carpetaPrograma);
    for (const QString &sistema :
         {QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/sbin")})
        if (limpia == sistema || limpia.startsWith(sistema + u'/')) return QString();
    return limpia;
}

QString TArchivoProgreso::CarpetaPortatilPrograma() {
    const QString carpeta = QCoreApplication::applicationDirPath();
    const QFileInfo info(carpeta);
    return CarpetaPortatil(carpeta, info.isDir() && info.isWritable());
}

QString TArchivoProgreso::RutaPorDefecto() {
    const QString portatil = CarpetaPortatilPrograma();
    // A usable program folder wins; only otherwise does the file go to the per-user application
    // data location.
    if (!portatil.isEmpty()) return QDir(portatil).filePath(QString::fromLatin1(NombreArchivo));
    const QString datos = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(datos).filePath(QString::fromLatin1(NombreArchivo));
}

int TArchivoProgreso::BorrarTemporalesHuerfanos(const QString &ruta, const QDateTime &ahora) {
    const QFileInfo archivo(ruta);
    // A path ending in a separator has no file name, so nothing is matched.
    if (archivo.fileName().isEmpty()) return 0;
    const QString prefijo = archivo.fileName() + u'.';
    const QDir carpeta = archivo.absoluteDir();
    int borrados = 0;
    const QFileInfoList candidatos =
        carpeta.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : candidatos) {
        const QString nombre = info.fileName();
        // The temporary name the saving file gives itself: the name, a dot and six letters.
        if (nombre.size() != prefijo.size() + 6 || !nombre.startsWith(prefijo)) continue;
        bool letras = true;
        for (QChar c : QStringView(nombre).mid(prefijo.size()))
            letras = letras && ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'));
        // Links and non-regular entries are skipped even when the name fits, so only regular files
        // with the matching name are removed.
        if (!letras || info.isSymLink() || !info.isFile()) continue;
        const QDateTime escrito = info.lastModified().toUTC();
        // A file with an unreadable time, or written less than 60 seconds before ahora, is kept.
        // Written 59 seconds before, it stays; written 60 seconds before, it is removed. A time
        // after ahora gives a negative count and is also kept.
        if (!escrito.isValid() || escrito.secsTo(ahora) < 60) continue;
        // Only successful removals are counted; a file that cannot be removed is passed over
        // silently.
        if (QFile::remove(info.absoluteFilePath())) ++borrados;
    }
    return borrados;
}

QStringList TArchivoProgreso::Secciones() const {
    QString contenido;
    // An unreadable file gives an empty list, the same as a file with no users.
    if (!LeerContenido(ruta, &contenido)) return {};
    QStringList nombres;
    QSet<QString> vistos; // case-folded, as MismoNombreIni compares them
    for (const TLineaConFin &l : PartirLineasConFin(contenido)) {
        const QString nombre = NombreSeccion(l.texto);
        // A name written twice (a file edited by hand) is one user: reading and writing
        // only ever reach its first section.
        if (nombre.isNull()) continue;
        const QString plegado = nombre.toCaseFolded();
        // Keeps the spelling of the first occurrence: with "[Ana]" followed by "[ANA]", only "Ana"
        // is listed.
        if (vistos.contains(plegado)) continue;
        vistos.insert(plegado);
        nombres.append(nombre);
    }
    return nombres;
}

TDatosUsuario TArchivoProgreso::Leer(const QString &nombre) const {
    TDatosUsuario d;
    d.Nombre = nombre;
    QString contenido;
    // An unreadable file yields the name with all counts 0, the same as a missing section.
    if (!LeerContenido(ruta, &contenido)) return d;
    qint32 *campos[7] = {&d.NLeccion, &d.NAciertos,  &d.NErrores, &d.NSegundos,
                         &d.NLinea,   &d.PosEnLinea, &d.NCurso};
    // leido keeps the first value of a key repeated inside the section and ignores later copies,
    // matching Escribir, which rewrites only the first.
    bool leido[7] = {};
    bool dentro = false, vista = false;
    for (const TLineaConFin &l : PartirLineasConFin(contenido)) {
        const QString seccion = NombreSeccion(l.texto);
        if (!seccion.isNull()) {
            if (vista && dentro) break; // only the first section of that name counts
            dentro = MismoNombreIni(seccion, nombre);
            vista = vista || dentro;
            continue;
        }
        if (!dentro) continue;
        QString valor;
        const QString clave = ClaveDe(l.texto, &valor);
        if (clave.isNull()) continue;
        for (size_t i = 0; i < Claves.size(); ++i)
            if (!leido[i] && MismoNombreIni(clave, QString::fromLatin1(Claves[i]))) {
                *campos[i] = LeerEnteroIni(valor);
                leido[i] = true;
            }
    }
    return d;
}

bool TArchivoProgreso::Escribir(const TDatosUsuario &datos, QString *error) const {
    // Every failure returns false through here before the file is written. The message is the
    // fixed sentence, then the path, then the reason after a blank line, all with CRLF breaks.
    auto fallo = [&](const QString &motivo) {
        if (error)
            *error = QStringLiteral("No se pudo guardar el avance en el archivo de usuarios:\r\n") +
                     ruta + (motivo.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + motivo);
        return false;
    };
    const QString problema = ProblemaNombreUsuario(datos.Nombre);
    // An unusable name is refused before the file is even read.
    if (!problema.isEmpty()) return fallo(problema);

    QString contenido;
    // The file is reread on every save, so any change made to it since the last read survives,
    // except this section's seven keys.
    if (!LeerContenido(ruta, &contenido))
        return fallo(QStringLiteral("No se puede leer el archivo."));
    QList<TLineaConFin> lineas = PartirLineasConFin(contenido);
    const QString finLinea = QStringLiteral("\r\n");

    // Find the section: its header and the last line that belongs to it.
    qsizetype cabecera = -1, ultimaClave = -1, finSeccion = lineas.size();
    // Stops at the first header after the matching one. finSeccion stays at the end of the list
    // when the section is the last, and later sections of the same name are never reached.
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString seccion = NombreSeccion(lineas[i].texto);
        if (seccion.isNull()) continue;
        if (cabecera >= 0) {
            finSeccion = i;
            break;
        }
        if (MismoNombreIni(seccion, datos.Nombre)) cabecera = i;
    }

    if (cabecera < 0) {
        // Gives an unterminated last line a CRLF so the new header starts a line of its own. An
        // empty file simply gets the header as its first line.
        if (!lineas.isEmpty() && lineas.last().fin.isEmpty()) lineas.last().fin = finLinea;
        lineas.append({QStringLiteral("[") + datos.Nombre + QStringLiteral("]"), finLinea});
        for (size_t i = 0; i < Claves.size(); ++i)
            lineas.append({QString::fromLatin1(Claves[i]) + u'=' + QString::number(Valor(datos, i)),
                           finLinea});
    } else {
        // With no key lines in the section, new keys go right after the header.
        ultimaClave = cabecera;
        bool escrita[7] = {};
        for (qsizetype j = cabecera + 1; j < finSeccion; ++j) {
            const QString clave = ClaveDe(lineas[j].texto);
            if (clave.isNull()) continue;
            ultimaClave = j;
            for (size_t i = 0; i < Claves.size(); ++i)
                if (!escrita[i] && MismoNombreIni(clave, QString::fromLatin1(Claves[i]))) {
                    const QString original = lineas[j].texto;
                    const qsizetype igual = original.indexOf(u'=');
                    // Keeps everything up to and including the first "=", so the key's spelling,
                    // letter case and any blanks before "=" survive. Blanks after "=" are replaced
                    // along with the old value, so "  nleccion = 3" becomes "  nleccion =5".
                    // ClaveDe only returned a key because the line has an "=", so igual is never
                    // -1.
                    lineas[j].texto = original.left(igual + 1) + QString::number(Valor(datos, i));
                    escrita[i] = true;
                    // One line sets at most one key; a later duplicate of the same key is left
                    // unchanged.
                    break;
                }
        }
        // Keys the section lacks go after its last key, in their usual order.
        QList<TLineaConFin> nuevas;
        for (size_t i = 0; i < Claves.size(); ++i)
            if (!escrita[i])
                nuevas.append(
                    {QString::fromLatin1(Claves[i]) + u'=' + QString::number(Valor(datos, i)),
                     finLinea});
        if (!nuevas.isEmpty()) {
            // The insertion point may follow the file's last, unterminated line, which gets a CRLF
            // first. For example, a section holding only NLeccion and NCurso gets the other five
            // keys, in Claves order, inserted after its last key line.
            if (lineas[ultimaClave].fin.isEmpty()) lineas[ultimaClave].fin = finLinea;
            for (qsizetype k = 0; k < nuevas.size(); ++k)
                lineas.insert(ultimaClave + 1 + k, nuevas[k]);
        }
    }

    QString salida;
    for (const TLineaConFin &l : lineas)
        salida += l.texto + l.fin;
    QByteArray bytes;
    // Fails rather than write any character the encoding cannot hold.
    if (!CodificarWindows1252Exacto(salida, &bytes))
        return fallo(QStringLiteral("El texto no se puede escribir en Windows-1252."));

    // A read-only progress file is refused, as the system's reason says.
    const TResultadoEscritura escrito = EscribirArchivoEntero(ruta, bytes, {.crearCarpeta = true});
    // The folder is created when missing. A failure to create it gets its own message; every other
    // failure reports the system's reason.
    if (escrito.fallo == FalloEscritura::Carpeta)
        return fallo(QStringLiteral("No se puede crear la carpeta."));
    if (!escrito.Bien()) return fallo(escrito.motivo);
    return true;
}

} // namespace velotip
