#include "history/teclas_debiles.h"

#include "course/curso.h"
#include "guides/tablas.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace velotip {

namespace {

// Words shorter or longer than this are left out: single letters say little, long ones fill a
// line alone.
constexpr int kLargoMinimo = 2;
constexpr int kLargoMaximo = 14;
// Share of the lesson's words that hold a weak key.
constexpr int kParteDebilNum = 3, kParteDebilDen = 5;
// Random tries before a pool counts as used up for the current slot.
constexpr int kIntentos = 24;
// How much a key's slowness counts against its error rate: twice as slow as the learner's median
// weighs like five points more of errors.
constexpr double kPesoLentitud = 0.05;

// The home rows, in keyboard order.
constexpr char16_t kFilaGuia[] = u"asdfghjklñ";
constexpr char16_t kFilaGuiaNumerica[] = u"456";

// The key each finger rests on, by circle of the hands (see guides/tablas).
constexpr char16_t kReposo[NumCirculos] = {u'a', u's', u'd', u'f', 0,    u'j', u'k',
                                           u'l', u'ñ', 0,    u'4', u'5', u'6', 0};

bool EsPalabra(QStringView t) {
    if (t.size() < kLargoMinimo || t.size() > kLargoMaximo) return false;
    const bool letras = t.front().isLetter();
    for (QChar c : t)
        if (letras ? !c.isLetter() : !c.isDigit()) return false;
    return true;
}

bool EsVocal(QChar c) {
    return QStringView(u"aeiouáéíóúü").contains(c);
}

// Whether a word of letters from the course reads like Spanish: the drills also hold key
// patterns ("asdf", "dkdk", "ñlkj") that are no words. It needs a vowel, a usual start, no long
// run of consonants and a usual last letter.
bool PareceEspanol(QStringView palabra) {
    const QString p = palabra.toString().toLower();
    static const QStringList kInicios = {"bl", "br", "cl", "cr", "dr", "fl", "fr", "gl",
                                         "gr", "pl", "pr", "tr", "ch", "ll", "ps"};
    if (p.size() >= 2 && !EsVocal(p[0]) && !EsVocal(p[1]) && p[1] != u'y' &&
        !kInicios.contains(p.left(2)))
        return false;
    bool vocal = false;
    int seguidas = 0;
    for (QChar c : p) {
        if (EsVocal(c)) {
            vocal = true;
            seguidas = 0;
        } else if (++seguidas > 4) {
            return false;
        }
    }
    return vocal && (EsVocal(p.back()) || QStringView(u"lnrsdzyjx").contains(p.back()));
}

// A course token without the punctuation around it ("«casa»," gives "casa").
QStringView Nucleo(QStringView t) {
    qsizetype i = 0, f = t.size();
    while (i < f && !t[i].isLetterOrNumber())
        ++i;
    while (f > i && !t[f - 1].isLetterOrNumber())
        --f;
    return t.mid(i, f - i);
}

// The circle of the finger that types c itself (not Shift nor the accent key): on the keypad
// picture for the keypad pack when it has one there. -1 when none.
int CirculoDe(QChar c, int pack) {
    int principal = -1, numerico = -1;
    for (const TMarca &m : CirculosDe(c)) {
        if (m.Texto != QString(c) && !(c == u' ' && m.Texto == QLatin1String("sp"))) continue;
        if (Circulos()[m.Circulo].Numerico)
            numerico = m.Circulo;
        else
            principal = m.Circulo;
    }
    if (pack == plTecladoNumerico && numerico >= 0) return numerico;
    return principal >= 0 ? principal : numerico;
}

qint32 TotalPulsaciones(const QHash<QChar, TResumenTecla> &teclas) {
    qint32 total = 0;
    for (const TResumenTecla &t : teclas)
        total += t.Cifras.Pulsaciones();
    return total;
}

} // namespace

QString NombreLeccionDebiles() {
    return QStringLiteral("Teclas débiles");
}

// ---- TConjuntoTeclas

void TConjuntoTeclas::Anadir(QChar c) {
    if (c.unicode() < 256)
        latinas.set(c.unicode());
    else if (!otras.contains(c))
        otras.append(c);
}

