#include "guides/teclado.h"

#include "practice/motor_practica.h"
#include "ui/fuentes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <cstring>

namespace velotip {

namespace {

constexpr auto Cua = TFigura::Cuadrado;
constexpr auto Rec = TFigura::Rectangulo;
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

// Capital letters typed with the right Shift (left-hand letters) and with the left Shift.
constexpr char16_t kConMayDerecha[] = u"QWERTASDFGZXCVBÉÁ";
constexpr char16_t kConMayIzquierda[] = u"POIUYÑLKJHMNÓÍÚ";
// Vowels that need the accent key first.
constexpr char16_t kAcentuadas[] = u"áéíóúÁÉÍÓÚ";
// The euro sign is the third character of the E key: AltGr is held while it is pressed.
constexpr char16_t kConAltGr[] = u"€";

bool Contiene(const char16_t *lista, QChar c) {
    for (const char16_t *p = lista; *p; ++p)
        if (*p == c.unicode()) return true;
    return false;
}

// The patch of the Enter key sits over its lower part.
constexpr QRect kParcheIntro(513, 72, 35, 13);

constexpr QSize kCliente(552, 208);
constexpr int kAltoPaneles = 193;
constexpr int kAnchoTeclado = 553;
constexpr int kAnchoTecladoN = 161;

} // namespace

const std::array<TDatosTecla, NumTeclas> &Teclas() {
    return kTeclas;
}

int IndiceTecla(const char *nombre) {
    for (int i = 0; i < NumTeclas; ++i)
        if (std::strcmp(kTeclas[i].Nombre, nombre) == 0) return i;
    return -1;
}

QList<int> TeclasDe(QChar c) {
    QList<int> lit;
    if (c.isNull()) return lit;
    for (int i = 0; i < NumTeclas; ++i)
        if (Contiene(kTeclas[i].Caracteres, c)) lit.append(i);
    // Enter is one key made of two shapes.
    if (c == QChar(13)) lit.append(IndiceTecla("Shapeintro2"));
    if (Contiene(kConMayDerecha, c)) lit.append(IndiceTecla("Shapemayder"));
    if (Contiene(kConMayIzquierda, c)) lit.append(IndiceTecla("Shapemayizq"));
    if (Contiene(kAcentuadas, c)) lit.append(IndiceTecla("Shapedieresis"));
    if (Contiene(kConAltGr, c)) lit.append(IndiceTecla("Shapealtder"));
    std::sort(lit.begin(), lit.end());
    lit.erase(std::unique(lit.begin(), lit.end()), lit.end());
    return lit;
}

QString TextoRotulo(const char16_t *rotulo) {
    QString texto = QString::fromUtf16(rotulo);
    texto.replace(u'\r', u'\n');
    texto.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return texto;
}

// ---------------------------------------------------------------------------

TFTeclado::TFTeclado(QWidget *padre) : TVentanaGuia(padre, QStringLiteral("Teclado"), kCliente) {
    const auto panel = [this](int ancho) {
        auto *p = new QWidget(Cliente);
        p->setGeometry(0, 16, ancho, kAltoPaneles);
        p->setAutoFillBackground(true);
        QPalette fondo = p->palette();
        fondo.setColor(QPalette::Window, ColorPanelGuia);
        p->setPalette(fondo);
        Arrastrable(p);
        return p;
    };
    PanelTeclado = panel(kAnchoTeclado);
    PanelTecladoN = panel(kAnchoTecladoN);
    PanelTecladoN->hide();
    Panel1->raise();

    for (const TDatosTecla &d : kTeclas) {
        auto *forma = new TFigura(d.Numerico ? PanelTecladoN : PanelTeclado, d.forma);
        forma->setGeometry(d.Izq, d.Arriba, d.Ancho, d.Alto);
        Arrastrable(forma);
        Formas.append(forma);
    }
    // The upper part of Enter lies over the lower one; the patch hides the line between them.
    Formas[IndiceTecla("Shapeintro2")]->stackUnder(Formas[IndiceTecla("Shapeintro1")]);
    LabelIntrotapar = new QLabel(PanelTeclado);
    LabelIntrotapar->setGeometry(kParcheIntro);
    LabelIntrotapar->setAutoFillBackground(true);

    // Captions lie over the shapes and let the presses through to them.
    for (const TDatosTecla &d : kTeclas) {
        auto *rotulo = new QLabel(TextoRotulo(d.Rotulo), d.Numerico ? PanelTecladoN : PanelTeclado);
        const int ancho = d.forma == TFigura::Cuadrado ? 25 : d.Ancho - 4;
        rotulo->setGeometry(d.Izq + 4, d.Arriba, ancho, d.Alto);
        rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setFont(Fuente(QStringLiteral("Arial"), d.Pixeles, d.Negrita));
        rotulo->setWordWrap(d.Pixeles == 11);
        QPalette texto = rotulo->palette();
        texto.setColor(QPalette::WindowText, Qt::black);
        rotulo->setPalette(texto);
        rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
        Rotulos.append(rotulo);
    }

    ColorearTeclas(true);

    Timer1.setInterval(300);
    connect(&Timer1, &QTimer::timeout, this, &TFTeclado::Timer1Timer);
    Timer1.start();
    // A closed keyboard blinks no more: opened again with no text in progress, its keys must stay
    // silver rather than take the colours of a character typed long ago.
    connect(this, &TVentanaGuia::cerrado, this, [this] { Timer1.stop(); });
}

QColor TFTeclado::ColorParche() const {
    return LabelIntrotapar->palette().color(QPalette::Window);
}

void TFTeclado::PonerColor(int i, const QColor &color) {
    Formas[i]->PonerBrush(color);
    if (i == IndiceTecla("Shapeintro1")) {
        QPalette p = LabelIntrotapar->palette();
        p.setColor(QPalette::Window, color);
        LabelIntrotapar->setPalette(p);
    }
}

void TFTeclado::ColorearTodas(const QColor &color) {
    for (int i = 0; i < NumTeclas; ++i)
        PonerColor(i, color);
}

void TFTeclado::ColorearTeclas(bool colorines) {
    for (int i = 0; i < NumTeclas; ++i)
        PonerColor(i, colorines ? ColorDedo(kTeclas[i].dedo) : ColorTeclaNormal);
}

void TFTeclado::IluminarTecla(QChar c, bool colorines) {
    // What a screen reader says of the keyboard: the key that comes next.
    if (c != QChar(0xFF))
        setAccessibleDescription(c.isNull() ? QString()
                                            : QStringLiteral("Siguiente tecla: ") + NombreTecla(c));
    ultimosColores = colorines;
    ColorearTeclas(colorines);

    if (c.isNull()) {
        Timer1.stop();
    } else if (c != QChar(0xFF)) {
        teclaParpadeo = c;
        if (!Timer1.isActive()) Timer1.start();
    }

    for (int i : TeclasDe(c))
        PonerColor(i, ColorResaltado);
}

void TFTeclado::Timer1Timer() {
    const bool colorines = OpcionColores ? OpcionColores() : ultimosColores;
    if (faseParpadeo) {
        IluminarTecla(QChar(0xFF), colorines);
        faseParpadeo = false;
    } else {
        IluminarTecla(teclaParpadeo, colorines);
        faseParpadeo = true;
    }
}

void TFTeclado::ModoTecladoNumerico(bool activo) {
    PanelTecladoN->setVisible(activo);
    PonerAnchoCliente(activo ? kAnchoTecladoN : kAnchoTeclado);
}

void TFTeclado::Colocar(const QRect &ventanaPrincipal) {
    if (!PuedeColocar()) return;
    QScreen *pantalla = QGuiApplication::screenAt(ventanaPrincipal.center());
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const int anchoManos = Manos ? Manos->frameGeometry().width() : 0;
    move(PosicionTeclado(ventanaPrincipal, frameGeometry().size(), anchoManos,
                         pantalla->geometry()));
}

void TFTeclado::showEvent(QShowEvent *e) {
    TVentanaGuia::showEvent(e);
    if (!e->spontaneous()) ColorearTodas(ColorPlateado);
}

} // namespace velotip
