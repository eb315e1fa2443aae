/*
 * Runs the letter rain. Groups of letters fall in five columns, each column at its own speed. A
 * typed group scores and starts over at the top. A group that reaches the water raises the water,
 * and the game ends once the water fills the play area. The window calls Reiniciar on showing,
 * Comenzar to start, Tick from each column timer, Tecla for each key, TickOla for the wave, and
 * Terminar or Cerrar to stop, then draws the public state. With ConPalabras the groups are real
 * words from TextoPalabras; otherwise they are drawn from the letter set Comenzar settled.
 */
#include "games/reglas_agua.h"

#include "practice/sonido.h"

#include <algorithm>

namespace velotip {

// ---------------------------------------------------------------------------
// Words

QString RecortarControl(const QString &texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    // Characters of code up to 32 (spaces, tabs, line breaks and other control characters) are
    // skipped at both ends; an all-blank text gives an empty string.
    while (inicio < fin && texto.at(inicio).unicode() <= 32)
        ++inicio;
    while (fin > inicio && texto.at(fin - 1).unicode() <= 32)
        --fin;
    return texto.mid(inicio, fin - inicio);
}

QStringList SepararPalabras(const QString &texto) {
    const QString recortado = RecortarControl(texto);
    QStringList palabras;
    qsizetype inicio = 0;
    // Each cut takes the text since the previous cut, so a separator begins the next piece and is
    // trimmed off there. Example: "ab  cd" is cut at 2 and 3, giving "ab", an empty piece that is
    // dropped, and "cd".
    auto agregar = [&](qsizetype fin) {
        const QString pieza = RecortarControl(recortado.mid(inicio, fin - inicio));
        if (!pieza.isEmpty()) palabras.append(pieza);
        inicio = fin;
    };
    // Starts at 1: the trimmed text never begins with a separator, so a cut at 0 would only add an
    // empty piece.
    for (qsizetype i = 1; i < recortado.size(); ++i) {
        const QChar c = recortado.at(i);
        if (c == u' ' || c == u'\r') agregar(i);
    }
    agregar(recortado.size());
    return palabras;
}

QString PalabraAlAzar(const QString &texto, QRandomGenerator &generador) {
    const QStringList palabras = SepararPalabras(texto);
    if (palabras.isEmpty()) return QString();
    return palabras.at(AlAzar(generador, int(palabras.size())));
}

// ---------------------------------------------------------------------------
// Rules

TReglasAgua::TReglasAgua(QRandomGenerator &g) : generador(g) {
    Sonar = [](const QString &recurso) { SonarRecurso(recurso); };
    Mensaje = MostrarErrorLetras;
    SemillaReloj = SemillaDelReloj;
    Color.fill(ColorAzul);
    Top.fill(-AltoGrupo);
}

int TReglasAgua::CalcularAceleracion(int escritos, int perdidos) {
    const int d = escritos - perdidos;
    // Example: 25 written and 0 lost gives (2 + 1) / 3 = 1; 50 gives (5 + 1) / 3 = 2; a negative
    // difference gives 0 or less, which is raised to 1.
    const int a = ((d / 10) + 1) / 3; // C++ division truncates toward zero
    return a < 1 ? 1 : a;
}

QColor TReglasAgua::ColorDesvanecido(const QString &grupo, const QString &tecleado) {
    static const std::array<QColor, 5> palidos{QColor(85, 85, 255), QColor(136, 136, 255),
                                               QColor(170, 170, 255), QColor(204, 204, 255),
                                               QColor(238, 238, 255)};
    if (grupo.isEmpty()) return ColorAzul;
    // The first k, counting up from 1, where the group's first k letters equal the last k typed
    // picks the shade; no match up to 5 keeps plain blue. Example: group "casa" and typed "xca"
    // fail at k = 1 ("c" against "a") and match at k = 2, giving the second shade.
    for (int k = 1; k <= 5; ++k)
        if (grupo.left(k) == tecleado.right(k)) return palidos[k - 1];
    return ColorAzul;
}

QString TReglasAgua::GrupoNuevo(int n) {
    if (ConPalabras) {
        // Draw words until one has the length asked for; a text without any such word
        // would never give one.
        const QStringList palabras = SepararPalabras(TextoPalabras);
        // With n of 0 no word qualifies, since empty pieces are never kept, so the result is
        // empty.
        if (std::none_of(palabras.begin(), palabras.end(),
                         [n](const QString &p) { return p.size() == n; }))
            return QString();
        QString palabra;
        do
            palabra = PalabraAlAzar(TextoPalabras, generador);
        while (palabra.size() != n);
        return palabra;
    }
    QString grupo;
    if (LetrasJuego.isEmpty()) // no game has settled its letters yet
        return grupo;
    for (int i = 0; i < n; ++i)
        grupo.append(LetraAlAzar(LetrasJuego, generador));
    return grupo;
}

void TReglasAgua::SortearVelocidad(int c) {
    // Novato always falls at speed 1; the other levels draw a random extra speed, wider for
    // Experto.
    switch (Nivel) {
    case TNivel::Novato:
        Velocidad[c] = 1;
        break;
    case TNivel::Normal:
        Velocidad[c] = 1 + AlAzar(generador, 5);
        break;
    case TNivel::Experto:
        Velocidad[c] = 1 + AlAzar(generador, 10);
        break;
    }
}

void TReglasAgua::Reiniciar() {
    // Terminar comes first, so a running game reports PartidaTerminada before its state is wiped.
    Terminar();
    // Each restart reseeds from SemillaReloj, which tests can replace to get repeatable games.
    generador.seed(SemillaReloj());
    Top.fill(-AltoGrupo);
    AltoAgua = AltoAguaInicial;
    Aceleracion = 1;
    for (int c = 0; c < NumColumnas; ++c)
        SortearVelocidad(c);
    JuegoTerminadoVisible = false;
    Escritos = 0;
    Perdidos = 0;
    OlaActiva = true;
}

bool TReglasAgua::Comenzar() {
    if (!ConPalabras) {
        // Word mode skips the letter check; its groups come only from TextoPalabras.
        const TConjuntoLetras conjunto = ConjuntoDeLetras(ConTodasLasLetras, LetrasPropias);
        if (!conjunto.Valido()) {
            Mensaje(conjunto.Error);
            return false;
        }
        LetrasJuego = conjunto.Letras;
    }
    // Reiniciar must come before Corriendo is set, or its Terminar call would report the new game
    // as ended.
    Reiniciar();
    Corriendo = true;
    RelojPartida.start();
    // Groups are drawn after the letters are settled, so GrupoNuevo uses the new LetrasJuego.
    for (int c = 0; c < NumColumnas; ++c) {
        Grupo[c] = GrupoNuevo(NLetras);
        Color[c] = ColorAzul;
    }
    return true;
}

void TReglasAgua::Terminar() {
    // Only a running game is reported, so stopping twice calls PartidaTerminada once.
    const bool jugaba = Corriendo;
    Corriendo = false;
    if (jugaba && PartidaTerminada) PartidaTerminada();
}

void TReglasAgua::Cerrar() {
    Terminar();
    OlaActiva = false;
}

void TReglasAgua::Tick(int c) {
    if (!Corriendo) return;
    // Recomputed from the score at each tick, so every column speeds up as the player pulls ahead.
    Aceleracion = CalcularAceleracion(Escritos, Perdidos);
    Top[c] += Velocidad[c] + Aceleracion;
    // A group is lost when its middle reaches the water surface: Top + 22 >= 289 - AltoAgua, which
    // with the starting 25 of water means Top >= 242.
    if (Top[c] + AltoGrupo / 2 >= AltoJuego - AltoAgua) Perdido(c);
}

void TReglasAgua::Tecla(QChar tecla) {
    Sonar(QStringLiteral("ACIERTO"));
    // Tecleado grows until some group is written, and a group counts wherever it appears in it, so
    // stray keys before it do not spoil it.
    Tecleado.append(tecla);
    for (int c = 0; c < NumColumnas; ++c) {
        Color[c] = ColorDesvanecido(Grupo[c], Tecleado);
        // Escrito clears Tecleado, so columns later in the same pass are compared with the empty
        // text.
        if (!Grupo[c].isEmpty() && Tecleado.contains(Grupo[c])) Escrito(c);
    }
}

void TReglasAgua::TickOla() {
    if (!OlaActiva) return;
    // The strip swings between -25 and 1 in steps of 2, turning at each end; PasoOla is static, so
    // the direction carries over between windows and games.
    if (IzqCenefa >= 0) PasoOla = -2;
    if (IzqCenefa <= -25) PasoOla = 2;
    IzqCenefa += PasoOla;
}

void TReglasAgua::Escrito(int c) {
    Color[c] = ColorAzul;
    Top[c] = -AltoGrupo;
    Grupo[c] = GrupoNuevo(NLetras);
    ++Escritos;
    Tecleado.clear();
    SortearVelocidad(c);
}

void TReglasAgua::Perdido(int c) {
    Color[c] = ColorAzul;
    Top[c] = -AltoGrupo;
    Grupo[c] = GrupoNuevo(NLetras);
    ++Perdidos;
    // From 25 and 10 per loss, the 27th loss gives 295, past the 289 of the play area, and ends
    // the game.
    AltoAgua += SubidaAgua;
    if (AltoAgua >= AltoJuego) FinDelJuego();
    SortearVelocidad(c);
    Sonar(QStringLiteral("FALLO"));
}

void TReglasAgua::FinDelJuego() {
    JuegoTerminadoVisible = true;
    // The water is set past the play area plus the wave strip, so it covers both.
    AltoAgua = AltoJuego + AltoCenefa;
    Terminar();
}

} // namespace velotip
