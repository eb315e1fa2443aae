#pragma once

// The tables both guides are drawn from: every key of the on-screen keyboard and every circle
// of the hands, the finger that types each character, and the keys held with it (Shift, the
// accent key, AltGr). Plain data and rules, without widgets.

#include <QChar>
#include <QList>
#include <QString>

#include <array>

namespace velotip {

// The fingers, for their colours. The keyboard and the hands use the same ones.
enum class Dedo { Menique, Anular, Corazon, Indice, Pulgar };

// How a key or a circle is drawn: a rounded square centred in its box, a rounded rectangle,
// or a circle.
enum class Figura { Cuadrado, Rectangulo, Circulo };

// The hand that types a key; the space bar is shared.
enum class Mano { Izquierda, Derecha, Ambas };

// One key of the on-screen keyboard.
struct TDatosTecla {
    const char *Nombre;
    bool Numerico;                // on the keypad panel rather than the main block
    int Izq, Arriba, Ancho, Alto; // inside its panel
    Figura forma;
    Dedo dedo;
    Mano mano;                  // the keypad is typed with the right hand
    const char16_t *Caracteres; // the characters that light it
    const char16_t *Rotulo;     // "\r" starts the second line, "&&" shows one "&"
    int Pixeles;                // caption size, Arial
    bool Negrita;
};

inline constexpr int NumTeclas = 77;
inline constexpr int PrimeraTeclaNumerica = 60;

const std::array<TDatosTecla, NumTeclas> &Teclas();

// Index of the key with that name, -1 when there is none.
int IndiceTecla(const char *nombre);

// The keys lit for the character c: the keys it is typed with on both panels, Shift for the
// capital letters, the accent key for the accented vowels and AltGr for the euro sign. Sorted.
QList<int> TeclasDe(QChar c);

// The text a key caption shows.
QString TextoRotulo(const char16_t *rotulo);

// A circle on a fingertip, and the label written in it.
struct TDatosCirculo {
    const char *Nombre;
    const char *Etiqueta;
    bool Numerico;    // on the right-hand picture of the keypad pack
    int X, Y;         // the circle, inside its panel
    int EtiqX, EtiqY; // its label
    Dedo dedo;
    const char16_t *Caracteres; // typed with this finger
};

inline constexpr int NumCirculos = 14;
inline constexpr int PrimerCirculoNumerico = 9;

const std::array<TDatosCirculo, NumCirculos> &Circulos();

// Index of the circle with that name, -1 when there is none.
int IndiceCirculo(const char *nombre);

// A circle shown for a character, with its label.
struct TMarca {
    int Circulo;
    QString Texto;
    bool operator==(const TMarca &) const = default;
};

// The circles shown for the character c, by circle: the finger that types it on either
// picture, plus the right little finger for the accent key and the little finger that holds
// Shift for a capital letter (these last ones win over a label already written), and the
// thumbs, written "Gr", for a character typed with AltGr.
QList<TMarca> CirculosDe(QChar c);

// The finger of a circle as a learner reads it: "corazón derecho", "meñique izquierdo",
// "pulgares" for the circle between the thumbs.
QString NombreDedo(int circulo);

// What a screen reader says of the hands for these circles: "Dedos marcados: " and, for each
// circle, the finger and what it presses: "índice izquierdo (f)", "pulgares (espacio)",
// "meñique derecho (mayúsculas)". Empty when there is no circle.
QString DescripcionDedos(const QList<TMarca> &marcas);

} // namespace velotip
