/*
 * Gathers one attempt's figures while it is typed and turns them into a kept attempt. Empezar
 * resets all state, and each judged keystroke then goes through Tecla into a per-character cell
 * and, when wrong, into a count per expected/typed pair. Characters below 256 use a fixed table;
 * others use a small list. Cerrar or CerrarJuego fills the attempt's totals and marks the recorder
 * inactive, while Teclas and Sustituciones stay readable until the next Empezar.
 */
#include "history/registro.h"

#include "practice/estadisticas.h"

#include <algorithm>

namespace velotip {

// A lesson without a caption is named by number, with the pack shown one-based: Numero 3, Pack 0
// gives "Lección 3 (pack 1)".
QString DescribirTexto(const TTextoPracticado &texto) {
    switch (texto.Tipo) {
    case TTipoTexto::Leccion:
        if (!texto.Nombre.isEmpty()) return texto.Nombre;
        return QStringLiteral("Lección %1 (pack %2)").arg(texto.Numero).arg(texto.Pack + 1);
    case TTipoTexto::Archivo:
        return texto.Nombre;
    case TTipoTexto::Examen:
        if (!texto.Nombre.isEmpty()) return QStringLiteral("Examen: %1").arg(texto.Nombre);
        return QStringLiteral("Examen %1").arg(texto.Numero);
    case TTipoTexto::Juego:
        return QStringLiteral("Juego: %1").arg(texto.Nombre);
    }
    // Reached only for a kind value outside the four listed.
    return texto.Nombre;
}

void TRegistroIntento::Empezar(const TTextoPracticado &texto, const QString &usuario,
                               const QDateTime &inicio) {
    activo = true;
    juzgadas = 0;
    intento = TIntento();
    intento.Texto = texto;
    intento.Usuario = usuario;
    intento.Inicio = inicio;
    // With the clock invalid, the first keystroke is untimed: its hit counts in Aciertos but not
    // in AciertosMedidos.
    reloj.invalidate();
    latinas.fill(TCifrasTecla());
    otras.clear();
    sustituciones.clear();
}

// A character outside the table is added to `otras` with zero figures the first time it is
// expected.
TCifrasTecla &TRegistroIntento::Celda(QChar c) {
    if (c.unicode() < latinas.size()) return latinas[c.unicode()];
    for (auto &par : otras)
        if (par.first == c) return par.second;
    otras.append({c, TCifrasTecla()});
    return otras.back().second;
}

// Unlike Celda, this never adds an entry; an unseen character gets a shared cell of zeros.
const TCifrasTecla &TRegistroIntento::Cifras(QChar c) const {
    static const TCifrasTecla vacia;
    if (c.unicode() < latinas.size()) return latinas[c.unicode()];
    for (const auto &par : otras)
        if (par.first == c) return par.second;
    return vacia;
}

void TRegistroIntento::Tecla(QChar esperada, QChar escrita, bool correcta, qint64 msDesdeAnterior) {
    // Keystrokes outside an attempt or with no expected character are not counted, not even in
    // juzgadas.
    if (!activo || esperada.isNull()) return;
    ++juzgadas;
    TCifrasTecla &celda = Celda(esperada);
    if (correcta) {
        ++celda.Aciertos;
        if (msDesdeAnterior >= 0) {
            celda.MsAciertos += msDesdeAnterior;
            ++celda.AciertosMedidos;
        }
        return;
    }
    ++celda.Fallos;
    // Each expected/typed pair keeps one entry; its first miss appends it with a count of 1.
    for (TSustitucion &s : sustituciones)
        if (s.Esperada == esperada && s.Escrita == escrita) {
            ++s.Veces;
            return;
        }
    sustituciones.append({esperada, escrita, 1});
}

void TRegistroIntento::Tecla(QChar esperada, QChar escrita, bool correcta) {
    // The elapsed time is read before the clock is started, so the first keystroke after Empezar
    // or CortarTiempo reports -1 and only starts the clock.
    const qint64 ms = reloj.isValid() ? reloj.restart() : -1;
    if (!reloj.isValid()) reloj.start();
    Tecla(esperada, escrita, correcta, ms);
}

TIntento TRegistroIntento::Cerrar(const TEstadoPractica &estado, bool terminado,
                                  const QDateTime &fin) {
    intento.Fin = fin;
    // The totals come from the practice state, not from the per-key cells.
    intento.Segundos = estado.NSegundos;
    intento.Aciertos = estado.NAciertos;
    intento.Errores = estado.NErrores;
    intento.PPM = CalcularPPM(estado.NAciertos, estado.NSegundos);
    intento.PorcentajeErrores = PorcentajeErrores(estado.NAciertos, estado.NErrores);
    intento.Nota = CalcularNota(intento.PorcentajeErrores, intento.PPM);
    intento.Terminado = terminado;
    activo = false;
    return intento;
}

TIntento TRegistroIntento::CerrarJuego(qint32 puntos, qint32 aciertos, qint32 errores,
                                       qint32 segundos, const QDateTime &fin) {
    // Unlike Cerrar, this sets no Nota, and it counts the game as finished.
    intento.Fin = fin;
    intento.Segundos = segundos;
    intento.Aciertos = aciertos;
    intento.Errores = errores;
    intento.PPM = CalcularPPM(aciertos, segundos);
    intento.PorcentajeErrores = PorcentajeErrores(aciertos, errores);
    intento.Puntos = puntos;
    intento.Terminado = true;
    activo = false;
    return intento;
}

QList<QPair<QChar, TCifrasTecla>> TRegistroIntento::Teclas() const {
    QList<QPair<QChar, TCifrasTecla>> lista;
    // Only characters with at least one press are listed, and the sort merges table and list
    // entries into code order.
    for (int i = 0; i < int(latinas.size()); ++i)
        if (latinas[i].Pulsaciones() > 0) lista.append({QChar(char16_t(i)), latinas[i]});
    for (const auto &par : otras)
        if (par.second.Pulsaciones() > 0) lista.append(par);
    std::sort(lista.begin(), lista.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    return lista;
}

QList<TSustitucion> TRegistroIntento::Sustituciones() const {
    return QList<TSustitucion>(sustituciones.begin(), sustituciones.end());
}

} // namespace velotip