void TConjuntoTeclas::Anadir(QStringView texto) {
    for (QChar c : texto)
        Anadir(c);
}

bool TConjuntoTeclas::ContieneTodas(QStringView texto) const {
    for (QChar c : texto)
        if (!Contiene(c)) return false;
    return true;
}

QString TConjuntoTeclas::Caracteres() const {
    QString s;
    for (int i = 0; i < 256; ++i)
        if (latinas.test(i)) s.append(QChar(i));
    QString resto = otras;
    std::sort(resto.begin(), resto.end());
    return s + resto;
}

TConjuntoTeclas TeclasEnsenadas(int pack, int leccion) {
    static const TCurso curso;
    TConjuntoTeclas teclas;
    teclas.Anadir(u' ');
    if (pack < 0 || pack >= NumPacks) return teclas;
    leccion = std::clamp(leccion, 1, LeccionesPorPack);
    for (int l = 0; l < leccion; ++l)
        for (QChar c : curso.EjerciciosPack[pack][l])
            // Line ends and tabs never reach the practice (tabs become spaces).
            if (c != u'\r' && c != u'\n' && c != u'\t') teclas.Anadir(c);
    return teclas;
}

// ---- TFuentePalabras

QStringList TFuentePalabras::RutasDiccionarioSistema() {
    return {QStringLiteral("/usr/share/hunspell/es_ES.dic"),
            QStringLiteral("/usr/share/hunspell/es.dic"),
            QStringLiteral("/usr/share/myspell/es_ES.dic"),
            QStringLiteral("/usr/share/myspell/dicts/es_ES.dic")};
}

void TFuentePalabras::Anadir(const QString &palabra) {
    if (indice.contains(palabra)) return;
    indice.insert(palabra, palabras.size());
    palabras.append(palabra);
}

TFuentePalabras::TFuentePalabras(const QStringList &diccionarios) {
    for (const QString &texto : TextosCurso()) {
        for (QStringView token : QStringView(texto).tokenize(u' ', Qt::SkipEmptyParts)) {
            for (QStringView trozo : token.tokenize(u'\n', Qt::SkipEmptyParts)) {
                const QStringView nucleo = Nucleo(trozo.trimmed());
                if (!EsPalabra(nucleo)) continue;
                if (nucleo.front().isLetter() && !PareceEspanol(nucleo)) continue;
                const QString palabra = nucleo.toString();
                const QString minusculas = palabra.toLower();
                // "Clara" at the start of a sentence is also "clara"; "ASDF" only "asdf".
                if (palabra == minusculas || palabra.mid(1) == minusculas.mid(1)) Anadir(palabra);
                Anadir(minusculas);
            }
        }
    }
    numCurso = palabras.size();

    for (const QString &ruta : diccionarios) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray datos = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString texto = utf8(datos);
        if (utf8.hasError()) texto = QString::fromLatin1(datos);
        diccionario = ruta;
        bool primera = true;
        for (QStringView linea : QStringView(texto).tokenize(u'\n', Qt::SkipEmptyParts)) {
            // The first line is the number of entries.
            if (primera) {
                primera = false;
                bool numero = false;
                const int entradas = linea.trimmed().toInt(&numero);
                if (numero && entradas >= 0) continue;
            }
            qsizetype fin = 0;
            while (fin < linea.size() && linea[fin] != u'/' && !linea[fin].isSpace())
                ++fin;
            const QStringView palabra = linea.left(fin);
            // Names and abbreviations start with a capital: only ordinary words are taken.
            if (!EsPalabra(palabra) || !palabra.front().isLower()) continue;
            Anadir(palabra.toString());
        }
        break;
    }
}

qsizetype TFuentePalabras::Indice(const QString &palabra) const {
    return indice.value(palabra, -1);
}

bool TFuentePalabras::DelCurso(const QString &palabra) const {
    const qsizetype i = Indice(palabra);
    return i >= 0 && i < numCurso;
}

// ---- TPalabrasLeccion

