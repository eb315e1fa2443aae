#pragma once

// A lesson made from the learner's own record: the keys they miss most (and type slowest),
// drilled with real words that use only the keys taught so far.

#include "history/base_historial.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <bitset>
#include <vector>

namespace velotip {

// The caption of the lesson name label while a weak-key lesson is practised.
QString NombreLeccionDebiles();

// Figures the record must reach before its weak keys are judged.
inline constexpr qint32 MinimoPulsacionesRegistro = 100;
// How many recent keystrokes the weak keys are judged over.
inline constexpr qint32 PulsacionesRecientesDebiles = 3000;
inline constexpr int MaximoTeclasDebiles = 3;
inline constexpr int LineasLeccionDebiles = 20;
// No word is repeated more often than this in one lesson.
inline constexpr int MaximoRepeticionesPalabra = 3;
// Below this many distinct words with a weak key, groups of letters fill in.
inline constexpr int MinimoPalabrasConDebil = 15;

// A set of characters, quick to test for the Latin-1 ones every course text is written in.
class TConjuntoTeclas {
  public:
    void Anadir(QChar c);
    void Anadir(QStringView texto);
    bool Contiene(QChar c) const {
        return c.unicode() < 256 ? latinas.test(c.unicode()) : otras.contains(c);
    }
    bool ContieneTodas(QStringView texto) const;
    // The characters in code order.
    QString Caracteres() const;
    bool Vacio() const { return latinas.none() && otras.isEmpty(); }

  private:
    std::bitset<256> latinas;
    QString otras;
};

// Every character the drills of `pack` use from lesson 1 to lesson `leccion` (1-20), and space.
TConjuntoTeclas TeclasEnsenadas(int pack, int leccion);

// Where the words come from: the built-in course's own texts and, when one can be read, a
// Spanish spelling dictionary used as a plain word list ("palabra/marcas" a line).
class TFuentePalabras {
  public:
    // The usual places of the system's Spanish dictionary.
    static QStringList RutasDiccionarioSistema();
    // Reads the course's texts and the first dictionary of `diccionarios` that can be read.
    explicit TFuentePalabras(const QStringList &diccionarios = RutasDiccionarioSistema());

    // Course words first, then the dictionary's, without repeats.
    const QStringList &Palabras() const { return palabras; }
    qsizetype PalabrasCurso() const { return numCurso; }
    // The dictionary read, empty when none could be.
    QString Diccionario() const { return diccionario; }
    // Position of a word in Palabras(), -1 when it is not there.
    qsizetype Indice(const QString &palabra) const;
    // Whether a word is one of the course's.
    bool DelCurso(const QString &palabra) const;

  private:
    void Anadir(const QString &palabra);
    QStringList palabras;
    QHash<QString, qsizetype> indice;
    qsizetype numCurso = 0;
    QString diccionario;
};

// The words of a source that use only the keys of a set, with an index by character. The source
// must outlive it.
class TPalabrasLeccion {
  public:
    TPalabrasLeccion(const TFuentePalabras &fuente, const TConjuntoTeclas &teclas);
    // Position of a word in Palabras(), -1 when it is not there.
    qsizetype Indice(const QString &palabra) const;
    const TConjuntoTeclas &Teclas() const { return teclas; }
    const QStringList &Palabras() const { return palabras; }
    // How many of Palabras() come from the course (they come first).
    qsizetype PalabrasCurso() const { return numCurso; }
    // Positions in Palabras() of the words holding c, ascending.
    const QList<qsizetype> &Con(QChar c) const;

  private:
    const TFuentePalabras *fuente;
    TConjuntoTeclas teclas;
    std::vector<qint32> deFuente; // position here of each word of the source, -1 when left out
    QStringList palabras;
    qsizetype numCurso = 0;
    QHash<QChar, QList<qsizetype>> indice;
};

// A key chosen for the lesson and why.
struct TTeclaDebil {
    QChar Tecla;
    double PorcentajeErrores = 0; // of its presses
    double Lentitud = 1;          // mean time of its hits over the learner's median, 1 when unknown
    double Puntuacion = 0;        // what the keys are ranked by
};

// Whether the record says enough: at least MinimoPulsacionesRegistro keystrokes and one key
// with MinimoPulsacionesTecla presses.
bool DatosSuficientes(const QHash<QChar, TResumenTecla> &teclas);

// The weak keys among `ensenadas` (space aside): keys with MinimoPulsacionesTecla presses, ranked
// by error rate and then by how slow their hits are against the learner's median; those above
// the average of the candidates, at least one and at most MaximoTeclasDebiles.
QList<TTeclaDebil> TeclasDebiles(const QHash<QChar, TResumenTecla> &teclas,
                                 const TConjuntoTeclas &ensenadas);

// The finger that types a key, "dedo corazón derecho"; on the keypad for the keypad pack.
// Empty when no finger is drawn for it.
QString DedoDeTecla(QChar c, int pack);

// "Teclas débiles: k (12 % de errores, dedo corazón derecho), …."
QString TextoTeclasDebiles(const QList<TTeclaDebil> &debiles, int pack);

// What the learner is told when the record is not enough yet.
QString MensajeSinDatosDebiles(const QHash<QChar, TResumenTecla> &teclas);

// The home-row keys next to a key, or next to the home key of its finger: what the letter
// groups are made of, besides the key itself.
QString VecinasFilaGuia(QChar c, int pack);

struct TLeccionDebiles {
    bool Suficientes = false; // false: show Mensaje, leave the practice as it is
    QString Mensaje;
    QList<TTeclaDebil> Debiles;
    QStringList Lineas;
    QString Texto;       // the lines separated by CR LF, ready for the practice
    QString Explicacion; // for the explanation panel
};

// Builds the lesson for pack `pack`, lessons 1 to `leccion` taught, lines of at most
// `anchoCaracteres` characters. The same record, words and generator state give the same lesson.
TLeccionDebiles GenerarLeccionDebiles(const QHash<QChar, TResumenTecla> &teclas,
                                      const TPalabrasLeccion &palabras, int pack,
                                      int anchoCaracteres, QRandomGenerator &azar);
TLeccionDebiles GenerarLeccionDebiles(const QHash<QChar, TResumenTecla> &teclas,
                                      const TFuentePalabras &fuente, int pack, int leccion,
                                      int anchoCaracteres, QRandomGenerator &azar);

} // namespace velotip
