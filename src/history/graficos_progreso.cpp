/*
 * Draws the learner's progress in two ways: a line chart of PPM and error percentage per attempt
 * on two scales, and a keyboard whose keys are coloured by error rate. TGraficoProgreso keeps the
 * attempts sorted by start time, along with the rounded tops of both scales. Area, PosicionPunto
 * and PuntoEn share one geometry, so a tooltip finds the point that paintEvent drew. TMapaTeclas
 * builds a TTeclaCalor for each key in the table before PrimeraTeclaNumerica, with both Enter
 * shapes joined into one key. PonerTeclas hands the per-character summaries to every key, and each
 * key sums its own characters, takes a colour through ColorErrores and writes its tooltip with
 * DescribirCifras.
 */
#include "history/graficos_progreso.h"

#include "guides/tablas.h"
#include "practice/motor_practica.h"
#include "ui/fuentes.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace velotip {

namespace {

const QColor kColorPPM(0, 84, 166);
const QColor kColorErrores(196, 52, 0);
const QColor kNeutro(218, 218, 218);

QLocale Espanol() {
    return QLocale(QLocale::Spanish, QLocale::Spain);
}

QString Decimal(double x, int decimales) {
    return Espanol().toString(x, 'f', decimales);
}

QString Nombre(QChar c) {
    return NombreEnLista(c);
}

// Rounds up to a whole step, never under the step.
qint32 Redondear(qint32 valor, qint32 paso) {
    // Integer ceiling to a multiple of the step: 142 with step 50 gives (142+49)/50*50 = 150. A
    // maximum of 0 gives 0, which std::max lifts to 50, so the scale tops that PosicionPunto
    // divides by are never zero.
    return std::max(paso, (valor + paso - 1) / paso * paso);
}

} // namespace

// ---------------------------------------------------------------------------

TGraficoProgreso::TGraficoProgreso(QWidget *padre) : QWidget(padre) {
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Gráfico de PPM y porcentaje de errores por intento"));
    setAccessibleDescription(
        QStringLiteral("Las cifras de cada punto están en la tabla de intentos."));
}

void TGraficoProgreso::PonerIntentos(QList<TIntento> intentos) {
    // The x order and PuntoEn's narrowed search both depend on this order. Attempts that start at
    // the same instant are ordered by Id, so they keep a fixed place.
    std::sort(intentos.begin(), intentos.end(), [](const TIntento &a, const TIntento &b) {
        return a.Inicio != b.Inicio ? a.Inicio < b.Inicio : a.Id < b.Id;
    });
    puntos = std::move(intentos);
    qint32 ppm = 0, errores = 0;
    for (const TIntento &i : puntos) {
        ppm = std::max(ppm, i.PPM);
        errores = std::max(errores, i.PorcentajeErrores);
    }
    // Scale tops are whole steps, so the five grid labels are round: a best of 142 PPM gives 150
    // (0, 30, 60 … 150), and a worst of 7 % gives 10 (0, 2, 4 … 10).
    maxPPM = Redondear(ppm, 50);
    maxErrores = Redondear(errores, 10);
    update();
}

QRect TGraficoProgreso::Area() const {
    const int alto = fontMetrics().height();
    // The left margin fits a four-digit PPM label and the right one fits "100 %". The top leaves a
    // text line for the legend and the bottom leaves one for the dates.
    return rect().adjusted(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 10, alto + 10,
                           -(fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 10),
                           -(alto + 8));
}

QPoint TGraficoProgreso::PosicionPunto(int i, bool ppm) const {
    const QRect a = Area();
    const int n = int(puntos.size());
    // Points are spread evenly, with the first on the left edge and the last on the right, and a
    // lone point is centred. The product is taken in 64 bits so that many points times a wide area
    // cannot overflow.
    const int x = n <= 1 ? a.center().x() : a.left() + int(qint64(a.width()) * i / (n - 1));
    const TIntento &t = puntos[i];
    // A value divided by its scale top lies in 0..1, because the top was rounded up from the
    // largest value, so every point stays inside the area.
    const double parte = ppm ? double(t.PPM) / maxPPM : double(t.PorcentajeErrores) / maxErrores;
    return {x, a.bottom() - int(parte * a.height())};
}

