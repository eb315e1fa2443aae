#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace velotip {

// The course packs; the value is also the position of the pack's item in its menu.
enum TPackLecciones : qint32 {
    plTecladoNormal = 0,
    plTecladoNumerico = 1,
    plSegundoMetodo = 2,
    plTercerMetodo = 3,
};

constexpr int NumPacks = 4;
constexpr int LeccionesPorPack = 20;
constexpr int NumExamenes = 3;
constexpr int NumTextosCurso = 164;

// The course texts carried inside the program, in the order of the table: the general advice,
// then explanations and drills of packs 0, 2, 1 and 3, then the three exams. Lines are
// separated by CR LF. Built once from the resource files.
const QStringList &TextosCurso();

// Resource file of each entry of the table.
QString ArchivoTextoCurso(int indice);

// Suffix of the lesson label for a pack (" (Tec. Num)", ...).
QString SufijoPack(int pack);

// The pack arrays and the texts of the selected pack.
class TCurso {
  public:
    TCurso();

    std::array<std::array<QString, LeccionesPorPack>, NumPacks> ExplicacionesPack;
    std::array<std::array<QString, LeccionesPorPack>, NumPacks> EjerciciosPack;
    std::array<QString, LeccionesPorPack> ExplicacionesActuales;
    std::array<QString, LeccionesPorPack> EjerciciosActuales;
    QString NormasGenerales;
    std::array<QString, NumExamenes> TextosExamen;

    // Makes the given pack's texts the current ones; out-of-range values fall back to pack 0.
    void CopiarPack(int pack);
};

} // namespace velotip
