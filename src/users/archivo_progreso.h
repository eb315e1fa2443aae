#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velotip {

// One user's saved place in the course.
struct TDatosUsuario {
    QString Nombre;
    qint32 NLeccion = 0;
    qint32 NAciertos = 0;
    qint32 NErrores = 0;
    qint32 NSegundos = 0;
    qint32 NLinea = 0;
    qint32 PosEnLinea = 0;
    qint32 NCurso = 0;
};

// The progress file: an INI text in Windows-1252, one section per user with seven keys.
// Writing changes only the seven keys of one section (or appends the section); every other
// byte of the file stays as it was. Each write replaces the file atomically.
class TArchivoProgreso {
  public:
    static constexpr const char *NombreArchivo = "UsuariosVelotip.ini";

    explicit TArchivoProgreso(QString ruta) : ruta(std::move(ruta)) {}

    // Beside the program when its folder is writable (a portable copy keeps its users with
    // it); otherwise, and always for a program installed in the system's folders (which root
    // could write to), in the user's data folder.
    static QString RutaPorDefecto();
    // The program's folder when its users are kept beside it, else an empty string.
    static QString CarpetaPortatil(const QString &carpetaPrograma, bool escribible);
    // The running program's folder when its users are kept beside it, else an empty string.
    static QString CarpetaPortatilPrograma();

    const QString &Ruta() const { return ruta; }

    // Removes the temporary copies that a save killed between writing and renaming left beside
    // the progress file at `ruta`: regular files named as the file followed by a dot and six
    // ASCII letters, last written at least a minute before `ahora` (a younger one may belong
    // to a save in progress in another copy of the program). Nothing else is touched. Returns
    // how many were removed.
    static int BorrarTemporalesHuerfanos(const QString &ruta,
                                         const QDateTime &ahora = QDateTime::currentDateTimeUtc());

    // Section names in file order, each name once (the first of sections whose names differ
    // only in letter case). A missing file has none.
    QStringList Secciones() const;

    // The seven values of a section; missing keys and values that are not numbers read as 0.
    TDatosUsuario Leer(const QString &nombre) const;

    // Writes the record into its section. On failure the file is left as it was and `error`
    // receives a Spanish message that names the file.
    bool Escribir(const TDatosUsuario &datos, QString *error) const;

  private:
    QString ruta;
};

// Why a name cannot be used for a section of the file, or an empty text when it can.
QString ProblemaNombreUsuario(const QString &nombre);

// The integer value of an INI value: decimal with an optional sign, or hexadecimal after
// "0x"; anything else, or a number out of 32-bit range, gives 0.
qint32 LeerEnteroIni(const QString &valor);

// Whether two section or key names are the same name in the file (letter case aside).
bool MismoNombreIni(const QString &a, const QString &b);

} // namespace velotip
