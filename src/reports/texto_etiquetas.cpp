/*
 * Reads tagged text into a list of steps, lays the steps out as drawn pieces, and measures or
 * paints those pieces. AnalizarTextoEtiquetas turns the text into TOrdenEtiqueta steps, and
 * ColorDeEtiqueta resolves colour tags along the way. TPluma runs the steps in order, carrying
 * position, font and colour from one step to the next, and records TTrozoDibujado pieces.
 * TamanoTextoColores and DrawColoredText both go through DisponerTextoColores, so measuring and
 * painting use the same layout, while TextoSinEtiquetas keeps only the characters and breaks.
 */
#include "reports/texto_etiquetas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <array>

namespace velotip {

namespace {

// Each entry pairs a colour name with its fixed RGB value.
struct TNombreColor {
    const char *nombre;
    QRgb rgb;
};

// The sixteen fixed colours.
constexpr std::array<TNombreColor, 16> kColoresFijos = {{
    {"clBlack", qRgb(0, 0, 0)},
    {"clMaroon", qRgb(128, 0, 0)},
    {"clGreen", qRgb(0, 128, 0)},
    {"clOlive", qRgb(128, 128, 0)},
    {"clNavy", qRgb(0, 0, 128)},
    {"clPurple", qRgb(128, 0, 128)},
    {"clTeal", qRgb(0, 128, 128)},
    {"clGray", qRgb(128, 128, 128)},
    {"clSilver", qRgb(192, 192, 192)},
    {"clRed", qRgb(255, 0, 0)},
    {"clLime", qRgb(0, 255, 0)},
    {"clYellow", qRgb(255, 255, 0)},
    {"clBlue", qRgb(0, 0, 255)},
    {"clFuchsia", qRgb(255, 0, 255)},
    {"clAqua", qRgb(0, 255, 255)},
    {"clWhite", qRgb(255, 255, 255)},
}};

// Each entry pairs a colour name with the palette group and role read for it at lookup time.
struct TNombreSistema {
    const char *nombre;
    QPalette::ColorGroup grupo;
    QPalette::ColorRole papel;
};

// The desktop's colours by kind, taken from the application palette.
constexpr std::array<TNombreSistema, 25> kColoresSistema = {{
    {"clScrollBar", QPalette::Active, QPalette::Button},
    {"clBackground", QPalette::Active, QPalette::Dark},
    {"clActiveCaption", QPalette::Active, QPalette::Highlight},
    {"clInactiveCaption", QPalette::Inactive, QPalette::Highlight},
    {"clMenu", QPalette::Active, QPalette::Window},
    {"clWindow", QPalette::Active, QPalette::Base},
    {"clWindowFrame", QPalette::Active, QPalette::Shadow},
    {"clMenuText", QPalette::Active, QPalette::WindowText},
    {"clWindowText", QPalette::Active, QPalette::Text},
    {"clCaptionText", QPalette::Active, QPalette::HighlightedText},
    {"clActiveBorder", QPalette::Active, QPalette::Window},
    {"clInactiveBorder", QPalette::Inactive, QPalette::Window},
    {"clAppWorkSpace", QPalette::Active, QPalette::Mid},
    {"clHighlight", QPalette::Active, QPalette::Highlight},
    {"clHighlightText", QPalette::Active, QPalette::HighlightedText},
    {"clBtnFace", QPalette::Active, QPalette::Button},
    {"clBtnShadow", QPalette::Active, QPalette::Dark},
    {"clGrayText", QPalette::Disabled, QPalette::Text},
    {"clBtnText", QPalette::Active, QPalette::ButtonText},
    {"clInactiveCaptionText", QPalette::Inactive, QPalette::HighlightedText},
    {"clBtnHighlight", QPalette::Active, QPalette::Light},
    {"cl3DDkShadow", QPalette::Active, QPalette::Shadow},
    {"cl3DLight", QPalette::Active, QPalette::Midlight},
    {"clInfoText", QPalette::Active, QPalette::ToolTipText},
    {"clInfoBk", QPalette::Active, QPalette::ToolTipBase},
}};

// Upper-cases ASCII a-z only; accented letters stay as they are.
QString MayusculasAscii(QString texto) {
    // Only a to z are raised, so the tag comparisons work without touching accented letters.
    for (QChar &c : texto)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return texto;
}

std::optional<QColor> ColorHexadecimal(QStringView cifras) {
    // Up to eight digits: a whole 32-bit colour value. Only its low three bytes make the
    // colour.
    if (cifras.isEmpty() || cifras.size() > 8) return std::nullopt;
    quint32 valor = 0;
    for (QChar c : cifras) {
        int digito;
        if (c >= u'0' && c <= u'9')
            digito = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F')
            digito = c.unicode() - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digito = c.unicode() - u'a' + 10;
        else
            return std::nullopt;
        // Each digit shifts the value four bits left. For example, "0000FF" builds up to 0xFF.
        valor = valor << 4 | quint32(digito);
    }
    // Red comes from the lowest byte and blue from the third, so "0000FF" gives red 255 and
    // "FF0000" gives blue 255. An eighth-digit top byte is ignored.
    return QColor(int(valor & 0xFF), int(valor >> 8 & 0xFF), int(valor >> 16 & 0xFF));
}

// The pen: where the next piece goes and the line it belongs to, shared by every run of one
// layout. Right and bottom edges are exclusive (left + width, top + height).
class TPluma {
  public:
    TPluma(const QRect &rect, const QFont &fuente, const QColor &color,
           const QPaintDevice *dispositivo)
        : m_izquierda(rect.x()), m_arriba(rect.y()), m_derecha(rect.x() + rect.width()),
          m_abajo(rect.y() + rect.height()), m_fuente(fuente), m_color(color),
          m_dispositivo(dispositivo) {
        // The first line's height is measured in the starting font.
        L = {m_izquierda, m_arriba, m_derecha, m_arriba + AltoLinea()};
    }