int TGraficoProgreso::PuntoEn(QPoint pos) const {
    int mejor = -1;
    // Squared distance, so only points within 8 pixels of the pointer are accepted.
    int distancia = 8 * 8 + 1;
    // Points are in x order: only those near pos.x() are looked at.
    const QRect a = Area();
    const int n = int(puntos.size());
    if (n == 0) return -1;
    // Inverts the x formula of PosicionPunto to estimate which index lies under the pointer.
    int centro =
        n <= 1 || a.width() <= 0 ? 0 : int(qint64(pos.x() - a.left()) * (n - 1) / a.width());
    // Widens the search by the number of points that fit in 8 pixels, plus 2. For example, 1000
    // points over 500 pixels search 18 either side. With no width the whole list is searched.
    const int radio = a.width() > 0 ? 2 + 8 * n / std::max(1, a.width()) : n;
    // Both series are tried at each index. The strict comparison keeps the first point found when
    // two are equally near.
    for (int i = std::max(0, centro - radio); i <= std::min(n - 1, centro + radio); ++i)
        for (bool ppm : {true, false}) {
            const QPoint d = PosicionPunto(i, ppm) - pos;
            const int d2 = d.x() * d.x() + d.y() * d.y();
            if (d2 < distancia) {
                distancia = d2;
                mejor = i;
            }
        }
    return mejor;
}

QString TGraficoProgreso::TextoPunto(int i) const {
    const TIntento &t = puntos[i];
    return QStringLiteral("%1\n%2\nPPM: %3\nErrores: %4 %")
        .arg(t.Inicio.toString(QStringLiteral("dd/MM/yyyy HH:mm")), DescribirTexto(t.Texto))
        .arg(t.PPM)
        .arg(t.PorcentajeErrores);
}

bool TGraficoProgreso::event(QEvent *e) {
    if (e->type() == QEvent::ToolTip) {
        auto *ayuda = static_cast<QHelpEvent *>(e);
        const int i = PuntoEn(ayuda->pos());
        if (i >= 0)
            QToolTip::showText(ayuda->globalPos(), TextoPunto(i), this);
        else
            QToolTip::hideText();
        // The event is always taken, and an old tooltip is hidden when the pointer leaves the
        // points.
        return true;
    }
    return QWidget::event(e);
}