TPalabrasLeccion::TPalabrasLeccion(const TFuentePalabras &fuente_, const TConjuntoTeclas &teclas_)
    : fuente(&fuente_), teclas(teclas_) {
    const QStringList &todas = fuente_.Palabras();
    deFuente.assign(size_t(todas.size()), -1);
    for (qsizetype i = 0; i < todas.size(); ++i) {
        if (!teclas.ContieneTodas(todas[i])) continue;
        if (i < fuente_.PalabrasCurso()) ++numCurso;
        const qsizetype n = palabras.size();
        deFuente[size_t(i)] = qint32(n);
        palabras.append(todas[i]);
        const QString &p = palabras.back();
        for (qsizetype j = 0; j < p.size(); ++j)
            if (p.indexOf(p[j]) == j) indice[p[j]].append(n);
    }
}

qsizetype TPalabrasLeccion::Indice(const QString &palabra) const {
    const qsizetype i = fuente->Indice(palabra);
    return i < 0 ? -1 : deFuente[size_t(i)];
}

const QList<qsizetype> &TPalabrasLeccion::Con(QChar c) const {
    static const QList<qsizetype> ninguna;
    const auto it = indice.constFind(c);
    return it == indice.cend() ? ninguna : *it;
}

// ---- Weak keys

bool DatosSuficientes(const QHash<QChar, TResumenTecla> &teclas) {
    if (TotalPulsaciones(teclas) < MinimoPulsacionesRegistro) return false;
    for (const TResumenTecla &t : teclas)
        if (t.Cifras.Pulsaciones() >= MinimoPulsacionesTecla) return true;
    return false;
}

QList<TTeclaDebil> TeclasDebiles(const QHash<QChar, TResumenTecla> &teclas,
                                 const TConjuntoTeclas &ensenadas) {
    // The learner's median: the middle of the keys' mean times to a hit.
    QList<double> tiempos;
    for (const TResumenTecla &t : teclas)
        if (t.Cifras.Pulsaciones() >= MinimoPulsacionesTecla && t.MsMedio() > 0)
            tiempos.append(t.MsMedio());
    std::sort(tiempos.begin(), tiempos.end());
    double mediana = 0;
    if (!tiempos.isEmpty()) {
        const qsizetype m = tiempos.size() / 2;
        mediana = tiempos.size() % 2 ? tiempos[m] : (tiempos[m - 1] + tiempos[m]) / 2;
    }

    struct TCandidata {
        TTeclaDebil d;
        qint32 pulsaciones;
    };
    QList<TCandidata> candidatas;
    for (const TResumenTecla &t : teclas) {
        const qint32 n = t.Cifras.Pulsaciones();
        if (n < MinimoPulsacionesTecla || t.Tecla == u' ' || !ensenadas.Contiene(t.Tecla)) continue;
        TTeclaDebil d;
        d.Tecla = t.Tecla;
        d.PorcentajeErrores = 100.0 * t.Cifras.Fallos / n;
        if (mediana > 0 && t.MsMedio() > 0) d.Lentitud = t.MsMedio() / mediana;
        d.Puntuacion =
            d.PorcentajeErrores / 100.0 + kPesoLentitud * std::clamp(d.Lentitud - 1.0, 0.0, 2.0);
        candidatas.append({d, n});
    }
    if (candidatas.isEmpty()) return {};
    std::sort(candidatas.begin(), candidatas.end(), [](const TCandidata &a, const TCandidata &b) {
        if (a.d.Puntuacion != b.d.Puntuacion) return a.d.Puntuacion > b.d.Puntuacion;
        if (a.pulsaciones != b.pulsaciones) return a.pulsaciones > b.pulsaciones;
        return a.d.Tecla < b.d.Tecla;
    });
    // A key is weak when it does worse than the learner's keys on average; the worst one is
    // always practised.
    double media = 0;
    for (const TCandidata &c : candidatas)
        media += c.d.Puntuacion;
    media /= candidatas.size();
    QList<TTeclaDebil> debiles;
    for (const TCandidata &c : candidatas) {
        if (debiles.size() >= MaximoTeclasDebiles) break;
        if (!debiles.isEmpty() && c.d.Puntuacion <= media) break;
        debiles.append(c.d);
    }
    return debiles;
}

