/*
 * Runs the practice. Each keystroke is judged against the character at PosEnLinea in LineaActual
 * and recorded in the typed row; TrasTecla then updates the message, the exam record and the rows.
 * Finishing a line moves on to the next non-blank line, and passing the last line ends the text.
 * RecolocarDesde cuts the rest of the line into the segment to copy and a preview. The counters
 * live in the shared TEstadoPractica, and everything shown goes through the TVistaPractica.
 */
#include "practice/motor_practica.h"

#include "practice/escrito.h"

namespace velotip {

QString NombreTecla(QChar c) {
    switch (c.unicode()) {
    case 9:
        return QStringLiteral("TAB");
    case 13:
        return QStringLiteral("RETURN");
    case 32:
        return QStringLiteral("ESPACIO");
    default:
        return QString(c);
    }
}

TMotorPractica::TMotorPractica(TEstadoPractica &estado, const TOpcionesPractica &opciones,
                               TVistaPractica &vista)
    : e(estado), op(opciones), v(vista) {
    // Until FijarMedida sets a font measure, widths are counts of characters.
    corte.Medir = [](QStringView t) { return int(t.size()); };
}

int TMotorPractica::AnchoACopiar() const {
    return aCopiar.isEmpty() ? 0 : corte.Medir(aCopiar);
}

int TMotorPractica::AnchoEscrito() const {
    if (e.Escrito.isEmpty()) return 0;
    return corte.Medir(LetrasEscritas(e.Escrito));
}

QChar TMotorPractica::CaracterEn(int pos) const {
    if (pos < 1 || pos > e.LineaActual.size()) return QChar(0);
    return e.LineaActual[pos - 1];
}

void TMotorPractica::FijarError(const QString &texto) {
    error = texto;
    v.FijarError(texto);
}

void TMotorPractica::FormKeyPress(QChar &Key) {
    // With no text loaded, keys are ignored. Esc pauses without counting as a keystroke.
    if (e.PosEnLinea == 0) return;
    if (Key.unicode() == 27) {
        v.Pausa();
        return;
    }
    v.ActivarTimerPPM(true);
    e.Guardado = false;
    const QChar esperado = CaracterEn(e.PosEnLinea);
    const QChar tecleado = Key;
    const bool correcta = TeclaValida(Key, esperado);
    v.TeclaJuzgada(esperado, tecleado, correcta);
    if (correcta)
        TeclaAcertada(Key);
    else
        TeclaFallada(Key);
    v.MostrarEstadisticas();
}

bool TMotorPractica::TeclaValida(QChar &Key, QChar Esperado) const {
    // With NoLetrasEspeciales, any key is taken as right where an accented vowel or ñ is expected.
    // Key becomes that character, so the typed row shows it.
    if (op.NoLetrasEspeciales) {
        switch (Esperado.unicode()) {
        case 193:
        case 201:
        case 205:
        case 209:
        case 211:
        case 218:
        case 225:
        case 233:
        case 237:
        case 241:
        case 243:
        case 250:
            Key = Esperado;
            return true;
        default:
            break;
        }
    }
    return NormalizarMayuscula(Key) == NormalizarMayuscula(Esperado);
}

QChar TMotorPractica::NormalizarMayuscula(QChar c) const {
    if (op.Diferenciar) return c;
    const char16_t u = c.unicode();
    // Only A to Z and 209 are folded, by adding 32; other characters compare as they are.
    if ((u >= 'A' && u <= 'Z') || u == 209) return QChar(char16_t(u + 32));
    return c;
}

void TMotorPractica::TeclaAcertada(QChar Key) {
    v.SonarRecurso(QStringLiteral("ACIERTO"));
    e.Escrito.append(u'b');
    e.Escrito.append(Key);
    // TrasTecla runs before PosEnLinea advances, so it still sees the position of the character
    // just typed.
    TrasTecla(Key, true);
    ++e.NAciertos;
    ++e.PosEnLinea;
    if (e.PosEnLinea > e.LineaActual.size()) SiguienteLinea();
}

void TMotorPractica::TeclaFallada(QChar Key) {
    v.SonarRecurso(QStringLiteral("FALLO"));
    // In an exam a wrong key still uses up the position and is marked 'm'. Otherwise the position
    // stays, and the same character must be typed again.
    if (e.Examen) {
        e.Escrito.append(u'm');
        e.Escrito.append(Key);
        TrasTecla(Key, false);
        ++e.NErrores;
        ++e.PosEnLinea;
        if (e.PosEnLinea > e.LineaActual.size()) SiguienteLinea();
    } else {
        TrasTecla(Key, false);
        ++e.NErrores;
    }
}

void TMotorPractica::TrasTecla(QChar Tecla, bool Correcta) {
    QChar proxima;
    if (Correcta || e.Examen) {
        FijarError(QString());
        // A NUL Tecla comes from EmpezarLinea with nothing typed, so the next key is the one at
        // PosEnLinea itself. After a keystroke, it is the one after that.
        proxima = Tecla.isNull() ? CaracterEn(e.PosEnLinea) : CaracterEn(e.PosEnLinea + 1);
        if (!Tecla.isNull() && e.Examen) {
            // A typed "<" is recorded in the record's own literal form, so that it shows as
            // typed instead of opening a tag.
            const QString tecleado = Tecla == u'<' ? QStringLiteral("<<>") : QString(Tecla);
            if (Correcta) {
                e.ExamenLinea.append(tecleado);
            } else {
                e.ExamenLinea.append(QStringLiteral("<C:red>"));
                e.ExamenLinea.append(tecleado);
                e.ExamenLinea.append(QStringLiteral("<C:lime>"));
            }
        }
    } else {
        proxima = CaracterEn(e.PosEnLinea);
        FijarError(QStringLiteral("Error: Ha pulsado \"") + NombreTecla(Tecla) +
                   QStringLiteral("\" Pulse \"") + NombreTecla(proxima) + QStringLiteral("\""));
    }
    // Once the typed row is as wide as the segment, both rows restart after the character just
    // typed. Measuring by characters, the fifth key of a five-character segment re-lays from
    // PosEnLinea + 1.
    if (AnchoEscrito() >= AnchoACopiar() && e.LineaActual.size() > 1) {
        e.Escrito.clear();
        v.LimpiarEscrito();
        RecolocarDesde(e.PosEnLinea + 1);
    }
    v.PintarEscrito();
    v.ColocarFlecha(AnchoEscrito() + 1);
    v.GuiarTecla(proxima);
}

void TMotorPractica::SiguienteLinea() {
    if (!e.LineaActual.isEmpty()) {
        e.ExamenOriginal.append(e.LineaActual);
        e.ExamenOriginal.append(u'\r');
    }
    if (!e.ExamenLinea.isEmpty()) {
        e.ExamenEscrito.append(e.ExamenLinea);
        e.ExamenEscrito.append(QStringLiteral("</>"));
        e.ExamenLinea.clear();
    }
    e.PosEnLinea = 1;
    do {
        ++e.NLinea;
    } while (e.NLinea <= e.Lineas.size() && Recortar(e.Lineas[e.NLinea - 1]).isEmpty());
    if (e.NLinea > e.Lineas.size()) {
        e.NLinea = int(e.Lineas.size());
        FinDeTexto();
        return;
    }
    EmpezarLinea(1);
}

bool TMotorPractica::RestaurarPosicion(int linea, int pos) {
    if (e.PosEnLinea == 0 || linea < 1 || linea > e.Lineas.size()) return false;
    if (pos < 1 || pos > Recortar(e.Lineas[linea - 1]).size()) return false;
    e.NLinea = linea;
    e.PosEnLinea = pos;
    EmpezarLinea(pos);
    return true;
}

void TMotorPractica::EmpezarLinea(int pos) {
    // LineaActual is set first because RecolocarDesde cuts from it. Escrito is emptied before
    // TrasTecla so that its width check sees an empty row.
    e.LineaActual = Recortar(e.Lineas[e.NLinea - 1]).toString();
    RecolocarDesde(pos);
    v.LimpiarEscrito();
    v.ColocarFlecha(1);
    e.Escrito.clear();
    TrasTecla(QChar(0), true);
}

void TMotorPractica::FinDeTexto() {
    v.MostrarEstadisticas();
    v.ActivarTimerPPM(false);
    FijarError(QStringLiteral("Ha finalizado. ") + v.NombreLeccion());
    if (e.Examen)
        v.MostrarResultadosExamen();
    else
        v.MostrarResultados();
    // Only a named learner in lessons 1 to 19 moves on to the next lesson; any other ending resets
    // the practice.
    if (e.NLeccion > 0 && e.NLeccion < NumLecciones && !e.NombreUsuario.isEmpty())
        v.PasarALeccionSiguiente();
    else
        ReiniciarPractica();
}

void TMotorPractica::ReiniciarPractica() {
    v.AntesDeReiniciar();
    v.ActivarTimerPPM(false);
    e.NAciertos = 0;
    e.NErrores = 0;
    e.NSegundos = 0;
    e.NLinea = 0;
    e.PosEnLinea = 0;
    e.LineaActual.clear();
    aCopiar.clear();
    v.FijarACopiar(aCopiar);
    v.LimpiarEscrito();
    FijarError(QString());
    e.Lineas.clear();
    v.MostrarFlecha(false);
    v.VaciarExplicacion();
    e.Guardado = true;
    e.Escrito.clear();
    e.Examen = false;
    v.PintarEscrito();
    e.ExamenLinea.clear();
    e.ExamenOriginal.clear();
    e.ExamenEscrito.clear();
}

void TMotorPractica::RecolocarDesde(int Inicio) {
    if (Inicio < 1) Inicio = 1;
    const QStringView linea(e.LineaActual);
    // A start past the end of the line gives an empty segment and an empty preview.
    const QStringView resto1 = Inicio > linea.size() ? QStringView() : linea.mid(Inicio - 1);
    // Same cuts as two calls of PartirLinea, without copying the rest of a long line.
    const int largo1 = resto1.isEmpty() ? 0 : LongitudSegmento(resto1, Corte());
    aCopiar = resto1.left(largo1).toString();
    QStringView resto2 = resto1.mid(largo1);
    QString siguienteLinea;
    // Only a segment that runs to the end of the line takes its preview from the next line. NLinea
    // is 1-based, so Lineas[NLinea] is that next line.
    if (!resto1.isEmpty() && resto2.isEmpty() && e.NLinea < e.Lineas.size()) {
        siguienteLinea = Recortar(e.Lineas[e.NLinea]).toString();
        resto2 = siguienteLinea;
    }
    const int largo2 = resto2.isEmpty() ? 0 : LongitudSegmento(resto2, Corte());
    siguiente = resto2.left(largo2).toString();
    v.FijarACopiar(aCopiar);
    v.FijarSiguiente(siguiente);
}

void TMotorPractica::RecolocarSegmentoActual() {
    // Restarts where the segment's text first occurs in the line, or at 1 when the segment is
    // empty or not found.
    qsizetype pos = aCopiar.isEmpty() ? -1 : e.LineaActual.indexOf(aCopiar);
    RecolocarDesde(pos < 0 ? 1 : int(pos) + 1);
}

bool TMotorPractica::AjustarAFuente(int anchoPanel) {
    // Re-lays from PosEnLinea, the next character to type, when the typed row fills the segment or
    // when the segment no longer fits the panel less 20 pixels.
    if (AnchoEscrito() >= AnchoACopiar() || AnchoACopiar() >= anchoPanel - 20) {
        e.Escrito.clear();
        v.LimpiarEscrito();
        RecolocarDesde(e.PosEnLinea);
        return true;
    }
    return false;
}

} // namespace velotip