void TGraficoProgreso::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect a = Area();
    const QFontMetrics fm = fontMetrics();

    // Grid and both scales: PPM on the left, errors on the right.
    p.setPen(QColor(225, 225, 225));
    for (int k = 0; k <= 5; ++k) {
        const int y = a.bottom() - a.height() * k / 5;
        p.setPen(QColor(225, 225, 225));
        p.drawLine(a.left(), y, a.right(), y);
        p.setPen(kColorPPM);
        // Labels use integer division of the scale top, which stays exact because the tops are
        // multiples of 50 and 10.
        const QString izq = QString::number(maxPPM * k / 5);
        p.drawText(QRect(0, y - fm.height() / 2, a.left() - 5, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, izq);
        p.setPen(kColorErrores);
        p.drawText(QRect(a.right() + 5, y - fm.height() / 2, width() - a.right() - 5, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(maxErrores * k / 5));
    }
    p.setPen(Qt::gray);
    p.drawRect(a);

    // Legend: a solid line for PPM, a dashed one for errors, so colour is not the only clue.
    int x = a.left();
    const int yLeyenda = 4 + fm.ascent();
    // Each legend entry moves x on by its sample line, its text and a gap, so the next entry
    // follows it.
    const auto leyenda = [&](const QColor &color, Qt::PenStyle estilo, const QString &texto) {
        p.setPen(QPen(color, 2, estilo));
        p.drawLine(x, yLeyenda - fm.ascent() / 2 + 1, x + 24, yLeyenda - fm.ascent() / 2 + 1);
        p.setPen(Qt::black);
        p.drawText(x + 30, yLeyenda, texto);
        x += 30 + fm.horizontalAdvance(texto) + 24;
    };
    leyenda(kColorPPM, Qt::SolidLine, QStringLiteral("PPM"));
    leyenda(kColorErrores, Qt::DashLine, QStringLiteral("% de errores"));

    const int n = int(puntos.size());
    // With nothing to plot only the grid, scales, legend and a message are drawn, and no dates.
    if (n == 0) {
        p.setPen(Qt::darkGray);
        p.drawText(a, Qt::AlignCenter, QStringLiteral("Todavía no hay intentos guardados."));
        return;
    }
    // Dates of the first and the last attempt under the axis.
    p.setPen(Qt::black);
    const QRect pie(a.left(), a.bottom() + 4, a.width(), fm.height());
    p.drawText(pie, Qt::AlignLeft, puntos.front().Inicio.toString(QStringLiteral("dd/MM/yyyy")));
    if (n > 1)
        p.drawText(pie, Qt::AlignRight,
                   puntos.back().Inicio.toString(QStringLiteral("dd/MM/yyyy")));

    // Errors are drawn first, so the PPM line lies on top where they cross.
    for (bool ppm : {false, true}) {
        QPolygon linea;
        linea.reserve(std::min(n, 2 * (a.width() + 1)));
        // More attempts than pixels: each column keeps its highest and lowest point, which
        // draws the same picture with a fraction of the segments.
        for (int i = 0; i < n;) {
            const QPoint q = PosicionPunto(i, ppm);
            int arriba = q.y(), abajo = q.y();
            // Gathers the run of consecutive points that land in the same pixel column.
            int j = i + 1;
            for (; j < n; ++j) {
                const QPoint r = PosicionPunto(j, ppm);
                if (r.x() != q.x()) break;
                arriba = std::min(arriba, r.y());
                abajo = std::max(abajo, r.y());
            }
            linea.append(QPoint(q.x(), q.y()));
            // A column holding several points adds its top and bottom after its first point.
            // Points at y 40, 10 and 70 give (x,40), (x,10), (x,70), and the line then goes on
            // from 70.
            if (j - i > 1) {
                linea.append(QPoint(q.x(), arriba));
                linea.append(QPoint(q.x(), abajo));
            }
            i = j;
        }
        const QColor color = ppm ? kColorPPM : kColorErrores;
        // Dashed for errors while the points are apart; a dense line is drawn as separate
        // segments, which the painter strokes far faster than one long zigzag path.
        const bool densa = linea.size() > a.width() / 3;
        p.setPen(QPen(color, ppm ? 2 : 1.5, ppm || densa ? Qt::SolidLine : Qt::DashLine));
        if (densa) {
            QList<QLine> tramos;
            tramos.reserve(linea.size());
            for (int k = 1; k < linea.size(); ++k)
                tramos.append(QLine(linea[k - 1], linea[k]));
            p.drawLines(tramos);
        } else {
            p.drawPolyline(linea);
        }
        // Points are marked while there is room for them.
        if (n <= a.width() / 6) {
            p.setPen(QPen(color, 1.5));
            p.setBrush(ppm ? QBrush(color) : QBrush(Qt::white));
            for (const QPoint &q : linea)
                p.drawEllipse(q, 3, 3);
            p.setBrush(Qt::NoBrush);
        }
    }
}

// ---------------------------------------------------------------------------

QList<QPair<QColor, QString>> EscalaColores() {
    // The order is relied on elsewhere: ColorErrores takes steps 0 to 4 by index and the neutral
    // colour with back(). The map's legend lists them in this order.
    return {
        {QColor(255, 247, 188), QStringLiteral("Menos del 2 %")},
        {QColor(254, 217, 118), QStringLiteral("Del 2 al 5 %")},
        {QColor(253, 141, 60), QStringLiteral("Del 5 al 10 %")},
        {QColor(217, 48, 31), QStringLiteral("Del 10 al 20 %")},
        {QColor(128, 0, 38), QStringLiteral("20 % o más")},
        {kNeutro, QStringLiteral("Menos de 10 pulsaciones")},
    };
}

QColor ColorErrores(const TCifrasTecla &c) {
    const auto escala = EscalaColores();
    // Keys with too few presses get the neutral colour whatever their misses.
    if (c.Pulsaciones() < MinimoPulsacionesTecla) return escala.back().first;
    // Compared in whole numbers: fallos/pulsaciones against each limit.
    const qint64 f = qint64(c.Fallos) * 100, n = c.Pulsaciones();
    if (f < 2 * n) return escala[0].first;
    if (f < 5 * n) return escala[1].first;
    if (f < 10 * n) return escala[2].first;
    if (f < 20 * n) return escala[3].first;
    return escala[4].first;
}

bool TextoOscuroSobre(const QColor &fondo) {
    // Relative luminance against the two text colours.
    return 0.299 * fondo.red() + 0.587 * fondo.green() + 0.114 * fondo.blue() > 140;
}

QString DescribirCifras(const QString &nombre, const TCifrasTecla &c,
                        const QList<QPair<QChar, qint32>> &sustitutas) {
    // Returns early, which also keeps the percentage below from dividing by zero.
    if (c.Pulsaciones() == 0) return QStringLiteral("%1: sin pulsaciones.").arg(nombre);
    QString texto =
        QStringLiteral("%1: %2 %3, %4 %5 (%6 %)")
            .arg(nombre)
            .arg(c.Pulsaciones())
            .arg(c.Pulsaciones() == 1 ? QStringLiteral("pulsación") : QStringLiteral("pulsaciones"))
            .arg(c.Fallos)
            .arg(c.Fallos == 1 ? QStringLiteral("error") : QStringLiteral("errores"))
            .arg(Decimal(100.0 * c.Fallos / c.Pulsaciones(), 1));
    // The mean time covers only timed correct hits, and is shown in seconds with two decimals in
    // Spanish format (a decimal comma).
    if (c.AciertosMedidos > 0)
        texto += QStringLiteral(", tiempo medio %1 s")
                     .arg(Decimal(double(c.MsAciertos) / c.AciertosMedidos / 1000.0, 2));
    // Only the first substitute is named, so callers pass the list most frequent first.
    if (!sustitutas.isEmpty())
        texto += QStringLiteral(", en su lugar se escribió sobre todo \"%1\" (%2 %3)")
                     .arg(Nombre(sustitutas.front().first))
                     .arg(sustitutas.front().second)
                     .arg(sustitutas.front().second == 1 ? QStringLiteral("vez")
                                                         : QStringLiteral("veces"));
    if (c.Pulsaciones() < MinimoPulsacionesTecla)
        texto += QStringLiteral("; pocas pulsaciones para juzgarla");
    return texto + u'.';
}

TTeclaCalor::TTeclaCalor(QWidget *padre, int indice_, const QList<QRect> &formas_)
    : QWidget(padre), indice(indice_), formas(formas_) {
    // The label may hold line breaks. The accessible name flattens them into single spaces, and
    // later this name opens the tooltip text.
    rotulo = TextoRotulo(Teclas()[indice].Rotulo);
    color = kNeutro;
    setAccessibleName(
        QStringLiteral("Tecla %1").arg(QString(rotulo).replace(u'\n', u' ').simplified()));
    // Starting with no figures gives the key its neutral colour and a tooltip before any data
    // arrives.
    PonerCifras({});
}

void TTeclaCalor::PonerCifras(const QHash<QChar, TResumenTecla> &teclas) {
    cifras = TCifrasTecla();
    QStringList detalle;
    QHash<QChar, qint32> sustitutas;
    int conDatos = 0;
    // Walks the zero-terminated list of characters this key types. Characters with no presses are
    // skipped, so conDatos counts only those with figures.
    for (const char16_t *p = Teclas()[indice].Caracteres; *p; ++p) {
        const auto it = teclas.find(QChar(*p));
        if (it == teclas.end() || it->Cifras.Pulsaciones() == 0) continue;
        ++conDatos;
        cifras.Aciertos += it->Cifras.Aciertos;
        cifras.Fallos += it->Cifras.Fallos;
        cifras.MsAciertos += it->Cifras.MsAciertos;
        cifras.AciertosMedidos += it->Cifras.AciertosMedidos;
        for (const auto &[c, n] : it->Sustitutas)
            sustitutas[c] += n;
        detalle.append(DescribirCifras(QStringLiteral("\"%1\"").arg(Nombre(it->Tecla)), it->Cifras,
                                       it->Sustitutas));
    }
    // The substitutes merged from all the key's characters are sorted by count, with character
    // order breaking ties. The first entry, which DescribirCifras names, is therefore fixed.
    QList<QPair<QChar, qint32>> orden;
    for (auto it = sustitutas.cbegin(); it != sustitutas.cend(); ++it)
        orden.append({it.key(), it.value()});
    std::sort(orden.begin(), orden.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QString texto = DescribirCifras(accessibleName(), cifras, orden);
    // A key typing several characters also tells each one apart (a, A, á, Á).
    if (conDatos > 1) texto += u'\n' + detalle.join(u'\n');
    color = ColorErrores(cifras);
    setToolTip(texto);
    setAccessibleDescription(texto);
    update();
}

void TTeclaCalor::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The shapes of a key are one outline (Enter is an L).
    QPainterPath forma;
    for (const QRect &r : formas) {
        QPainterPath parte;
        // Inset by half a pixel so that the one-pixel outline falls on whole pixels. Uniting the
        // parts leaves no seam inside Enter.
        parte.addRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        forma = forma.united(parte);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(forma, color);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawPath(forma);
    const TDatosTecla &d = Teclas()[indice];
    p.setFont(Fuente(QStringLiteral("Arial"), d.Pixeles, d.Negrita));
    p.setPen(TextoOscuroSobre(color) ? Qt::black : Qt::white);
    // The label goes in the first shape, which for Enter is the part taken from intro1.
    const QRect &r = formas.front();
    p.drawText(r.adjusted(4, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, rotulo);
}

TMapaTeclas::TMapaTeclas(QWidget *padre) : QWidget(padre) {
    auto *caja = new QVBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    auto *bloque = new QWidget(this);
    // Key positions in the table are absolute pixels within this fixed block.
    bloque->setFixedSize(556, 190);
    bloque->setAccessibleName(QStringLiteral("Teclado coloreado por porcentaje de errores"));
    const auto &tabla = Teclas();
    const int intro1 = IndiceTecla("Shapeintro1"), intro2 = IndiceTecla("Shapeintro2");
    for (int i = 0; i < PrimeraTeclaNumerica; ++i) {
        // The second Enter shape gets no key of its own, because it is added to the first Enter
        // key below.
        if (i == intro2) continue;
        const TDatosTecla &d = tabla[i];
        QRect marco(d.Izq, d.Arriba, d.Ancho, d.Alto);
        QList<QRect> formas{marco};
        if (i == intro1) {
            // Enter is one key made of two shapes.
            const TDatosTecla &b = tabla[intro2];
            formas.append(QRect(b.Izq, b.Arriba, b.Ancho, b.Alto));
            marco = marco.united(formas.back());
        }
        // Shapes are made relative to the key widget, which covers the united rectangle, moved up
        // by 6 pixels inside the block.
        for (QRect &f : formas)
            f.translate(-marco.topLeft());
        auto *tecla = new TTeclaCalor(bloque, i, formas);
        tecla->setGeometry(marco.translated(0, -6));
        teclas.append(tecla);
    }
    caja->addWidget(bloque, 0, Qt::AlignHCenter);

    // Legend: a swatch and its words for each step.
    auto *leyenda = new QHBoxLayout;
    leyenda->setSpacing(4);
    leyenda->addStretch();
    // The swatches take their colours from EscalaColores, so the legend always matches the colours
    // that ColorErrores gives.
    for (const auto &[color, texto] : EscalaColores()) {
        auto *muestra = new QLabel(this);
        muestra->setFixedSize(16, 16);
        muestra->setAutoFillBackground(true);
        QPalette pal = muestra->palette();
        pal.setColor(QPalette::Window, color);
        muestra->setPalette(pal);
        muestra->setFrameStyle(QFrame::Box | QFrame::Plain);
        muestra->setAccessibleName(texto);
        auto *nombre = new QLabel(texto, this);
        nombre->setTextFormat(Qt::PlainText);
        leyenda->addWidget(muestra);
        leyenda->addWidget(nombre);
        leyenda->addSpacing(8);
    }
    leyenda->addStretch();
    caja->addLayout(leyenda);
}

void TMapaTeclas::PonerTeclas(const QHash<QChar, TResumenTecla> &datos) {
    // Every key is recoloured even when none of its characters appear, which resets keys left over
    // from a previous set of figures.
    for (TTeclaCalor *t : teclas)
        t->PonerCifras(datos);
}

// Returns the first key whose characters include c, or null when no key types it.
TTeclaCalor *TMapaTeclas::TeclaDe(QChar c) const {
    for (TTeclaCalor *t : teclas)
        for (const char16_t *p = Teclas()[t->Indice()].Caracteres; *p; ++p)
            if (*p == c.unicode()) return t;
    return nullptr;
}

} // namespace velotip
