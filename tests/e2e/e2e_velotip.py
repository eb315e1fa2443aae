#!/usr/bin/python3
"""Velotip in real use: the real program on a private X desktop with a Spanish keyboard,
driven with real keys and clicks and read through the accessibility bus.

Usage: e2e_velotip.py VELOTIP_BINARY SOURCE_DIR

Run with Debian's /usr/bin/python3: the accessibility bindings (python3-pyatspi) live there.
The program runs from a copy of its binary in a temporary folder, so that it keeps its progress
file (UsuariosVelotip.ini) beside it, where this script reads it.
"""

import os
import re
import shutil
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from escritorio import Escritorio  # noqa: E402

TITULO = "Curso de mecanografía Velotip v6.6.3.1"
ARCHIVO_PROGRESO = "UsuariosVelotip.ini"
NOMBRE_USUARIO = "Lucía Pérez"

# Generous limits: the machines are shared. Conditions are polled, never waited for blindly.
PLAZO_ARRANQUE = 60
PLAZO = 20


def normalizar(texto):
    """A text as a screen reader speaks it: line breaks and runs of spaces as one space."""
    return " ".join(texto.split())


def lineas_texto(ruta):
    """The lines of a built-in text as the practice takes them (blank ones out)."""
    with open(ruta, encoding="utf-8") as f:
        return [l.strip().replace("\t", " ") for l in f.read().splitlines() if l.strip()]


def lineas_leccion(fuentes, leccion, pack=0):
    return lineas_texto(os.path.join(fuentes, "resources", "course", f"pack{pack}",
                                     f"ejercicio_{leccion:02d}.txt"))


def lineas_examen(fuentes, examen):
    return lineas_texto(os.path.join(fuentes, "resources", "course", "examenes",
                                     f"examen_{examen}.txt"))


def linea_curso(fuentes, leccion, n):
    return lineas_leccion(fuentes, leccion)[n - 1]


