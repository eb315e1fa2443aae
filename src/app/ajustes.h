#pragma once

#include "practice/opciones.h"

#include <QFont>
#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velotip {

// What a run leaves for the next one: the options, and whether each guide was left open.
struct TAjustesLeidos {
    TOpcionesPractica Opciones;
    // A guide opens at start (on a screen wide enough) unless it was closed last time.
    bool AbrirTeclado = true;
    bool AbrirManos = true;
};

// Whether text can be drawn in a font family: installed, or mapped to an installed face.
bool FamiliaDisponible(const QString &familia);

// A practice font as written by EscribirAjustes; nothing for anything else, for a face that
// `disponible` refuses and for a size no window could hold.
std::optional<QFont> LeerFuente(const QVariant &valor,
                                const std::function<bool(const QString &)> &disponible);

// Reads the options over `porDefecto`: a value that is missing, of the wrong type or a font
// that is no longer available gives the default for that value alone.
TAjustesLeidos
LeerAjustes(const QSettings &s, const TOpcionesPractica &porDefecto,
            const std::function<bool(const QString &)> &disponible = FamiliaDisponible);
// Writes every option; each guide as it is now when asked to.
void EscribirAjustes(QSettings &s, const TOpcionesPractica &o, bool manos = true,
                     bool teclado = true);

// The learner's options kept between runs, per person: read once at start, written and flushed
// to disk at every change, so a program that is killed loses nothing already chosen. Settings
// that cannot be read or written leave the program working from the defaults, silently.
class TAjustes : public QObject {
  public:
    static constexpr const char *NombreArchivo = "OpcionesVelotip.ini";

    // Settings in an INI file at `archivo`.
    explicit TAjustes(const QString &archivo);
    explicit TAjustes(std::unique_ptr<QSettings> ajustes);
    ~TAjustes() override;

    // Beside the program when it is a portable copy (the same rule as the progress file),
    // otherwise in the user's configuration folder.
    static std::unique_ptr<TAjustes> PorDefecto();

    // Whether key sounds are wanted, for what sounds before the options are restored.
    bool ConSonido() const;
    // Puts the remembered options into the store, the guides aside (they are closed until the
    // window opens them), and returns what was read.
    TAjustesLeidos Restaurar(TAlmacenOpciones &almacen) const;
    // From now on writes the store at each of its changes, until Dejar.
    void Seguir(const TAlmacenOpciones &almacen);
    void Dejar();

    QSettings &Settings() { return *ajustes; }

  private:
    std::unique_ptr<QSettings> ajustes;
    QMetaObject::Connection conexion;
};

} // namespace velotip
