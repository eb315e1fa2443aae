#include "app/ajustes.h"

#include "users/archivo_progreso.h"

#include <QColor>
#include <QDir>
#include <QFontDatabase>

namespace velotip {

namespace {

const QString Grupo = QStringLiteral("Opciones");

// The ticked options, each under its key. The guides are written but read apart: they say
// whether a guide is to be opened, not whether it is open.
struct TCampoLogico {
    const char *clave;
    bool TOpcionesPractica::*campo;
};
constexpr TCampoLogico CamposLogicos[] = {
    {"Sonido", &TOpcionesPractica::Sonido},
    {"Diferenciar", &TOpcionesPractica::Diferenciar},
    {"NoLetrasEspeciales", &TOpcionesPractica::NoLetrasEspeciales},
    {"Colorines", &TOpcionesPractica::Colorines},
    {"VerLineaSiguiente", &TOpcionesPractica::VerLineaSiguiente},
    {"NoRomperPalabras", &TOpcionesPractica::NoRomperPalabras},
};
constexpr const char *ClaveManos = "VerManos";
constexpr const char *ClaveTeclado = "VerTeclado";
constexpr const char *ClaveFuente = "Fuente";
constexpr const char *ClaveColor = "ColorLineas";

QString Clave(const char *nombre) {
    return Grupo + u'/' + QLatin1String(nombre);
}

// A yes or no as the settings hold it: a Boolean, or the words INI files use for one.
std::optional<bool> Logico(const QVariant &v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    const QString t = v.toString().trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

std::optional<QColor> Color(const QVariant &v) {
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    // "#" and six hexadecimal digits, checked by hand: a regular expression would bring its
    // engine into memory at start-up for this one test.
    const QString t = v.toString().trimmed();
    if (t.size() != 7 || t[0] != u'#') return std::nullopt;
    for (qsizetype i = 1; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return std::nullopt;
    }
    return QColor(t);
}

} // namespace

bool FamiliaDisponible(const QString &familia) {
    if (QFontDatabase::hasFamily(familia)) return true;
    const QStringList otras = QFont::substitutes(familia);
    return std::any_of(otras.begin(), otras.end(),
                       [](const QString &otra) { return QFontDatabase::hasFamily(otra); });
}

std::optional<QFont> LeerFuente(const QVariant &valor,
                                const std::function<bool(const QString &)> &disponible) {
    if (valor.typeId() != QMetaType::QString) return std::nullopt;
    const QString texto = valor.toString().trimmed();
    // The form QFont::toString writes: the face, then numbers, and last a style name when
    // there are seventeen fields. Checked here, so that nothing else is handed to Qt.
    const QStringList campos = texto.split(u',');
    const qsizetype n = campos.size();
    if (n < 10 || n > 17 || campos.first().trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const double puntos = campos[1].toDouble(&ok);
    if (!ok) return std::nullopt;
    for (qsizetype i = 2; i < std::min<qsizetype>(n, 16); ++i) {
        campos[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const int pixeles = campos[2].toInt();
    const int peso = campos[4].toInt();
    if (n >= 16 ? (peso < 1 || peso > 1000) : (peso < 0 || peso > 99)) return std::nullopt;
    // Sizes no window can hold are not a font someone chose.
    const double alto = pixeles > 0 ? pixeles : puntos * 96.0 / 72.0;
    if (!(alto >= 1.0 && alto <= 1000.0)) return std::nullopt;
    QFont fuente;
    if (!fuente.fromString(texto)) return std::nullopt;
    if (!disponible(fuente.family())) return std::nullopt;
    return fuente;
}

TAjustesLeidos LeerAjustes(const QSettings &s, const TOpcionesPractica &porDefecto,
                           const std::function<bool(const QString &)> &disponible) {
    TAjustesLeidos leidos;
    leidos.Opciones = porDefecto;
    TOpcionesPractica &o = leidos.Opciones;
    for (const TCampoLogico &c : CamposLogicos)
        if (const auto v = Logico(s.value(Clave(c.clave)))) o.*c.campo = *v;
    if (const auto v = Logico(s.value(Clave(ClaveManos)))) leidos.AbrirManos = *v;
    if (const auto v = Logico(s.value(Clave(ClaveTeclado)))) leidos.AbrirTeclado = *v;
    if (const auto f = LeerFuente(s.value(Clave(ClaveFuente)), disponible)) o.Fuente = *f;
    if (const auto c = Color(s.value(Clave(ClaveColor)))) o.ColorLineas = *c;
    return leidos;
}

void EscribirAjustes(QSettings &s, const TOpcionesPractica &o, bool manos, bool teclado) {
    for (const TCampoLogico &c : CamposLogicos)
        s.setValue(Clave(c.clave), o.*c.campo);
    if (manos) s.setValue(Clave(ClaveManos), o.VerManos);
    if (teclado) s.setValue(Clave(ClaveTeclado), o.VerTeclado);
    s.setValue(Clave(ClaveFuente), o.Fuente.toString());
    s.setValue(Clave(ClaveColor), o.ColorLineas.name());
}

TAjustes::TAjustes(const QString &archivo)
    : TAjustes(std::make_unique<QSettings>(archivo, QSettings::IniFormat)) {}

TAjustes::TAjustes(std::unique_ptr<QSettings> ajustes) : ajustes(std::move(ajustes)) {}

TAjustes::~TAjustes() = default;

std::unique_ptr<TAjustes> TAjustes::PorDefecto() {
    const QString portatil = TArchivoProgreso::CarpetaPortatilPrograma();
    if (!portatil.isEmpty())
        return std::make_unique<TAjustes>(
            QDir(portatil).filePath(QString::fromLatin1(NombreArchivo)));
    return std::make_unique<TAjustes>(
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("Velotip"), QStringLiteral("Velotip")));
}

bool TAjustes::ConSonido() const {
    return Logico(ajustes->value(Clave("Sonido"))).value_or(TOpcionesPractica{}.Sonido);
}

TAjustesLeidos TAjustes::Restaurar(TAlmacenOpciones &almacen) const {
    const TAjustesLeidos leidos = LeerAjustes(*ajustes, almacen.Valores());
    for (const TCampoLogico &c : CamposLogicos)
        almacen.Fijar(c.campo, leidos.Opciones.*c.campo);
    almacen.Fijar(&TOpcionesPractica::Fuente, leidos.Opciones.Fuente);
    almacen.Fijar(&TOpcionesPractica::ColorLineas, leidos.Opciones.ColorLineas);
    return leidos;
}

void TAjustes::Seguir(const TAlmacenOpciones &almacen) {
    Dejar();
    // A guide is written only once it has been opened or closed: on a screen too small for
    // the guides they stay closed without the learner's choice, which must not be forgotten.
    auto vistas = std::make_shared<TOpcionesPractica>(almacen.Valores());
    conexion = connect(&almacen, &TAlmacenOpciones::Cambiada, this, [this, &almacen, vistas] {
        const TOpcionesPractica &o = almacen.Valores();
        EscribirAjustes(*ajustes, o, o.VerManos != vistas->VerManos,
                        o.VerTeclado != vistas->VerTeclado);
        *vistas = o;
        ajustes->sync(); // on disk now: a killed program keeps what was chosen
    });
}

void TAjustes::Dejar() {
    disconnect(conexion);
}

} // namespace velotip
