#include "guides/manos.h"

#include "ui/fuentes.h"

#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QShowEvent>

#include <cstring>

namespace velotip {

namespace {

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

constexpr int kMeniqueIzq = 0;
constexpr int kPulgares = 4;
constexpr int kMeniqueDer = 8;

constexpr char16_t kConMayDerecha[] = u"QWERTASDFGZXCVBÉÁ";
constexpr char16_t kConMayIzquierda[] = u"POIUYÑLKJHMNÓÍÚ";
constexpr char16_t kAcentuadas[] = u"áéíóúÁÉÍÓÚ";
// Typed while the right thumb holds AltGr.
constexpr char16_t kConAltGr[] = u"€";

bool Contiene(const char16_t *lista, QChar c) {
    for (const char16_t *p = lista; *p; ++p)
        if (*p == c.unicode()) return true;
    return false;
}

constexpr QSize kCliente(410, 208);
constexpr QRect kPanelManos(0, 18, 409, 207);
constexpr QRect kImgManos(14, 21, 389, 177);
constexpr QRect kPanelManoDerecha(0, 16, 209, 209);
constexpr QRect kImagen1(3, 24, 198, 177);
constexpr int kLadoCirculo = 20;
constexpr int kAnchoEtiquetaMenique = 17;

} // namespace

const std::array<TDatosCirculo, NumCirculos> &Circulos() {
    return kCirculos;
}

int IndiceCirculo(const char *nombre) {
    for (int i = 0; i < NumCirculos; ++i)
        if (std::strcmp(kCirculos[i].Nombre, nombre) == 0) return i;
    return -1;
}

QList<TMarca> CirculosDe(QChar c) {
    QMap<int, QString> marcas;
    if (c.isNull()) return {};
    // The keypad first, then the main block; space is written "sp".
    for (int i = PrimerCirculoNumerico; i < NumCirculos; ++i)
        if (Contiene(kCirculos[i].Caracteres, c)) marcas[i] = QString(c);
    for (int i = 0; i < PrimerCirculoNumerico; ++i)
        if (Contiene(kCirculos[i].Caracteres, c))
            marcas[i] = i == kPulgares ? QStringLiteral("sp") : QString(c);
    // The right little finger presses the accent key before the vowel; the little finger of
    // the other hand holds Shift.
    if (Contiene(kAcentuadas, c)) marcas[kMeniqueDer] = QStringLiteral("´");
    if (Contiene(kConMayDerecha, c)) marcas[kMeniqueDer] = QStringLiteral("My");
    if (Contiene(kConMayIzquierda, c)) marcas[kMeniqueIzq] = QStringLiteral("My");
    if (Contiene(kConAltGr, c)) marcas[kPulgares] = QStringLiteral("Gr");

    QList<TMarca> lista;
    for (auto it = marcas.cbegin(); it != marcas.cend(); ++it)
        lista.append({it.key(), it.value()});
    return lista;
}

QString DescripcionDedos(const QList<TMarca> &marcas) {
    if (marcas.isEmpty()) return {};
    static constexpr const char16_t *kDedos[] = {u"meñique", u"anular", u"corazón", u"índice",
                                                 u"pulgar"};
    QStringList partes;
    for (const TMarca &m : marcas) {
        const TDatosCirculo &circulo = kCirculos[m.Circulo];
        QString dedo;
        if (m.Circulo == kPulgares)
            dedo = QStringLiteral("pulgares");
        else
            dedo =
                QString::fromUtf16(kDedos[int(circulo.dedo)]) +
                (m.Circulo < kPulgares ? QStringLiteral(" izquierdo") : QStringLiteral(" derecho"));
        if (circulo.Numerico) dedo += QStringLiteral(" en el teclado numérico");
        QString tecla = m.Texto;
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

// ---------------------------------------------------------------------------

TfManos::TfManos(QWidget *padre) : TVentanaGuia(padre, QStringLiteral("Manos"), kCliente) {
    const auto panel = [this](const QRect &geometria, const QString &dibujo,
                              const QRect &lugarDibujo) {
        auto *p = new QWidget(Cliente);
        p->setGeometry(geometria);
        p->setAutoFillBackground(true);
        QPalette fondo = p->palette();
        fondo.setColor(QPalette::Window, ColorPanelGuia);
        p->setPalette(fondo);
        Arrastrable(p);
        auto *imagen = new TDibujo(p, dibujo);
        imagen->setGeometry(lugarDibujo);
        Arrastrable(imagen);
        return p;
    };
    PanelManos = panel(kPanelManos, QStringLiteral(":/pictures/manos.svg"), kImgManos);
    PanelManoDerecha =
        panel(kPanelManoDerecha, QStringLiteral(":/pictures/mano_derecha.svg"), kImagen1);
    PanelManoDerecha->hide();
    Panel1->raise();

    for (const TDatosCirculo &d : kCirculos) {
        auto *circulo = new TFigura(d.Numerico ? PanelManoDerecha : PanelManos, TFigura::Circulo);
        circulo->setGeometry(d.X, d.Y, kLadoCirculo, kLadoCirculo);
        circulo->hide();
        Arrastrable(circulo);
        Figuras.append(circulo);
    }
    for (const TDatosCirculo &d : kCirculos) {
        auto *etiqueta = new QLabel(d.Numerico ? PanelManoDerecha : PanelManos);
        etiqueta->setTextFormat(Qt::PlainText);
        etiqueta->setFont(Fuente(QStringLiteral("Courier New"), 13));
        QPalette texto = etiqueta->palette();
        texto.setColor(QPalette::WindowText, Qt::black);
        etiqueta->setPalette(texto);
        etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
        etiqueta->move(d.EtiqX, d.EtiqY);
        if (d.dedo == Dedo::Menique) {
            etiqueta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            etiqueta->resize(kAnchoEtiquetaMenique, etiqueta->fontMetrics().height());
        }
        Etiquetas.append(etiqueta);
    }
    ColorearDedos(true);
}

void TfManos::PonerEtiqueta(int i, const QString &texto) {
    QLabel *etiqueta = Etiquetas[i];
    etiqueta->setText(texto);
    if (kCirculos[i].dedo != Dedo::Menique)
        etiqueta->resize(etiqueta->fontMetrics().horizontalAdvance(texto),
                         etiqueta->fontMetrics().height());
}

void TfManos::ColorearDedos(bool colorines) {
    for (int i = 0; i < NumCirculos; ++i) {
        Figuras[i]->hide();
        Figuras[i]->PonerBrush(colorines ? ColorDedo(kCirculos[i].dedo) : ColorTeclaNormal);
        PonerEtiqueta(i, QString());
    }
}

void TfManos::MarcarDedo(QChar c, bool colorines) {
    PanelManos->show();
    ColorearDedos(colorines);
    const QList<TMarca> marcas = CirculosDe(c);
    for (const TMarca &m : marcas) {
        Figuras[m.Circulo]->show();
        PonerEtiqueta(m.Circulo, m.Texto);
    }
    // What a screen reader says of the hands: the fingers marked for the next key.
    setAccessibleDescription(DescripcionDedos(marcas));
}

void TfManos::ModoManoDerecha(bool activo) {
    PanelManoDerecha->setVisible(activo);
    PonerAnchoCliente(activo ? kPanelManoDerecha.width() : kPanelManos.width());
}

void TfManos::Colocar(const QRect &ventanaPrincipal, const QRect &teclado) {
    if (!PuedeColocar()) return;
    QScreen *pantalla = QGuiApplication::screenAt(ventanaPrincipal.center());
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return;
    move(PosicionManos(ventanaPrincipal, frameGeometry().size(), teclado.width(),
                       pantalla->geometry()));
}

void TfManos::showEvent(QShowEvent *e) {
    TVentanaGuia::showEvent(e);
    if (e->spontaneous()) return;
    for (int i = 0; i < NumCirculos; ++i) {
        Figuras[i]->hide();
        PonerEtiqueta(i, QString());
    }
}

} // namespace velotip
