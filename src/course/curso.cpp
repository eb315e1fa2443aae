/*
 * Builds the table of course texts from resource files and spreads it into arrays for each pack.
 * ArchivoTextoCurso maps a table index to its resource path. TextosCurso reads every entry once,
 * on first use. TCurso copies the table into the explanation and drill arrays and then makes pack
 * 0 current. In the table the packs lie in the order 0, 2, 1, 3, which InicioPack encodes.
 */
#include "course/curso.h"

#include <QFile>

namespace velotip {

namespace {

// First table index of each pack's explanations (its drills follow 20 entries later).
constexpr int InicioPack[NumPacks] = {1, 81, 41, 121};

// A resource that cannot be opened gives an empty text. CR LF is first reduced to LF, so the
// second replace never produces CR CR LF. Each break then becomes CR LF, and one trailing newline
// is dropped.
QString LeerTexto(const QString &ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.endsWith(u'\n')) texto.chop(1);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\n', QStringLiteral("\r\n"));
    return texto;
}

} // namespace

QString ArchivoTextoCurso(int indice) {
    if (indice == 0) return QStringLiteral(":/course/normas_generales.txt");
    // Indices 161 to 163 give examen_1 to examen_3.
    if (indice >= 161 && indice < NumTextosCurso)
        return QStringLiteral(":/course/examenes/examen_%1.txt").arg(indice - 160);
    for (int pack = 0; pack < NumPacks; ++pack) {
        const int inicio = InicioPack[pack];
        // Example: index 95 lies in pack 1, whose range is 81 to 120; it is below 101, so it is an
        // explanation, lesson (95 - 81) % 20 + 1 = 15, giving ":/course/pack1/explicacion_15.txt".
        if (indice >= inicio && indice < inicio + 2 * LeccionesPorPack) {
            const bool ejercicio = indice >= inicio + LeccionesPorPack;
            const int leccion = (indice - inicio) % LeccionesPorPack + 1;
            return QStringLiteral(":/course/pack%1/%2_%3.txt")
                .arg(pack)
                .arg(ejercicio ? QStringLiteral("ejercicio") : QStringLiteral("explicacion"))
                .arg(leccion, 2, 10, QChar(u'0'));
        }
    }
    // An index outside every range gives an empty path, which LeerTexto turns into an empty text.
    return QString();
}

const QStringList &TextosCurso() {
    // A function-local static is initialised only once, on the first call, so every resource is
    // read a single time.
    static const QStringList textos = [] {
        QStringList t;
        t.reserve(NumTextosCurso);
        for (int i = 0; i < NumTextosCurso; ++i)
            t.append(LeerTexto(ArchivoTextoCurso(i)));
        return t;
    }();
    return textos;
}

QString SufijoPack(int pack) {
    switch (pack) {
    case plTecladoNumerico:
        return QStringLiteral(" (Tec. Num)");
    case plSegundoMetodo:
        return QStringLiteral(" (2º Método)");
    case plTercerMetodo:
        return QStringLiteral(" (3º Método)");
    default:
        return QString();
    }
}

TCurso::TCurso() {
    const QStringList &t = TextosCurso();
    NormasGenerales = t[0];
    for (int pack = 0; pack < NumPacks; ++pack)
        for (int l = 0; l < LeccionesPorPack; ++l) {
            ExplicacionesPack[pack][l] = t[InicioPack[pack] + l];
            EjerciciosPack[pack][l] = t[InicioPack[pack] + LeccionesPorPack + l];
        }
    for (int i = 0; i < NumExamenes; ++i)
        TextosExamen[i] = t[161 + i];
    CopiarPack(plTecladoNormal);
}

void TCurso::CopiarPack(int pack) {
    if (pack < 0 || pack >= NumPacks) pack = plTecladoNormal;
    ExplicacionesActuales = ExplicacionesPack[pack];
    EjerciciosActuales = EjerciciosPack[pack];
}

} // namespace velotip