QString DedoDeTecla(QChar c, int pack) {
    const int circulo = CirculoDe(c, pack);
    if (circulo < 0) return {};
    const QString dedo = NombreDedo(circulo);
    return (dedo == QLatin1String("pulgares") ? QStringLiteral("dedos ")
                                              : QStringLiteral("dedo ")) +
           dedo;
}

QString TextoTeclasDebiles(const QList<TTeclaDebil> &debiles, int pack) {
    QStringList partes;
    for (const TTeclaDebil &d : debiles) {
        QStringList porque;
        porque.append(QStringLiteral("%1 % de errores").arg(qRound(d.PorcentajeErrores)));
        const int masLenta = qRound((d.Lentitud - 1.0) * 100);
        if (masLenta >= 20) porque.append(QStringLiteral("un %1 % más lenta").arg(masLenta));
        const QString dedo = DedoDeTecla(d.Tecla, pack);
        if (!dedo.isEmpty()) porque.append(dedo);
        partes.append(NombreEnLista(d.Tecla) + QStringLiteral(" (") +
                      porque.join(QStringLiteral(", ")) + u')');
    }
    return QStringLiteral("Teclas débiles: ") + partes.join(QStringLiteral(", ")) + u'.';
}

QString MensajeSinDatosDebiles(const QHash<QChar, TResumenTecla> &teclas) {
    return QStringLiteral(
               "Todavía no hay datos suficientes para saber qué teclas le cuestan más.\n"
               "Hay %1 pulsaciones registradas; hacen falta al menos %2, y al menos %3 de una "
               "misma tecla de las lecciones ya practicadas.\n"
               "Practique antes algunas lecciones del curso y vuelva después a \"Práctica de "
               "teclas débiles\".")
        .arg(TotalPulsaciones(teclas))
        .arg(MinimoPulsacionesRegistro)
        .arg(MinimoPulsacionesTecla);
}

QString VecinasFilaGuia(QChar c, int pack) {
    const QStringView fila(pack == plTecladoNumerico ? kFilaGuiaNumerica : kFilaGuia);
    const QChar base = c.toLower();
    qsizetype i = fila.indexOf(base);
    if (i < 0) {
        const int circulo = CirculoDe(c, pack);
        if (circulo < 0 || !kReposo[circulo]) return {};
        i = fila.indexOf(QChar(kReposo[circulo]));
        if (i < 0) return {};
    }
    QString vecinas;
    for (qsizetype j = std::max<qsizetype>(0, i - 1); j <= std::min(fila.size() - 1, i + 1); ++j)
        if (fila[j] != c) vecinas.append(fila[j]);
    return vecinas;
}

// ---- The lesson

namespace {

class TGenerador {
  public:
    TGenerador(const TPalabrasLeccion &palabras_, const QList<TTeclaDebil> &debiles_, int pack,
               QRandomGenerator &azar_)
        : palabras(palabras_), debiles(debiles_), azar(azar_),
          usosPalabra(size_t(palabras_.Palabras().size()), 0) {
        for (const TTeclaDebil &d : debiles) {
            marcadas.Anadir(d.Tecla);
            // Slightly above zero, so that a key without errors can still be drawn.
            pesos.append(d.Puntuacion + 0.01);
            QString letras(d.Tecla);
            for (QChar v : VecinasFilaGuia(d.Tecla, pack))
                if (palabras.Teclas().Contiene(v) && !letras.contains(v)) letras.append(v);
            letrasGrupo.append(letras);
            conGrupos.append(palabras.Con(d.Tecla).size() < MinimoPalabrasConDebil);
        }
        listaAgotada.fill(false, debiles.size());
        grupoAgotado.fill(false, debiles.size());
        usosGrupo.reserve(128);
    }