class Sesion:
    """One run of the program on the private desktop, and what a user does with it."""

    def __init__(self, escritorio, lector_mod, binario, carpeta, plataforma="xcb"):
        self.esc = escritorio
        self.plataforma = plataforma  # Qt's platform plug-in: "xcb" (X) or "wayland"
        self.L = lector_mod
        self.lector = lector_mod.Lector()
        self.carpeta = os.path.join(carpeta, "velotip")
        os.makedirs(self.carpeta)
        self.binario = os.path.join(self.carpeta, "velotip")
        shutil.copy2(binario, self.binario)
        self.proceso = None

    # ---- the program ----------------------------------------------------------------------

    def arrancar(self):
        self.proceso = self.esc.lanzar_programa(
            [self.binario], self.carpeta,
            {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": self.plataforma})

    def vivo(self):
        return self.proceso is not None and self.proceso.poll() is None

    def app(self):
        if not self.vivo():
            raise AssertionError(f"Velotip terminó (código {self.proceso.returncode})")
        app = self.lector.aplicacion(self.binario)
        if app is None:
            raise LookupError("Velotip no está en el bus de accesibilidad")
        return app

    def principal(self):
        for v in self.app().hijos():
            if v.nombre == TITULO and v.visible:
                return v
        raise LookupError("la ventana principal no está a la vista")

    def nodos_principal(self):
        return list(self.L.recorrer(self.principal()))

    def etiqueta(self, prefijo):
        """The name of the one shown label of the main window that starts with `prefijo`."""
        hallados = [n.nombre for n in self.nodos_principal()
                    if n.rol == "label" and n.visible and n.nombre.startswith(prefijo)]
        if len(hallados) != 1:
            raise LookupError(f"etiquetas que empiezan por {prefijo!r}: {hallados}")
        return hallados[0]

    def control(self, proposito):
        """The one shown control of the main window that says what it is with `proposito`
        ("Texto a copiar", "Mensaje"...), as its accessible name or its description."""
        hallados = [n for n in self.nodos_principal()
                    if n.visible and proposito in (n.nombre, n.descripcion)]
        if len(hallados) != 1:
            raise LookupError(f"controles que se presentan como {proposito!r}: {hallados}")
        return hallados[0]

    def contenido(self, proposito):
        """What a screen reader can read of what the control shows. A label's name is its text
        and its description says what it is; a painted control is named by what it is and
        carries what it shows in its description. Either way the purpose is not the content."""
        n = self.control(proposito)
        return n.descripcion if n.nombre == proposito else n.nombre

    def fila_a_copiar(self):
        return self.contenido("Texto a copiar")

    def escrito(self):
        return self.contenido("Texto escrito")

    def mensaje(self):
        return self.contenido("Mensaje")

    def estadisticas(self):
        """Hits, errors and line as the results panel shows them."""
        aciertos = re.fullmatch(r"Nº de aciertos: (\d+) \((\d+)%\)", self.etiqueta("Nº de aciertos:"))
        errores = re.fullmatch(r"Nº de errores: (\d+) \((\d+)%\)", self.etiqueta("Nº de errores:"))
        linea = re.fullmatch(r"Línea nº ?(\d+) de (\d+)", self.etiqueta("Línea nº"))
        if not (aciertos and errores and linea):
            raise AssertionError("estadísticas ilegibles")
        return {"aciertos": int(aciertos[1]), "pct_aciertos": int(aciertos[2]),
                "errores": int(errores[1]), "linea": int(linea[1]), "lineas": int(linea[2])}

    def posicion(self, fuentes):
        """The line of the lesson being typed and the place in it of the character the practice
        waits for. It is worked out from what a screen reader reads of the window (the lesson,
        the line number and the hits) against the course text, as if every key so far was right."""
        leccion = int(re.fullmatch(r"Lección (\d+)", self.etiqueta("Lección "))[1])
        lineas = lineas_leccion(fuentes, leccion)
        st = self.estadisticas()
        n = max(st["linea"], 1)
        pos = st["aciertos"] - sum(len(l) for l in lineas[:n - 1])
        assert 0 <= pos < len(lineas[n - 1]), (st, pos)
        return lineas[n - 1], pos

    def siguiente_tecla(self, fuentes):
        """The character the practice waits for (the arrow under the row says it too; this is
        worked out independently, from the course text)."""
        linea, pos = self.posicion(fuentes)
        return linea[pos]

    def esperar_estadisticas(self, que, **esperado):
        def cumple():
            e = self.estadisticas()
            return e if all(e[k] == v for k, v in esperado.items()) else None
        return self.lector.esperar(cumple, PLAZO, f"{que}: estadísticas {esperado}")

    def ventana(self, titulo):
        """The shown window of the program with that title, or None."""
        return next((v for v in self.app().hijos() if v.nombre == titulo and v.visible), None)

    def dialogos(self):
        """The shown dialogs of the program, each with its texts as a screen reader reads them."""
        resultado = []
        for v in self.app().hijos():
            if v.rol == "dialog" and v.visible:
                textos = [n.texto() for n in self.L.recorrer(v) if n.rol in ("label", "text")]
                resultado.append((v, [normalizar(t) for t in textos if t.strip()]))
        return resultado

    def dialogo_con(self, fragmento):
        for v, textos in self.dialogos():
            if any(fragmento in t for t in textos):
                return v, textos
        return None

    def sin_dialogos(self):
        return not self.dialogos()

    # ---- the user's hand ------------------------------------------------------------------

    def clic_en(self, nodo, en_principal=True):
        """Clicks the middle of a control where the user sees it: a control of the main window,
        or (en_principal false) of a dialog the window manager placed."""
        x, y, ancho, alto = nodo.extension()
        if ancho <= 0 or alto <= 0:
            raise AssertionError(f"{nodo!r} no tiene tamaño en pantalla")
        if en_principal:
            # The accessibility bus gives the positions the program believes. The main window
            # moves itself once shown and the program may not learn where the window manager
            # really put it, so the click goes where the X server shows the window. (A dialog
            # is placed by the window manager, which tells the program.)
            px, py, _, _ = self.principal().extension()
            rx, ry = self.esc.posicion_ventana("Velotip v6")
            x, y = x + rx - px, y + ry - py
        self.esc.clic(x + ancho // 2, y + alto // 2)

    def boton(self, nombre, ventana=None):
        """The shown button called `nombre` in `ventana` (the main window when None)."""
        nodos = self.L.recorrer(ventana) if ventana else self.nodos_principal()
        hallados = [n for n in nodos if n.rol == "push button" and n.nombre == nombre and n.visible]
        if not hallados:
            raise LookupError(f"no hay ningún botón {nombre!r} a la vista")
        return hallados[0]

    def clic_boton(self, nombre):
        self.clic_en(self.boton(nombre))

    def menu_emergente(self):
        """The pop-up menu on screen. Pop-ups are not among the application's windows on the
        accessibility bus: they are known from the event that announced them."""
        for ev in reversed(self.lector.eventos):
            if ev[3] == "popup menu" and ev[1] == "object:state-changed:showing" and ev[2]:
                try:
                    nodo = self.L.Nodo(ev[6].acc)
                except Exception:  # noqa: BLE001 - destroyed
                    return None
                return nodo if nodo.visible else None
        return None

    def abrir_menu(self, etiqueta, por_lector=False):
        """Clicks a menu button of the title strip (or presses it through its accessible action,
        as a screen reader does) and returns its pop-up menu as announced: a list of
        (role, name, checked, enabled) for the menu and its items."""
        marca = time.monotonic()
        if por_lector:
            self.boton(etiqueta).pulsar()
        else:
            self.clic_boton(etiqueta)

        def anunciado():
            for _, tipo, detalle, rol, _, foto, _ in self.lector.eventos_desde(marca):
                if tipo == "object:state-changed:showing" and detalle and rol == "popup menu" and foto:
                    return foto
            return None
        foto = self.lector.esperar(anunciado, PLAZO, f"el menú de {etiqueta!r} se anuncia")
        self.lector.esperar(self.menu_emergente, PLAZO, f"el menú de {etiqueta!r} está a la vista")
        return foto

    def elegir_en_menu(self, elemento):
        menu = self.menu_emergente()
        if menu is None:
            raise AssertionError("no hay menú a la vista")
        nodo = next((n for n in menu.hijos() if n.nombre == elemento), None)
        if nodo is None:
            raise AssertionError(f"el menú no tiene {elemento!r}: {menu.hijos()}")
        x, y, ancho, alto = nodo.extension()  # a pop-up is placed by the program itself
        self.esc.clic(x + ancho // 2, y + alto // 2)
        self.lector.esperar(lambda: self.menu_emergente() is None, PLAZO, "el menú se cierra")

    def progreso(self):
        """The progress file beside the program, as {section: {key: value}}."""
        ruta = os.path.join(self.carpeta, ARCHIVO_PROGRESO)
        if not os.path.exists(ruta):
            return None
        with open(ruta, "rb") as f:
            texto = f.read().decode("cp1252")
        secciones, actual = {}, None
        for linea in texto.splitlines():
            if linea.startswith("[") and linea.endswith("]"):
                actual = secciones.setdefault(linea[1:-1], {})
            elif actual is not None and "=" in linea:
                clave, valor = linea.split("=", 1)
                actual[clave] = valor
        return secciones


# ---- the checks, in the order a learner meets them -----------------------------------------

def arranque(s, fuentes):
    """Splash first, then the main window with its title, lesson 1 ready to type and the guides."""
    s.arrancar()
    # The splash is looked for both in what the bus announced and in the windows on screen
    # while the main window is awaited.
    vista = {}

    def splash_o_principal():
        if "splash" not in vista:
            for v in s.app().hijos():
                if v.rol == "dialog" and v.visible:
                    nombres = [n.nombre for n in s.L.recorrer(v)]
                    if "v6.6.3.1" in nombres:
                        vista["splash"] = (time.monotonic(), nombres)
        return s.principal()
    principal = s.lector.esperar(splash_o_principal, PLAZO_ARRANQUE, "la ventana principal aparece")
    vista.setdefault("principal", time.monotonic())
    s.lector.esperar(lambda: s.principal().activo, PLAZO, "la ventana principal es la activa")
    assert principal.nombre == TITULO

    for t, tipo, detalle, rol, nombre, foto, _ in s.lector.eventos:
        if foto and rol == "dialog" and any(n == "v6.6.3.1" for _, n, _, _ in foto):
            vista["splash_anunciado"] = (t, [n for _, n, _, _ in foto])
            break
    splash = vista.get("splash_anunciado") or vista.get("splash")
    assert splash is not None, "no se vio la presentación con la versión"
    assert "Portable" in splash[1], splash[1]
    primera_principal = min((t for t, tipo, detalle, rol, nombre, _, _ in s.lector.eventos
                             if detalle and nombre == TITULO), default=vista["principal"])
    assert splash[0] < primera_principal, "la presentación no salió antes que la ventana principal"
    assert not any(v.rol == "dialog" and v.visible for v in s.app().hijos()), \
        "la presentación sigue a la vista junto a la ventana principal"

    # Lesson 1: its explanation, its first line to copy, nothing typed, no message.
    assert s.etiqueta("Lección ") == "Lección 1"
    assert "LECCIÓN 1" in s.contenido("Explicación"), f"no se lee la explicación: {s.control('Explicación')!r}"
    s.lector.esperar(lambda: s.fila_a_copiar() and linea_curso(fuentes, 1, 1).startswith(s.fila_a_copiar()),
                     PLAZO, "la fila a copiar es el principio de la lección 1 "
                     "(se lee como nombre o, si el nombre es «Texto a copiar», como descripción)")
    assert s.escrito() == "", s.escrito()
    assert s.mensaje() == "", s.mensaje()
    assert re.fullmatch(r"\d\d:\d\d", s.contenido("Hora")), f"no se lee la hora: {s.control('Hora')!r}"
    assert s.etiqueta("Nº de aciertos:") == "Nº de aciertos: 0 (0%)"
    assert s.etiqueta("Nº de errores:") == "Nº de errores: 0 (0%)"

    # On a screen this wide the keyboard and hands guides come up with the main window, which
    # keeps the keyboard.
    guias = s.lector.esperar(lambda: {v.nombre for v in s.app().hijos() if v.visible} >= {"Teclado", "Manos"},
                             PLAZO, "salen las guías de teclado y manos")
    assert guias
    assert s.principal().activo, "las guías se quedaron con el teclado"


def primera_linea(s, fuentes):
    """Typing the first line of lesson 1 as it is shown counts every key as a hit; the typed
    row reads back what was typed and the face follows the mark."""
    esperada = linea_curso(fuentes, 1, 1)
    palabra = esperada.split(" ")[0]
    s.esc.escribir(palabra)
    s.lector.esperar(lambda: s.escrito() == palabra, PLAZO, f"la fila escrita dice {palabra!r}")
    hecho = len(palabra)
    while hecho < len(esperada):
        # The row to copy is the segment of the line being typed: type what is left of it.
        fila = s.fila_a_copiar()
        inicios = [i for i in range(max(0, hecho - len(fila) + 1), hecho + 1)
                   if fila and esperada.startswith(fila, i)]
        assert inicios, f"la fila a copiar {fila!r} no es la de la posición {hecho} de {esperada!r}"
        trozo = fila[hecho - max(inicios):]
        s.esc.escribir(trozo)
        hecho += len(trozo)
        if hecho < len(esperada):
            s.lector.esperar(lambda: s.fila_a_copiar() != fila, PLAZO, "la fila a copiar avanza")
    st = s.esperar_estadisticas("primera línea escrita", aciertos=len(esperada), errores=0, linea=2)
    assert st["pct_aciertos"] == 100, st
    s.lector.esperar(lambda: s.fila_a_copiar() and linea_curso(fuentes, 1, 2).startswith(s.fila_a_copiar()),
                     PLAZO, "la fila a copiar es la segunda línea")
    s.lector.esperar(lambda: s.escrito() == "", PLAZO, "la fila escrita se vacía en la línea nueva")
    assert s.mensaje() == ""

    # The face says in words what the mark is (both change every second: read them together).
    def cara_acorde():
        nota = int(re.fullmatch(r"Nota: (\d+) \(sobre 100\)", s.etiqueta("Nota"))[1])
        esperada = "Nota baja" if nota <= 40 else "Nota regular" if nota <= 65 else "Nota buena"
        return s.contenido("Cara de la nota") == esperada
    s.lector.esperar(cara_acorde, PLAZO, "la cara dice la nota en palabras")


def tecla_equivocada(s, fuentes):
    """A wrong key names the key pressed and the one expected, counts one error and types
    nothing; the right key then clears the message."""
    antes = s.estadisticas()
    esperada = s.siguiente_tecla(fuentes)
    assert esperada != "x"
    s.esc.escribir("x")
    mensaje = s.lector.esperar(s.mensaje, PLAZO, "sale el mensaje de error")
    assert mensaje == f'Error: Ha pulsado "x" Pulse "{nombre_tecla(esperada)}"', mensaje
    s.esperar_estadisticas("tras la tecla equivocada", aciertos=antes["aciertos"],
                           errores=antes["errores"] + 1)
    assert s.escrito() == "", s.escrito()
    s.esc.escribir(esperada)
    s.esperar_estadisticas("tras la tecla buena", aciertos=antes["aciertos"] + 1,
                           errores=antes["errores"] + 1)
    s.lector.esperar(lambda: s.mensaje() == "", PLAZO, "el mensaje de error se borra")
    assert s.escrito() == esperada, s.escrito()


def tecla_muerta(s, fuentes):
    """A dead key and a vowel are one keystroke of the accented vowel: wrong where a plain
    vowel is expected (one error, naming the accented vowel), right where it is expected."""
    antes = s.estadisticas()
    escrito_antes = s.escrito()
    esperada = s.siguiente_tecla(fuentes)
    assert esperada == "a", f"se esperaba una «a» en la lección 1, no {esperada!r}"
    s.esc.pulsar("dead_acute", "a")
    mensaje = s.lector.esperar(s.mensaje, PLAZO, "sale el mensaje de error")
    assert mensaje == 'Error: Ha pulsado "á" Pulse "a"', mensaje
    st = s.esperar_estadisticas("tras tecla muerta y vocal", errores=antes["errores"] + 1)
    assert st["aciertos"] == antes["aciertos"], st
    assert s.escrito() == escrito_antes, s.escrito()

    # Lesson 19 asks for accented vowels: "Mañana empezaré ..."
    s.abrir_menu("Lecciones")
    s.elegir_en_menu("Lección 19")
    s.lector.esperar(lambda: s.etiqueta("Lección ") == "Lección 19", PLAZO, "se carga la lección 19")
    linea = linea_curso(fuentes, 19, 1)
    s.lector.esperar(lambda: s.fila_a_copiar() and linea.startswith(s.fila_a_copiar()), PLAZO,
                     "la fila a copiar es el principio de la lección 19")
    hasta = linea.index("é") + 1
    assert len(s.fila_a_copiar()) >= hasta, "la primera fila no llega a la «é»"
    s.esc.escribir(linea[:hasta])  # "Mañana empezaré": the é is dead_acute then e
    s.esperar_estadisticas("tras escribir hasta la «é»", aciertos=hasta, errores=0, linea=1)
    assert s.mensaje() == "", s.mensaje()
    s.lector.esperar(lambda: s.escrito() == linea[:hasta], PLAZO,
                     f"la fila escrita dice {linea[:hasta]!r}")


def pausa(s, fuentes):
    """Esc shows the pause message; any typing key closes it without being judged."""
    antes = s.estadisticas()
    s.esc.pulsar("Escape")
    texto = 'Programa en PAUSA. Pulse "Aceptar" para continuar'
    dialogo, textos = s.lector.esperar(lambda: s.dialogo_con(texto), PLAZO, "sale el aviso de pausa")
    assert "Aviso" in textos, textos
    s.esc.pulsar("x")  # would be an error if it reached the practice
    s.lector.esperar(s.sin_dialogos, PLAZO, "el aviso de pausa se cierra con una tecla")
    # The next right key is judged as usual, and nothing else was counted in between.
    s.esc.escribir(s.siguiente_tecla(fuentes))
    s.esperar_estadisticas("tras la pausa", aciertos=antes["aciertos"] + 1, errores=antes["errores"])


# The labels of the title strip, as a screen reader names them.
TIRA_DE_TITULO = ("Usuarios", "Lecciones", "PAUSA", "Juegos", "Opciones", "Pack de Lecciones",
                  "Exámenes", "Ayuda", "Minimizar", "Cerrar")


def lectura_ventana(s, fuentes):
    """A screen reader meets the main window as a frame, the title strip as buttons it can
    press, and each engraved text of the link strip once."""
    assert s.principal().rol == "frame", s.principal().rol
    botones = {n.nombre: n for n in s.nodos_principal() if n.rol == "push button" and n.visible}
    for nombre in TIRA_DE_TITULO:
        assert nombre in botones, f"{nombre!r} no es un botón: {sorted(botones)}"
        assert botones[nombre].pulsable(), f"{nombre!r}: acciones {botones[nombre].acciones()}"
    # The link strip draws each text twice, a pixel apart; the copy is not read.
    textos = [s.control("Enlace").nombre, s.control("Escribir un correo").nombre,
              "Velotip, curso de mecanografía"]
    leidos = [n.nombre for n in s.nodos_principal() if n.visible]
    for texto in textos:
        assert leidos.count(texto) == 1, f"{texto!r} se lee {leidos.count(texto)} veces"


# The finger that types each letter on a Spanish keyboard, as the hands guide names it.
DEDOS = {" ": "pulgares"}
for _dedo, _letras in (("meñique izquierdo", "qaz"), ("anular izquierdo", "wsx"),
                       ("corazón izquierdo", "edc"), ("índice izquierdo", "rtfgvb"),
                       ("índice derecho", "yuhjnm"), ("corazón derecho", "ik"),
                       ("anular derecho", "ol"), ("meñique derecho", "pñ")):
    DEDOS.update(dict.fromkeys(_letras, _dedo))


def nombre_tecla(c):
    """A key as the program names it in its messages and guides."""
    return "ESPACIO" if c == " " else c


def guias(s, fuentes):
    """The keyboard guide names the next key and the hands guide the finger that types it;
    after the keys are typed both name the new next key."""
    def leido():
        vistas = {v.nombre: v.descripcion for v in s.app().hijos() if v.visible}
        return vistas.get("Teclado"), vistas.get("Manos")

    def esperado(c):
        assert c in DEDOS, f"la siguiente tecla, {c!r}, no es una letra en minúscula ni el espacio"
        return (f"Siguiente tecla: {nombre_tecla(c)}",
                f"Dedos marcados: {DEDOS[c]} ({'espacio' if c == ' ' else c})")

    linea, pos = s.posicion(fuentes)
    s.lector.esperar(lambda: leido() == esperado(linea[pos]), PLAZO,
                     f"las guías dicen {esperado(linea[pos])}")
    # The run of this key, so that the next one differs.
    fin = pos
    while linea[fin] == linea[pos]:
        fin += 1
    assert fin < len(linea), f"la línea {linea!r} acaba en una racha de {linea[pos]!r}"
    antes = s.estadisticas()
    s.esc.escribir(linea[pos:fin])
    s.esperar_estadisticas("tras la racha", aciertos=antes["aciertos"] + fin - pos)
    s.lector.esperar(lambda: leido() == esperado(linea[fin]), PLAZO,
                     f"las guías dicen {esperado(linea[fin])}")


TITULO_JUEGO = "El juego de la letra navegante"


def juego(s, fuentes):
    """A game started from its menu entry and with its start button pressed as a screen reader
    does: its letters and scores are read, a wrong and a right key count, Esc stops it and the
    window's close box closes it; the practice is where it was."""
    antes = s.estadisticas()
    s.abrir_menu("Juegos")
    s.elegir_en_menu("Juego de la letra navegante...")
    ventana = s.lector.esperar(lambda: s.ventana(TITULO_JUEGO), PLAZO, "sale el juego")
    s.lector.esperar(lambda: s.ventana(TITULO_JUEGO).activo, PLAZO, "el juego tiene el teclado")
    s.boton("Comenzar (ENTER)", ventana).pulsar()

    def nodos():
        return [n for n in s.L.recorrer(s.ventana(TITULO_JUEGO)) if n.visible]

    def puntos(que):
        hallados = [normalizar(n.nombre) for n in nodos() if n.nombre.startswith(que)]
        return hallados[0] if len(hallados) == 1 else None

    letras = s.lector.esperar(
        lambda: next((n.nombre for n in nodos() if n.descripcion == "Letras" and n.nombre), None),
        PLAZO, "las letras navegan")
    primera = letras[0]
    otra = next(c for c in "qwerty" if c != primera)
    s.esc.escribir(otra)
    s.lector.esperar(lambda: puntos("Puntos negativos:") == "Puntos negativos: 1", PLAZO,
                     "una letra que no es la primera cuenta en contra")
    s.esc.escribir(primera)
    s.lector.esperar(lambda: puntos("Puntos positivos:") == "Puntos positivos: 1", PLAZO,
                     "la primera letra cuenta a favor")
    assert puntos("Total:") == "Total: 0", puntos("Total:")
    assert puntos("Puntación máxima alcanzada:") == "Puntación máxima alcanzada: 0"

    s.esc.pulsar("Escape")  # Terminar partida
    s.lector.esperar(lambda: s.boton("Comenzar (ENTER)", s.ventana(TITULO_JUEGO)), PLAZO,
                     "Esc termina la partida")
    s.esc.pulsar("alt+F4")  # the window manager's close
    s.lector.esperar(lambda: s.ventana(TITULO_JUEGO) is None, PLAZO, "el juego se cierra")
    s.lector.esperar(lambda: s.principal().activo, PLAZO, "la ventana principal vuelve a ser la activa")
    assert s.estadisticas() == antes, (s.estadisticas(), antes)


# Keys typed fast to the end of the exam: ones a Spanish keyboard has without a dead key.
# Any other character of the text is typed as an "x", a wrong key (in an exam it advances).
TECLAS_DIRECTAS = set("abcdefghijklmnopqrstuvwxyzñABCDEFGHIJKLMNOPQRSTUVWXYZÑ0123456789"
                      " .,;:-\"'?!()")
RETARDO_EXAMEN = 1  # ms between the keys of the fast part; the program takes them at its pace


def examen(s, fuentes):
    """A built-in exam from its menu: a wrong key is recorded and typing goes on to the end of
    the text; the exam results show the figures, and their Aceptar closes them."""
    lineas = lineas_examen(fuentes, 1)
    s.abrir_menu("Exámenes")
    s.elegir_en_menu("Realizar examen nº 1")
    s.lector.esperar(lambda: s.etiqueta("Examen nº") == "Examen nº 1", PLAZO, "se carga el examen 1")
    assert "Está realizando el examen nº 1" in s.contenido("Explicación")
    s.lector.esperar(lambda: s.fila_a_copiar() and lineas[0].startswith(s.fila_a_copiar()),
                     PLAZO, "la fila a copiar es el principio del examen")

    palabra = lineas[0].split(" ")[0]
    s.esc.escribir(palabra)
    s.esperar_estadisticas("la primera palabra", aciertos=len(palabra), errores=0)
    assert lineas[0][len(palabra)] != "x"
    s.esc.escribir("x")  # takes the place of the space and counts as an error
    s.esperar_estadisticas("una tecla equivocada", aciertos=len(palabra), errores=1)
    s.lector.esperar(lambda: s.escrito() == palabra + "x", PLAZO, "la fila escrita sigue")
    assert s.mensaje() == "", "un examen no se para a decir los errores"

    resto = "".join(lineas)[len(palabra) + 1:]
    tecleado = "".join(c if c in TECLAS_DIRECTAS else "x" for c in resto)
    aciertos = len(palabra) + sum(a == b for a, b in zip(resto, tecleado))
    errores = 1 + sum(a != b for a, b in zip(resto, tecleado))
    s.esc.escribir(tecleado, retardo=RETARDO_EXAMEN)
    # The keys wait in the program's queue: a few milliseconds each before the results show.
    resultados = s.lector.esperar(lambda: s.ventana("Resultados del examen"),
                                  PLAZO + len(tecleado) / 100, "salen los resultados del examen")
    st = s.estadisticas()
    assert (st["aciertos"], st["errores"]) == (aciertos, errores), (st, aciertos, errores)
    assert s.mensaje() == "Ha finalizado. Examen nº 1", s.mensaje()

    leidos = [normalizar(n.texto()) for n in s.L.recorrer(resultados) if n.visible]
    for titulo in ("Texto original", "Texto escrito"):
        assert titulo in leidos, leidos
    assert any(t.startswith(lineas[0]) for t in leidos), "no se lee el texto del examen"
    escrita = palabra + "x" + tecleado[:len(lineas[0]) - len(palabra) - 1]
    assert any(t.startswith(escrita) for t in leidos), f"no se lee lo escrito, {escrita!r}"
    cifras = {"PPM": r"PPM: (\d+)", "errores": r"Nº de errores: (\d+) \(\d+%\)",
              "nota": r"Nota:? (\d+) \(sobre 100\)"}
    valores = {}
    for que, patron in cifras.items():
        hallados = [m for m in (re.fullmatch(patron, t) for t in leidos) if m]
        assert len(hallados) == 1, f"{que}: {hallados} en {leidos}"
        valores[que] = int(hallados[0][1])
    assert valores["errores"] == errores, (valores, errores)

    s.clic_en(s.boton("Aceptar", resultados), en_principal=False)
    s.lector.esperar(lambda: s.ventana("Resultados del examen") is None, PLAZO,
                     "Aceptar cierra los resultados")
    s.lector.esperar(lambda: s.principal().activo, PLAZO, "la ventana principal vuelve a ser la activa")
    # The exam is over: the practice waits for a new text, and lesson 19 is taken up again.
    s.lector.esperar(lambda: s.fila_a_copiar() == "", PLAZO, "la práctica se vacía")
    s.abrir_menu("Lecciones")
    s.elegir_en_menu("Lección 19")
    s.lector.esperar(lambda: s.etiqueta("Lección ") == "Lección 19", PLAZO, "se carga la lección 19")


OPCIONES_INICIALES = {
    "Con sonidos de teclas": True,
    "Diferenciar Mayúsculas de minúsculas": True,
    'No chequear la letra " ñ " ni las vocales acentuadas': False,
    "Ver manos": True,
    "Ver teclado": True,
    "Diferenciar teclas de cada dedo con colores": True,
    "Ver línea siguiente": False,
    "No romper palabras": True,
}


def menu_opciones(s, fuentes):
    """"> Opciones" pops up its menu with the current check marks, and a change shows; a screen
    reader pops it up with the button's press action."""
    foto = s.abrir_menu("Opciones")
    marcas = {nombre: marcado for rol, nombre, marcado, _ in foto if rol.endswith("menu item")}
    for opcion, marcada in OPCIONES_INICIALES.items():
        assert opcion in marcas, f"falta {opcion!r} en {sorted(marcas)}"
        assert marcas[opcion] == marcada, f"{opcion!r}: marcada={marcas[opcion]}"
    assert "Tipo de letra..." in marcas

    # "Ver línea siguiente" shows the next line under the typed row, and is then marked.
    siguiente = linea_curso(fuentes, 19, 2)
    s.elegir_en_menu("Ver línea siguiente")
    s.lector.esperar(lambda: s.contenido("Línea siguiente") and siguiente.startswith(s.contenido("Línea siguiente")),
                     PLAZO, "se ve la línea siguiente")
    foto = s.abrir_menu("Opciones", por_lector=True)
    marcas = {nombre: marcado for rol, nombre, marcado, _ in foto if rol.endswith("menu item")}
    assert marcas["Ver línea siguiente"] is True, marcas
    assert marcas["No romper palabras"] is True, marcas
    s.esc.pulsar("Escape")
    s.lector.esperar(lambda: s.menu_emergente() is None, PLAZO, "el menú se cierra con Esc")
    assert s.sin_dialogos(), "Esc en el menú no debe poner la práctica en pausa"


def guardar_usuario(s, fuentes):
    """Saving progress under a new name through the users dialog writes the progress file; the
    dialog's pictures are buttons a screen reader presses."""
    assert s.progreso() is None, "el archivo de progreso ya existía"
    antes = s.estadisticas()
    s.abrir_menu("Usuarios")
    s.elegir_en_menu("Guardar avance como usuario...")
    s.lector.esperar(lambda: s.dialogo_con("Escriba el nombre de usuario para guardar:"), PLAZO,
                     "sale el diálogo de usuarios")
    s.esc.escribir(NOMBRE_USUARIO)

    def nombre_escrito():
        dialogo, _ = s.dialogo_con("Escriba el nombre de usuario para guardar:")
        return any(n.rol == "text" and n.texto() == NOMBRE_USUARIO for n in s.L.recorrer(dialogo))
    s.lector.esperar(nombre_escrito, PLAZO, f"el campo del nombre dice {NOMBRE_USUARIO!r}")
    dialogo, _ = s.dialogo_con("Escriba el nombre de usuario para guardar:")
    for nombre in ("Aceptar", "Cancelar"):
        assert s.boton(nombre, dialogo).pulsable(), f"«{nombre}» no se puede pulsar"
    s.boton("Aceptar", dialogo).pulsar()
    s.lector.esperar(lambda: s.dialogo_con("Se han guardado los datos de: " + NOMBRE_USUARIO),
                     PLAZO, "se confirma el guardado")
    datos = s.lector.esperar(lambda: (s.progreso() or {}).get(NOMBRE_USUARIO), PLAZO,
                             "el archivo de progreso tiene la sección del usuario")
    assert datos.get("NLeccion") == "19", datos
    assert datos.get("NAciertos") == str(antes["aciertos"]), (datos, antes)
    assert datos.get("NErrores") == str(antes["errores"]), (datos, antes)
    assert datos.get("NCurso") == "0", datos
    s.esc.pulsar("space")
    s.lector.esperar(s.sin_dialogos, PLAZO, "el aviso de guardado se cierra con una tecla")
    assert s.etiqueta("Usuario:") == "Usuario: " + NOMBRE_USUARIO


def cerrar_sin_guardar(s, fuentes):
    """Closing with unsaved work asks; Cancelar keeps the program open, Sí saves and closes."""
    antes = s.estadisticas()
    s.esc.escribir(s.siguiente_tecla(fuentes))
    s.esperar_estadisticas("trabajo sin guardar", aciertos=antes["aciertos"] + 1)
    pregunta = "No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"

    s.clic_boton("Cerrar")
    dialogo, textos = s.lector.esperar(lambda: s.dialogo_con(pregunta), PLAZO, "sale la pregunta")
    botones = {n.nombre for n in s.L.recorrer(dialogo) if n.rol == "push button" and n.visible}
    assert {"Si", "No", "Cancelar"} <= botones, botones
    s.esc.pulsar("Escape")  # Cancelar
    s.lector.esperar(s.sin_dialogos, PLAZO, "la pregunta se cierra")
    assert s.vivo() and s.principal().visible, "Cancelar no debe cerrar el programa"

    s.clic_boton("Cerrar")
    s.lector.esperar(lambda: s.dialogo_con(pregunta), PLAZO, "sale la pregunta otra vez")
    s.esc.pulsar("Return")  # Sí, the default answer
    s.lector.esperar(lambda: s.dialogo_con("Se han guardado los datos de: " + NOMBRE_USUARIO),
                     PLAZO, "se confirma el guardado al cerrar")
    datos = s.progreso()[NOMBRE_USUARIO]
    assert datos["NAciertos"] == str(antes["aciertos"] + 1), datos
    s.esc.pulsar("space")
    codigo = s.lector.esperar(lambda: s.proceso.poll() is not None and (s.proceso.returncode,),
                              PLAZO + 10, "el programa termina")[0]
    assert codigo == 0, f"el programa terminó con el código {codigo}"


def marcas_opciones(s):
    """The check marks of the pop-up of "> Opciones", which is then closed with Esc."""
    foto = s.abrir_menu("Opciones")
    s.esc.pulsar("Escape")
    s.lector.esperar(lambda: s.menu_emergente() is None, PLAZO, "el menú se cierra con Esc")
    marcas = {nombre: marcado for rol, nombre, marcado, _ in foto if rol.endswith("menu item")}
    return {opcion: marcas.get(opcion) for opcion in OPCIONES_INICIALES}


def volver_a_abrir(s):
    s.arrancar()
    s.lector.esperar(lambda: s.principal().activo, PLAZO_ARRANQUE, "la ventana principal vuelve")


def opciones_recordadas(s, fuentes):
    """The options outlive the program: as left at a normal close, and as left when it is
    killed right after a change."""
    volver_a_abrir(s)
    esperadas = dict(OPCIONES_INICIALES, **{"Ver línea siguiente": True})
    marcas = marcas_opciones(s)
    assert marcas == esperadas, marcas
    for opcion in ("Con sonidos de teclas", "No romper palabras", "Ver manos"):
        s.abrir_menu("Opciones")
        s.elegir_en_menu(opcion)
        esperadas[opcion] = not esperadas[opcion]
    s.proceso.terminate()  # SIGTERM: nothing is saved on the way out
    s.lector.esperar(lambda: s.proceso.poll() is not None, PLAZO, "el programa termina")
    volver_a_abrir(s)
    marcas = marcas_opciones(s)
    assert marcas == esperadas, marcas


PASOS = [arranque, lectura_ventana, primera_linea, tecla_equivocada, tecla_muerta, guias, pausa,
         menu_opciones, guardar_usuario, juego, examen, cerrar_sin_guardar, opciones_recordadas]


def correr(pasos, clase_escritorio=Escritorio, plataforma="xcb", uso=__doc__):
    """Runs `pasos` in order on one run of the program on a private desktop of
    `clase_escritorio`; the first failure stops the rest. Gives the exit code."""
    if len(sys.argv) != 3:
        print(uso)
        return 2
    binario, fuentes = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    carpeta = tempfile.mkdtemp(prefix="velotip-e2e-")
    conservar = bool(os.environ.get("VELOTIP_E2E_CONSERVAR"))
    esc = clase_escritorio(carpeta)
    bien = mal = 0
    try:
        esc.iniciar()
        # The reader talks to the private buses, and to the display only if the desktop has one.
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                         "XDG_RUNTIME_DIR", "HOME"):
            if variable in esc.entorno:
                os.environ[variable] = esc.entorno[variable]
            else:
                os.environ.pop(variable, None)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import lector  # now that the private buses are known
        sesion = Sesion(esc, lector, binario, carpeta, plataforma)
        pendientes = list(pasos)
        while pendientes:
            paso = pendientes.pop(0)
            t = time.monotonic()
            try:
                paso(sesion, fuentes)
            except Exception:  # noqa: BLE001 - every failure is reported the same way
                mal += 1
                print(f"FALLO {paso.__name__}: {paso.__doc__.splitlines()[0]}")
                traceback.print_exc(file=sys.stdout)
                try:
                    print("Árbol de accesibilidad de Velotip:")
                    print(lector.volcado(sesion.app()))
                except Exception as ex:  # noqa: BLE001
                    print(f"(no se pudo leer: {ex})")
                registro = os.path.join(carpeta, "programa.log")
                if os.path.exists(registro) and os.path.getsize(registro):
                    with open(registro, errors="replace") as f:
                        print("Salida de Velotip (final):\n" + "".join(f.readlines()[-30:]))
                for resto in pendientes:
                    print(f"NO EJECUTADO {resto.__name__}: depende de los pasos anteriores")
                mal += len(pendientes)
                conservar = True
                break
            bien += 1
            print(f"ok {paso.__name__} ({time.monotonic() - t:.1f} s): {paso.__doc__.splitlines()[0]}")
    finally:
        esc.cerrar()
        if conservar:
            print(f"Registros y archivos en {carpeta}")
        else:
            shutil.rmtree(carpeta, ignore_errors=True)
    print(f"{bien} passed, {mal} failed")
    return 0 if mal == 0 and bien == len(pasos) else 1


def main():
    return correr(PASOS)


if __name__ == "__main__":
    sys.exit(main())
