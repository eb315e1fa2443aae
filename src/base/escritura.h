#pragma once

// The one way the program writes a whole file: into a temporary file beside it, which replaces
// the old file only once every byte is written, so a failed write (a full disk, say) leaves the
// old file as it was.

#include <QByteArray>
#include <QString>

namespace velotip {

// What the writer does besides writing.
struct TPoliticaEscritura {
    // Creates the missing folders of the path first.
    bool crearCarpeta = false;
    // A read-only file is replaced all the same and stays read-only; otherwise it is refused.
    bool sobrescribirSoloLectura = false;
    // Where the folder does not let a temporary file be made beside the file (a read-only
    // folder holding a writable file), the file is written in place instead of refused; a
    // failed write then leaves it cut short.
    bool enSitioSiHaceFalta = false;
};

// Where a write stopped.
enum class FalloEscritura : unsigned char {
    Ninguno,
    Carpeta,   // the folder could not be created
    Apertura,  // the file could not be opened (a read-only file refused, a folder not writable)
    Escritura, // a write or the final replacement failed; the old file is untouched
};

struct TResultadoEscritura {
    FalloEscritura fallo = FalloEscritura::Ninguno;
    QString motivo; // the system's reason, empty for a folder that could not be created
    bool Bien() const { return fallo == FalloEscritura::Ninguno; }
};

// The reason of a failed open or write as the program's save messages give it: "No se pudo
// crear el archivo (reason)." or "No se pudo escribir en el archivo (reason).".
QString MotivoFalloEscritura(const TResultadoEscritura &resultado);

TResultadoEscritura EscribirArchivoEntero(const QString &ruta, const QByteArray &bytes,
                                          TPoliticaEscritura politica = {});

} // namespace velotip