    QStringList Lineas(int ancho) {
        QStringList lineas;
        int total = 0, conDebil = 0, conPrimera = 0;
        // A key far worse than the others gets half of the words to itself.
        const bool dominante =
            debiles.size() == 1 || debiles[0].Puntuacion >= 2 * debiles[1].Puntuacion;
        while (lineas.size() < LineasLeccionDebiles) {
            QString linea;
            for (;;) {
                const int cabe = ancho - int(linea.size()) - (linea.isEmpty() ? 0 : 1);
                if (cabe < 1) break;
                const bool quierePrimera = dominante && 2 * conPrimera < total + 1;
                const bool quiereDebil =
                    quierePrimera || kParteDebilDen * conDebil < kParteDebilNum * (total + 1);
                TEleccion e = quierePrimera ? Debil(cabe, true)
                              : quiereDebil ? Debil(cabe)
                                            : Variada(cabe);
                if (e.Vacia() && quierePrimera) e = Debil(cabe);
                bool debil = quiereDebil;
                if (e.Vacia() && !quiereDebil) {
                    e = Debil(cabe);
                    debil = true;
                } else if (e.Vacia() && linea.isEmpty()) {
                    // The weak keys' words and groups are used up: the rest keeps the lines.
                    e = Variada(cabe);
                    debil = false;
                }
                if (e.Vacia()) break;
                Usar(e);
                ++total;
                if (debil) ++conDebil;
                if (e.Texto.contains(debiles[0].Tecla)) ++conPrimera;
                if (!linea.isEmpty()) linea.append(u' ');
                linea.append(e.Texto);
            }
            if (linea.isEmpty()) break;
            lineas.append(linea);
        }
        return lineas;
    }

  private:
    // A word of the lesson's list (Indice) or a group of letters (Indice -1 unless it happens
    // to be a word too).
    struct TEleccion {
        QString Texto;
        qsizetype Indice = -1;
        bool Vacia() const { return Texto.isEmpty(); }
    };

    int Usos(const TEleccion &e) const {
        return e.Indice >= 0 ? usosPalabra[size_t(e.Indice)] : usosGrupo.value(e.Texto);
    }
    void Usar(const TEleccion &e) {
        if (e.Indice >= 0)
            ++usosPalabra[size_t(e.Indice)];
        else
            ++usosGrupo[e.Texto];
    }

    // A position in `lista`, half of the time among the course's words when it has any.
    qsizetype Sorteo(const QList<qsizetype> *lista) {
        const qsizetype n = lista ? lista->size() : palabras.Palabras().size();
        qsizetype curso = palabras.PalabrasCurso();
        if (lista)
            curso = std::lower_bound(lista->begin(), lista->end(), palabras.PalabrasCurso()) -
                    lista->begin();
        const qsizetype limite = curso > 0 && azar.bounded(2) == 0 ? curso : n;
        const qsizetype k = qsizetype(azar.bounded(quint32(limite)));
        return lista ? (*lista)[k] : k;
    }

    bool ConDebil(const QString &p) const {
        for (QChar c : p)
            if (marcadas.Contiene(c)) return true;
        return false;
    }

    // A word of `lista` (all the lesson's words when null) that fits, is not used up and, for
    // variety, holds no weak key. A pool where nothing but the width stood in the way of many
    // tries counts as used up for the rest of the lesson.
    TEleccion DeLista(const QList<qsizetype> *lista, int cabe, bool sinDebiles, bool &agotada) {
        if (agotada || (lista ? lista->isEmpty() : palabras.Palabras().isEmpty())) return {};
        bool porAncho = false;
        for (int i = 0; i < kIntentos; ++i) {
            const qsizetype k = Sorteo(lista);
            if (usosPalabra[size_t(k)] >= MaximoRepeticionesPalabra) continue;
            const QString &p = palabras.Palabras()[k];
            if (sinDebiles && ConDebil(p)) continue;
            if (p.size() > cabe) {
                porAncho = true;
                continue;
            }
            return {p, k};
        }
        if (!porAncho) agotada = true;
        return {};
    }

