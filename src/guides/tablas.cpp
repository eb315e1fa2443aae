/*
 * Holds the fixed tables of the keyboard and hands guides and the lookups over them. kTeclas gives
 * each key shape its place, size, finger, hand, the characters it types and its caption; kCirculos
 * gives each fingertip circle its place, its label's place, and the characters its finger types.
 * TeclasDe turns a character into the sorted indices of the keys to light, adding Enter's second
 * shape and the Shift, accent and AltGr keys it needs. CirculosDe turns it into the circles to
 * mark with the text of each label, and DescripcionDedos turns those marks into a Spanish
 * sentence. All lookups scan the tables linearly and stop each character list at its terminating
 * zero.
 */
#include "guides/tablas.h"

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace velotip {

namespace {

// Short aliases keep each table row on a single line.
constexpr auto Cua = Figura::Cuadrado;
constexpr auto Rec = Figura::Rectangulo;
constexpr auto Men = Dedo::Menique;
constexpr auto Anu = Dedo::Anular;
constexpr auto Cor = Dedo::Corazon;
constexpr auto Ind = Dedo::Indice;
constexpr auto Pul = Dedo::Pulgar;
constexpr auto Izq = Mano::Izquierda;
constexpr auto Der = Mano::Derecha;

// Captions: the letter keys and the keypad 16 pixels, the rest of the main block 13, bold.
constexpr int L = 16;
constexpr int O = 13;

// The main block first, row by row, then the keypad. Characters are Windows-1252 code
// points, which are also their Unicode values here.
const std::array<TDatosTecla, NumTeclas> kTeclas{{
    {"Shapeprimera", false, 8, 8, 33, 33, Cua, Men, Izq, u"\\\u00AA\u00BA", u"ª\rº  \\", O, true},
    {"Shape1", false, 44, 8, 33, 33, Cua, Men, Izq, u"!1|", u"!\r1  |", O, true},
    {"Shape2", false, 80, 8, 33, 33, Cua, Anu, Izq, u"\"2@", u"\"\r2  @", O, true},
    {"Shape3", false, 116, 8, 33, 33, Cua, Cor, Izq, u"#3·", u"·\r3  #", O, true},
    {"Shape4", false, 152, 8, 33, 33, Cua, Ind, Izq, u"$4", u"$\r4", O, true},
    {"Shape5", false, 188, 8, 33, 33, Cua, Ind, Izq, u"%5", u"%\r5", O, true},
    {"Shape6", false, 232, 8, 33, 33, Cua, Ind, Der, u"&6¬", u"&&\r6  ¬", O, true},
    {"Shape7", false, 268, 8, 33, 33, Cua, Ind, Der, u"/7", u"/\r7", O, true},
    {"Shape8", false, 304, 8, 33, 33, Cua, Cor, Der, u"(8", u"(\r8", O, true},
    {"Shape9", false, 340, 8, 33, 33, Cua, Anu, Der, u")9", u")\r9", O, true},
    {"Shape0", false, 376, 8, 33, 33, Cua, Men, Der, u"0=", u"=\r0", O, true},
    {"ShapeInterCerrar", false, 412, 8, 33, 33, Cua, Men, Der, u"'?", u"?\r'", O, true},
    {"ShapeInterAbrir", false, 448, 8, 33, 33, Cua, Men, Der, u"¡¿", u"¿\r¡", O, true},
    {"ShapeBorrar", false, 484, 8, 66, 33, Rec, Men, Der, u"\b", u"Borrar", O, true},

    {"ShapeTab", false, 8, 44, 49, 33, Rec, Men, Izq, u"\t", u"Tab.", O, true},
    {"Shapeq", false, 60, 44, 33, 33, Cua, Men, Izq, u"Qq", u"Q", L, true},
    {"Shapew", false, 96, 44, 33, 33, Cua, Anu, Izq, u"Ww", u"W", L, true},
    {"Shapee", false, 132, 44, 33, 33, Cua, Cor, Izq, u"EeÉé€", u"E", L, true},
    {"Shaper", false, 168, 44, 33, 33, Cua, Ind, Izq, u"Rr", u"R", L, true},
    {"Shapet", false, 204, 44, 33, 33, Cua, Ind, Izq, u"Tt", u"T", L, true},
    {"Shapey", false, 248, 44, 33, 33, Cua, Ind, Der, u"Yy", u"Y", L, true},
    {"Shapeu", false, 284, 44, 33, 33, Cua, Ind, Der, u"UuÚú", u"U", L, true},
    {"Shapei", false, 320, 44, 33, 33, Cua, Cor, Der, u"IiÍí", u"I", L, true},
    {"Shapeo", false, 356, 44, 33, 33, Cua, Anu, Der, u"OoÓó", u"O", L, true},
    {"Shapep", false, 392, 44, 33, 33, Cua, Men, Der, u"Pp", u"P", L, true},
    {"Shapeelevado", false, 428, 44, 33, 33, Cua, Men, Der, u"[^`", u"^\r`  [", O, true},
    {"Shapeasterisco", false, 464, 44, 33, 33, Cua, Men, Der, u"*+]", u"*\r+  ]", O, true},
    {"Shapeintro1", false, 500, 44, 49, 33, Rec, Men, Der, u"\r", u"Intro", O, true},
    {"Shapeintro2", false, 512, 44, 37, 69, Rec, Men, Der, u"", u"", O, true},

    {"ShapeBloq", false, 8, 80, 61, 33, Rec, Men, Izq, u"\x14", u"Bloq\rMayús", O, true},
    {"Shapea", false, 72, 80, 33, 33, Cua, Men, Izq, u"AaÁá", u"A", L, true},
    {"Shapes", false, 108, 80, 33, 33, Cua, Anu, Izq, u"Ss", u"S", L, true},
    {"Shaped", false, 144, 80, 33, 33, Cua, Cor, Izq, u"Dd", u"D", L, true},
    {"Shapef", false, 180, 80, 33, 33, Cua, Ind, Izq, u"Ff", u"F", L, true},
    {"Shapeg", false, 216, 80, 33, 33, Cua, Ind, Izq, u"Gg", u"G", L, true},
    {"Shapeh", false, 260, 80, 33, 33, Cua, Ind, Der, u"Hh", u"H", L, true},
    {"Shapej", false, 296, 80, 33, 33, Cua, Ind, Der, u"Jj", u"J", L, true},
    {"Shapek", false, 332, 80, 33, 33, Cua, Cor, Der, u"Kk", u"K", L, true},
    {"Shapel", false, 368, 80, 33, 33, Cua, Anu, Der, u"Ll", u"L", L, true},
    {"Shapeenie", false, 404, 80, 33, 33, Cua, Men, Der, u"Ññ", u"Ñ", L, true},
    {"Shapedieresis", false, 440, 80, 33, 33, Cua, Men, Der, u"{¨´", u"¨\r´   {", O, true},
    // ç is typed on this key too, so it lights it like Ç.
    {"Shapecierrallave", false, 476, 80, 33, 33, Cua, Men, Der, u"}Çç", u"Ç\r    }", O, true},

    {"Shapemayizq", false, 8, 116, 45, 33, Rec, Men, Izq, u"\x10", u"May", O, true},
    {"Shapemayor", false, 56, 116, 33, 33, Cua, Men, Izq, u"<>", u">\r<", O, true},
    {"Shapez", false, 92, 116, 33, 33, Cua, Men, Izq, u"Zz", u"Z", L, true},
    {"Shapex", false, 128, 116, 33, 33, Cua, Anu, Izq, u"Xx", u"X", L, true},
    {"Shapec", false, 164, 116, 33, 33, Cua, Cor, Izq, u"Cc", u"C", L, true},
    {"Shapev", false, 200, 116, 33, 33, Cua, Ind, Izq, u"Vv", u"V", L, true},
    {"Shapeb", false, 236, 116, 33, 33, Cua, Ind, Izq, u"Bb", u"B", L, true},
    {"Shapen", false, 280, 116, 33, 33, Cua, Ind, Der, u"Nn", u"N", L, true},
    {"Shapem", false, 316, 116, 33, 33, Cua, Ind, Der, u"Mm", u"M", L, true},
    {"Shapepuntoycoma", false, 352, 116, 33, 33, Cua, Cor, Der, u",;", u";\r,", O, true},
    {"Shapedospuntos", false, 388, 116, 33, 33, Cua, Anu, Der, u".:", u":\r.", O, true},
    {"Shapeguion", false, 424, 116, 33, 33, Cua, Men, Der, u"-_", u"_\r-", O, true},
    {"Shapemayder", false, 460, 116, 89, 33, Rec, Men, Der, u"\x10", u"May", O, true},

    {"Shapectrlizq", false, 8, 152, 45, 33, Rec, Men, Izq, u"\x11", u"Ctrl", O, true},
    {"Shapealtizq", false, 56, 152, 45, 33, Rec, Men, Izq, u"\x12", u"Alt", O, true},
    {"Shapeespacio", false, 104, 152, 345, 33, Rec, Pul, Mano::Ambas, u" ", u"Espacio", O, true},
    {"Shapealtder", false, 452, 152, 45, 33, Rec, Men, Der, u"\x12", u"Alt", O, true},
    {"Shapectrlder", false, 500, 152, 45, 33, Rec, Men, Der, u"\x11", u"Ctrl", O, true},

    // The keypad.
    {"ShapeBloqNum", true, 8, 8, 33, 33, Cua, Ind, Der, u"", u"Bloq Num", 11, false},
    {"ShapeDivN", true, 44, 8, 33, 33, Cua, Cor, Der, u"/", u"/", L, true},
    {"ShapeAsteriscoN", true, 80, 8, 33, 33, Cua, Anu, Der, u"*", u"*", 21, true},
    {"ShapeMenosN", true, 116, 8, 33, 33, Cua, Men, Der, u"-", u"_", L, true},
    {"Shape7N", true, 8, 44, 33, 33, Rec, Ind, Der, u"7", u"7", L, true},
    {"Shape8N", true, 44, 44, 33, 33, Cua, Cor, Der, u"8", u"8", L, true},
    {"Shape9N", true, 80, 44, 33, 33, Cua, Anu, Der, u"9", u"9", L, true},
    {"ShapeMasN", true, 116, 44, 33, 69, Rec, Men, Der, u"+", u"+", L, true},
    {"Shape4N", true, 8, 80, 33, 33, Rec, Ind, Der, u"4", u"4", L, true},
    {"Shape5N", true, 44, 80, 33, 33, Cua, Cor, Der, u"5", u"5", L, true},
    {"Shape6N", true, 80, 80, 33, 33, Cua, Anu, Der, u"6", u"6", L, true},
    {"Shape1N", true, 8, 116, 33, 33, Rec, Ind, Der, u"1", u"1", L, true},
    {"Shape2N", true, 44, 116, 33, 33, Cua, Cor, Der, u"2", u"2", L, true},
    {"Shape3N", true, 80, 116, 33, 33, Cua, Anu, Der, u"3", u"3", L, true},
    {"ShapeIntroN", true, 116, 116, 33, 69, Rec, Men, Der, u"\r", u"Intro", 13, false},
    {"Shape0N", true, 8, 152, 69, 33, Rec, Pul, Der, u"0", u"0", L, true},
    {"ShapePuntoN", true, 80, 152, 33, 33, Cua, Anu, Der, u".", u"·", L, true},
}};

// The circles sit on the fingertips of the pictures; the little-finger labels are 17 pixels
// wide with the text centred, the others take the width of their text.
const std::array<TDatosCirculo, NumCirculos> kCirculos{{
    {"Shape1", "Label1", false, 22, 52, 24, 54, Dedo::Menique, u"!1AQZaqzªºÁá\\"},
    {"Shape2", "Label2", false, 64, 16, 70, 18, Dedo::Anular, u"2SWXswx\"@"},
    {"Shape3", "Label3", false, 96, 4, 102, 6, Dedo::Corazon, u"#3CDEcde·Éé€"},
    {"Shape4", "Label4", false, 144, 26, 150, 28, Dedo::Indice, u"$%45BFGRTVbfgrtv"},
    {"Shape5", "Label5", false, 198, 116, 201, 118, Dedo::Pulgar, u" "},
    {"Shape6", "Label6", false, 250, 26, 256, 28, Dedo::Indice, u"&/67HJMNUYhjmnuyÚú"},
    {"Shape7", "Label7", false, 298, 4, 304, 6, Dedo::Corazon, u"(,8;IKikÍí"},
    {"Shape8", "Label8", false, 328, 16, 334, 18, Dedo::Anular, u").9:LOloÓó"},
    {"Shape9", "Label9", false, 374, 52, 376, 54, Dedo::Menique, u"-0=?P_p¡¿Ññ*+[]{}"},
    {"Shape5N", "Label5N", true, -2, 116, 1, 118, Dedo::Pulgar, u"0"},
    {"Shape6N", "Label6N", true, 50, 26, 56, 28, Dedo::Indice, u"147"},
    {"Shape7N", "Label7N", true, 98, 4, 104, 6, Dedo::Corazon, u"/258"},
    {"Shape8N", "Label8N", true, 128, 16, 134, 18, Dedo::Anular, u"*.369"},
    {"Shape9N", "Label9N", true, 174, 52, 176, 54, Dedo::Menique, u"\r+-"},
}};

// The circles of the left little finger, the thumbs and the right little finger.
constexpr int kMeniqueIzq = 0;
// These indices must match the row order of kCirculos: row 0 is the left little finger, row 4 the
// thumb that types space, and row 8 the right little finger.
constexpr int kPulgares = 4;
constexpr int kMeniqueDer = 8;

// Capital letters typed with the right Shift (left-hand letters) and with the left Shift.
constexpr char16_t kConMayDerecha[] = u"QWERTASDFGZXCVBÉÁ";
// The two Shift lists share no letter, so a capital lights one Shift key and marks one little
// finger; a character in neither list gets no Shift at all.
constexpr char16_t kConMayIzquierda[] = u"POIUYÑLKJHMNÓÍÚ";
// Vowels that need the accent key first.
constexpr char16_t kAcentuadas[] = u"áéíóúÁÉÍÓÚ";
// The euro sign is the third character of the E key: AltGr is held while it is pressed.
constexpr char16_t kConAltGr[] = u"€";

// Scans up to the terminating zero, so an empty list never matches and neither does a null
// character; this is also why Shapeintro2, whose list is empty, is never lit by content and has to
// be added explicitly in TeclasDe.
bool Contiene(const char16_t *lista, QChar c) {
    for (const char16_t *p = lista; *p; ++p)
        if (*p == c.unicode()) return true;
    return false;
}

// Index of the entry of `tabla` with that name, -1 when there is none.
template <typename T, size_t N>
int IndicePorNombre(const std::array<T, N> &tabla, const char *nombre) {
    // First match wins; names are compared as C strings.
    for (size_t i = 0; i < N; ++i)
        if (std::strcmp(tabla[i].Nombre, nombre) == 0) return int(i);
    return -1;
}

} // namespace

const std::array<TDatosTecla, NumTeclas> &Teclas() {
    return kTeclas;
}

int IndiceTecla(const char *nombre) {
    return IndicePorNombre(kTeclas, nombre);
}

// A null character lights nothing. The five key indices are looked up by name once, on the first
// call, and kept in static locals.
QList<int> TeclasDe(QChar c) {
    QList<int> lit;
    if (c.isNull()) return lit;
    for (int i = 0; i < NumTeclas; ++i)
        if (Contiene(kTeclas[i].Caracteres, c)) lit.append(i);
    // Enter is one key made of two shapes.
    static const int intro2 = IndiceTecla("Shapeintro2");
    static const int mayDerecha = IndiceTecla("Shapemayder");
    static const int mayIzquierda = IndiceTecla("Shapemayizq");
    static const int dieresis = IndiceTecla("Shapedieresis");
    static const int altGr = IndiceTecla("Shapealtder");
    // Example: Enter lights Shapeintro1 (27) and ShapeIntroN (74) by content, and 28 is added
    // here, giving [27, 28, 74].
    if (c == QChar(13)) lit.append(intro2);
    if (Contiene(kConMayDerecha, c)) lit.append(mayDerecha);
    if (Contiene(kConMayIzquierda, c)) lit.append(mayIzquierda);
    if (Contiene(kAcentuadas, c)) lit.append(dieresis);
    if (Contiene(kConAltGr, c)) lit.append(altGr);
    // Sorting and removing duplicates give ascending indices whatever the order of the appends;
    // for example 'É' gives Shapee 17, Shapedieresis 40 and Shapemayder 54.
    std::sort(lit.begin(), lit.end());
    lit.erase(std::unique(lit.begin(), lit.end()), lit.end());
    return lit;
}

// Turns a stored caption into display text: each '\r' becomes a line break and "&&" becomes a
// single '&', so u"&&\r6  ¬" gives "&\n6  ¬".
QString TextoRotulo(const char16_t *rotulo) {
    QString texto = QString::fromUtf16(rotulo);
    texto.replace(u'\r', u'\n');
    texto.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return texto;
}

const std::array<TDatosCirculo, NumCirculos> &Circulos() {
    return kCirculos;
}

int IndiceCirculo(const char *nombre) {
    return IndicePorNombre(kCirculos, nombre);
}

// A map keyed by circle index keeps one mark per circle, lets a later write replace an earlier
// one, and yields the marks in ascending circle order.
QList<TMarca> CirculosDe(QChar c) {
    QMap<int, QString> marcas;
    if (c.isNull()) return {};
    // The keypad first, then the main block; space is written "sp".
    for (int i = PrimerCirculoNumerico; i < NumCirculos; ++i)
        if (Contiene(kCirculos[i].Caracteres, c)) marcas[i] = QString(c);
    // The keypad and main-block loops cover disjoint circle indices; a character typed on both
    // pads marks one circle on each, so '0' gives [(8, "0"), (9, "0")].
    for (int i = 0; i < PrimerCirculoNumerico; ++i)
        if (Contiene(kCirculos[i].Caracteres, c))
            marcas[i] = i == kPulgares ? QStringLiteral("sp") : QString(c);
    // The right little finger presses the accent key before the vowel; the little finger of
    // the other hand holds Shift.
    if (Contiene(kAcentuadas, c)) marcas[kMeniqueDer] = QStringLiteral("´");
    if (Contiene(kConMayDerecha, c)) marcas[kMeniqueDer] = QStringLiteral("My");
    if (Contiene(kConMayIzquierda, c)) marcas[kMeniqueIzq] = QStringLiteral("My");
    if (Contiene(kConAltGr, c)) marcas[kPulgares] = QStringLiteral("Gr");

    // Converts the map into the list form that MarcarDedo and DescripcionDedos read.
    QList<TMarca> lista;
    for (auto it = marcas.cbegin(); it != marcas.cend(); ++it)
        lista.append({it.key(), it.value()});
    return lista;
}

// Out-of-range circles give an empty name; circle 4 is named in the plural, since the space mark
// stands for both thumbs.
QString NombreDedo(int circulo) {
    if (circulo < 0 || circulo >= NumCirculos) return {};
    if (circulo == kPulgares) return QStringLiteral("pulgares");
    static constexpr const char16_t *kDedos[] = {u"meñique", u"anular", u"corazón", u"índice",
                                                 u"pulgar"};
    // The right-hand picture of the keypad pack holds only right fingers.
    const bool izquierdo = circulo < kPulgares;
    // kDedos is indexed by the integer value of the circle's finger, so its order must follow
    // Dedo's enumerators; for example circle 11 gives "corazón derecho".
    return QString::fromUtf16(kDedos[int(kCirculos[circulo].dedo)]) +
           (izquierdo ? QStringLiteral(" izquierdo") : QStringLiteral(" derecho"));
}

// No marks give an empty string. Example: the marks of 'á' give "Dedos marcados: meñique izquierdo
// (á), meñique derecho (acento)".
QString DescripcionDedos(const QList<TMarca> &marcas) {
    if (marcas.isEmpty()) return {};
    QStringList partes;
    for (const TMarca &m : marcas) {
        const TDatosCirculo &circulo = kCirculos[m.Circulo];
        QString dedo = NombreDedo(m.Circulo);
        if (circulo.Numerico) dedo += QStringLiteral(" en el teclado numérico");
        QString tecla = m.Texto;
        // Turns the short codes written by CirculosDe, and the keypad Enter's '\r', back into
        // words for the screen reader; any other text is kept as the typed character.
        if (tecla == QLatin1String("sp"))
            tecla = QStringLiteral("espacio");
        else if (tecla == QLatin1String("My"))
            tecla = QStringLiteral("mayúsculas");
        else if (tecla == QLatin1String("Gr"))
            tecla = QStringLiteral("AltGr");
        else if (tecla == u"´")
            tecla = QStringLiteral("acento");
        else if (tecla == u"\r")
            tecla = QStringLiteral("Intro");
        partes << dedo + QStringLiteral(" (") + tecla + u')';
    }
    return QStringLiteral("Dedos marcados: ") + partes.join(QStringLiteral(", "));
}

} // namespace velotip