    // Style steps only change the font or colour used for later pieces; pieces already recorded
    // keep the copies taken when they were placed.
    void Ejecutar(const TOrdenEtiqueta &orden) {
        switch (orden.Tipo) {
        case TOrdenEtiqueta::Texto:
            DrawRun(orden.Letras);
            break;
        case TOrdenEtiqueta::Salto:
            SaltoDeLinea();
            break;
        case TOrdenEtiqueta::Negrita:
            m_fuente.setBold(orden.Activar);
            break;
        case TOrdenEtiqueta::Cursiva:
            m_fuente.setItalic(orden.Activar);
            break;
        case TOrdenEtiqueta::Subrayado:
            m_fuente.setUnderline(orden.Activar);
            break;
        case TOrdenEtiqueta::Color:
            m_color = orden.ColorTexto;
            break;
        }
    }

    QList<TTrozoDibujado> Trozos;

  private:
    struct TLinea {
        int izquierda, arriba, derecha, abajo;
    };

    QFontMetrics Medidas() const {
        return m_dispositivo ? QFontMetrics(m_fuente, m_dispositivo) : QFontMetrics(m_fuente);
    }
    // H: the height of "Wg" in the font in force now.
    int AltoLinea() const { return qMax(1, Medidas().size(0, QStringLiteral("Wg")).height()); }
    int Ancho(const QString &texto) const { return Medidas().horizontalAdvance(texto); }

    // A new line starts at the old line's bottom, and its height is measured in the font in force
    // at the break.
    void SaltoDeLinea() {
        L.izquierda = m_izquierda;
        L.derecha = m_derecha;
        L.arriba = L.abajo;
        L.abajo = L.arriba + AltoLinea();
    }

    void Dibujar(const QString &letras) {
        if (letras.isEmpty()) return;
        // The piece copies the current font and colour, so later style steps do not change it.
        Trozos.append({QPoint(L.izquierda, L.arriba), letras, m_color, m_fuente});
    }