    // A word or a group for a weak key drawn by weight (or for the first one); the other weak
    // keys when its words and groups are used up.
    TEleccion Debil(int cabe, bool soloPrimera = false) {
        if (debiles.isEmpty()) return {};
        double suma = 0;
        for (double p : pesos)
            suma += p;
        double tiro = azar.generateDouble() * suma;
        qsizetype elegida = 0;
        while (elegida + 1 < pesos.size() && tiro >= pesos[elegida]) {
            tiro -= pesos[elegida];
            ++elegida;
        }
        if (soloPrimera) elegida = 0;
        for (qsizetype j = 0; j < (soloPrimera ? 1 : debiles.size()); ++j) {
            const qsizetype k = (elegida + j) % debiles.size();
            const QList<qsizetype> &lista = palabras.Con(debiles[k].Tecla);
            const bool grupoPrimero = conGrupos[k] && azar.bounded(2) == 0;
            TEleccion e = grupoPrimero ? Grupo(k, cabe) : TEleccion{};
            if (e.Vacia()) e = DeLista(&lista, cabe, false, listaAgotada[k]);
            if (e.Vacia() && !grupoPrimero) e = Grupo(k, cabe);
            if (!e.Vacia()) return e;
        }
        return {};
    }

    // A short group of the weak key and its neighbours on the home row.
    TEleccion Grupo(qsizetype k, int cabe) {
        const QString &letras = letrasGrupo[k];
        const int minimo = letras.size() > 1 ? 3 : 2;
        if (cabe < minimo || grupoAgotado[k]) return {};
        for (int i = 0; i < kIntentos; ++i) {
            const int largo = std::min(cabe, minimo + int(azar.bounded(4)));
            TEleccion e;
            e.Texto = QString(largo, QChar());
            for (QChar &c : e.Texto)
                c = letras[azar.bounded(int(letras.size()))];
            e.Texto[azar.bounded(largo)] = debiles[k].Tecla;
            e.Indice = palabras.Indice(e.Texto);
            if (Usos(e) < MaximoRepeticionesPalabra) return e;
        }
        grupoAgotado[k] = true;
        return {};
    }

    TEleccion Variada(int cabe) { return DeLista(nullptr, cabe, true, variedadAgotada); }

    const TPalabrasLeccion &palabras;
    const QList<TTeclaDebil> &debiles;
    QRandomGenerator &azar;
    TConjuntoTeclas marcadas;
    QList<double> pesos;
    QStringList letrasGrupo;
    QList<bool> conGrupos;
    QList<bool> listaAgotada, grupoAgotado;
    bool variedadAgotada = false;
    std::vector<quint8> usosPalabra;
    QHash<QString, int> usosGrupo;
};

} // namespace

TLeccionDebiles GenerarLeccionDebiles(const QHash<QChar, TResumenTecla> &teclas,
                                      const TPalabrasLeccion &palabras, int pack,
                                      int anchoCaracteres, QRandomGenerator &azar) {
    TLeccionDebiles leccion;
    if (DatosSuficientes(teclas)) leccion.Debiles = TeclasDebiles(teclas, palabras.Teclas());
    if (leccion.Debiles.isEmpty()) {
        leccion.Mensaje = MensajeSinDatosDebiles(teclas);
        return leccion;
    }
    leccion.Suficientes = true;
    TGenerador generador(palabras, leccion.Debiles, pack, azar);
    leccion.Lineas = generador.Lineas(std::max(anchoCaracteres, kLargoMaximo));
    leccion.Texto = leccion.Lineas.join(QStringLiteral("\r\n"));
    leccion.Explicacion = QStringLiteral("\r\nPRÁCTICA DE TECLAS DÉBILES\r\n") +
                          TextoTeclasDebiles(leccion.Debiles, pack) +
                          QStringLiteral("\r\nPalabras escritas solo con las teclas ya "
                                         "aprendidas; al menos la mitad lleva alguna de estas "
                                         "teclas.");
    return leccion;
}

TLeccionDebiles GenerarLeccionDebiles(const QHash<QChar, TResumenTecla> &teclas,
                                      const TFuentePalabras &fuente, int pack, int leccion,
                                      int anchoCaracteres, QRandomGenerator &azar) {
    const TPalabrasLeccion palabras(fuente, TeclasEnsenadas(pack, leccion));
    return GenerarLeccionDebiles(teclas, palabras, pack, anchoCaracteres, azar);
}

} // namespace velotip