    void DrawRun(QString run) {
        while (!run.isEmpty()) {
            // Once a line starts below the bottom edge, the rest of the run is dropped. Tops only
            // grow, so every later run stops here too.
            if (L.arriba > m_abajo) return;
            const int ancho = Ancho(run);
            const int sitio = L.derecha - L.izquierda;
            // A run that fits is placed whole and the pen moves right by its width.
            if (ancho <= sitio) {
                Dibujar(run);
                L.izquierda += ancho;
                return;
            }
            // The longest beginning that fits, a whole character (surrogate pair) at a time.
            qsizetype cabe = 0;
            // Each growing prefix is measured from the start of the run, so the fit counts the
            // widths of the characters already taken.
            for (qsizetype n = 0; n < run.size();) {
                qsizetype siguiente = n + 1;
                if (run.at(n).isHighSurrogate() && siguiente < run.size() &&
                    run.at(siguiente).isLowSurrogate())
                    ++siguiente;
                if (Ancho(run.left(siguiente)) > sitio) break;
                cabe = n = siguiente;
            }
            // When not even the first character fits, nothing is placed and the pen still moves
            // down a line.
            Dibujar(run.left(cabe));
            run.remove(0, cabe);
            SaltoDeLinea();
        }
    }

    const int m_izquierda, m_arriba, m_derecha, m_abajo;
    TLinea L{};
    QFont m_fuente;
    QColor m_color;
    const QPaintDevice *m_dispositivo;
};

} // namespace

std::optional<QColor> ColorDeEtiqueta(const QString &valor) {
    // After "$" the digits are read as hexadecimal, with red in the low byte.
    if (valor.startsWith(u'$')) return ColorHexadecimal(QStringView(valor).mid(1));

    // The "cl" prefix lets "red" match "clRed". Fixed colours are tried first, then system
    // colours, then "None".
    const QString nombre = QStringLiteral("cl") + valor;
    for (const TNombreColor &c : kColoresFijos)
        if (nombre.compare(QLatin1String(c.nombre), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(c.rgb);
    for (const TNombreSistema &c : kColoresSistema)
        if (nombre.compare(QLatin1String(c.nombre), Qt::CaseInsensitive) == 0)
            return QGuiApplication::palette().color(c.grupo, c.papel);
    if (nombre.compare(QLatin1String("clNone"), Qt::CaseInsensitive) == 0)
        return QColor(Qt::transparent);
    return std::nullopt;
}

QList<TOrdenEtiqueta> AnalizarTextoEtiquetas(const QString &texto) {
    QList<TOrdenEtiqueta> ordenes;
    const auto marca = [&ordenes](TOrdenEtiqueta::TTipo tipo, bool activar) {
        TOrdenEtiqueta o;
        o.Tipo = tipo;
        o.Activar = activar;
        ordenes.append(o);
    };

    qsizetype i = 0;
    while (i < texto.size()) {
        if (texto.at(i) != u'<') {
            // Plain characters up to the next "<", or to the end, become one text step.
            qsizetype fin = texto.indexOf(u'<', i);
            if (fin < 0) fin = texto.size();
            TOrdenEtiqueta o;
            o.Letras = texto.mid(i, fin - i);
            ordenes.append(o);
            i = fin;
            continue;
        }

        qsizetype cierre = texto.indexOf(u'>', i + 1);
        // Without a ">", the rest of the text is the tag, and i then passes the end, which ends
        // the loop.
        if (cierre < 0) cierre = texto.size();
        // The tag is upper-cased, so "<c:red>" and "<C:RED>" read alike. A colour value reaches
        // ColorDeEtiqueta upper-cased too.
        const QString etiqueta = MayusculasAscii(texto.mid(i + 1, cierre - i - 1));
        i = cierre + 1;

        // "<<>" yields the tag text "<", which stands for a literal "<".
        if (etiqueta == u"<") {
            TOrdenEtiqueta o;
            o.Letras = QStringLiteral("<");
            ordenes.append(o);
        } else if (etiqueta == u"/") {
            marca(TOrdenEtiqueta::Salto, false);
        } else if (etiqueta == u"B" || etiqueta == u"/B") {
            marca(TOrdenEtiqueta::Negrita, etiqueta == u"B");
        } else if (etiqueta == u"I" || etiqueta == u"/I") {
            marca(TOrdenEtiqueta::Cursiva, etiqueta == u"I");
        } else if (etiqueta == u"U" || etiqueta == u"/U") {
            marca(TOrdenEtiqueta::Subrayado, etiqueta == u"U");
        } else if (etiqueta.startsWith(QLatin1String("C:"))) {
            // An unknown colour leaves no step, so the colour in force stays.
            if (const std::optional<QColor> color = ColorDeEtiqueta(etiqueta.mid(2))) {
                TOrdenEtiqueta o;
                o.Tipo = TOrdenEtiqueta::Color;
                o.ColorTexto = *color;
                ordenes.append(o);
            }
        }
        // Any other tag is dropped.
    }
    return ordenes;
}

QString TextoSinEtiquetas(const QString &texto) {
    QString legible;
    for (const TOrdenEtiqueta &orden : AnalizarTextoEtiquetas(texto)) {
        if (orden.Tipo == TOrdenEtiqueta::Texto)
            legible += orden.Letras;
        else if (orden.Tipo == TOrdenEtiqueta::Salto)
            legible += u'\n';
    }
    // Only a final break is dropped, so "ab</>" reads "ab" and "a</></>" reads "a\n".
    if (legible.endsWith(u'\n')) legible.chop(1);
    return legible;
}

QList<TTrozoDibujado> DisponerTextoColores(const QString &texto, const QRect &rect,
                                           const QFont &fuente, const QColor &color,
                                           const QPaintDevice *dispositivo) {
    // One pen runs every step, so position, font and colour carry across runs.
    TPluma pluma(rect, fuente, color, dispositivo);
    for (const TOrdenEtiqueta &orden : AnalizarTextoEtiquetas(texto))
        pluma.Ejecutar(orden);
    return pluma.Trozos;
}

QSize TamanoTextoColores(const QString &texto, const QFont &fuente,
                         const QPaintDevice *dispositivo) {
    // The rectangle is so large that only "</>" breaks a line and nothing falls below the bottom.
    constexpr int kSinLimite = 1 << 28;
    QSize tam(0, 0);
    for (const TTrozoDibujado &t : DisponerTextoColores(texto, QRect(0, 0, kSinLimite, kSinLimite),
                                                        fuente, Qt::black, dispositivo)) {
        // Each piece is measured in its own font, so a bold piece counts its bold width.
        const QFontMetrics m =
            dispositivo ? QFontMetrics(t.Fuente, dispositivo) : QFontMetrics(t.Fuente);
        // The size grows to cover each piece. A piece at (0, 20), 50 wide and 16 high, makes the
        // size at least 50×36. Empty text gives 0×0.
        tam = tam.expandedTo(
            QSize(t.Posicion.x() + m.horizontalAdvance(t.Letras), t.Posicion.y() + m.height()));
    }
    return tam;
}

void DrawColoredText(QPainter &canvas, const QRect &rect, const QColor &fondo, const QString &texto,
                     bool transparente, const QFont &fuente, const QColor &colorFuente) {
    // save and restore keep the caller's font, pen and background settings.
    canvas.save();
    if (!transparente) canvas.fillRect(rect, fondo);
    // Opaque: every piece sits on a box of the background colour, as the text cells of the
    // label do; transparent: straight on what lies beneath.
    canvas.setBackground(fondo);
    canvas.setBackgroundMode(transparente ? Qt::TransparentMode : Qt::OpaqueMode);

    for (const TTrozoDibujado &t :
         DisponerTextoColores(texto, rect, fuente, colorFuente, canvas.device())) {
        canvas.setFont(t.Fuente);
        canvas.setPen(t.ColorTexto);
        // Posicion is a top-left corner, while drawText takes a baseline, so the ascent of the
        // piece's font, set just above, is added.
        canvas.drawText(t.Posicion + QPoint(0, canvas.fontMetrics().ascent()), t.Letras);
    }
    canvas.restore();
}

} // namespace velotip
