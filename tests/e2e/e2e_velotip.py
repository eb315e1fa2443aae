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


def lineas_leccion(fuentes, leccion, pack=0):
    """The lines of a lesson of the built-in course as the practice takes them (blank ones out)."""
    ruta = os.path.join(fuentes, "resources", "course", f"pack{pack}", f"ejercicio_{leccion:02d}.txt")
    with open(ruta, encoding="utf-8") as f:
        return [l.strip().replace("\t", " ") for l in f.read().splitlines() if l.strip()]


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

    def siguiente_tecla(self, fuentes):
        """The character the practice waits for. The screen reader cannot tell where in the row
        to copy the learner is (the arrow says nothing), so it is worked out
        from what it can read: the lesson, the line number and the hits, against the course text."""
        leccion = int(re.fullmatch(r"Lección (\d+)", self.etiqueta("Lección "))[1])
        lineas = lineas_leccion(fuentes, leccion)
        st = self.estadisticas()
        n = max(st["linea"], 1)
        pos = st["aciertos"] - sum(len(l) for l in lineas[:n - 1])
        assert 0 <= pos < len(lineas[n - 1]), (st, pos)
        return lineas[n - 1][pos]

    def esperar_estadisticas(self, que, **esperado):
        def cumple():
            e = self.estadisticas()
            return e if all(e[k] == v for k, v in esperado.items()) else None
        return self.lector.esperar(cumple, PLAZO, f"{que}: estadísticas {esperado}")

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

    def clic_en(self, nodo):
        """Clicks the middle of a control of the main window where the user sees it."""
        x, y, ancho, alto = nodo.extension()
        if ancho <= 0 or alto <= 0:
            raise AssertionError(f"{nodo!r} no tiene tamaño en pantalla")
        # The accessibility bus gives the positions the program believes. The main window moves
        # itself once shown and the program may not learn where the window manager really put
        # it, so the click goes where the X server shows the window.
        px, py, _, _ = self.principal().extension()
        rx, ry = self.esc.posicion_ventana("Velotip v6")
        self.esc.clic(x + ancho // 2 + (rx - px), y + alto // 2 + (ry - py))

    def clic_etiqueta(self, nombre):
        nodo = next(n for n in self.nodos_principal() if n.rol == "label" and n.nombre == nombre)
        self.clic_en(nodo)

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

    def abrir_menu(self, etiqueta):
        """Clicks a label of the title strip and returns its pop-up menu as announced:
        a list of (role, name, checked, enabled) for the menu and its items."""
        marca = time.monotonic()
        self.clic_etiqueta(etiqueta)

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
    assert mensaje == f'Error: Ha pulsado "x" Pulse "{esperada}"', mensaje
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
    s.abrir_menu("> Lecciones")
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
    """"> Opciones" pops up its menu with the current check marks, and a change shows."""
    foto = s.abrir_menu("> Opciones")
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
    foto = s.abrir_menu("> Opciones")
    marcas = {nombre: marcado for rol, nombre, marcado, _ in foto if rol.endswith("menu item")}
    assert marcas["Ver línea siguiente"] is True, marcas
    assert marcas["No romper palabras"] is True, marcas
    s.esc.pulsar("Escape")
    s.lector.esperar(lambda: s.menu_emergente() is None, PLAZO, "el menú se cierra con Esc")
    assert s.sin_dialogos(), "Esc en el menú no debe poner la práctica en pausa"


def guardar_usuario(s, fuentes):
    """Saving progress under a new name through the users dialog writes the progress file."""
    assert s.progreso() is None, "el archivo de progreso ya existía"
    antes = s.estadisticas()
    s.abrir_menu("> Usuarios")
    s.elegir_en_menu("Guardar avance como usuario...")
    s.lector.esperar(lambda: s.dialogo_con("Escriba el nombre de usuario para guardar:"), PLAZO,
                     "sale el diálogo de usuarios")
    s.esc.escribir(NOMBRE_USUARIO)

    def nombre_escrito():
        dialogo, _ = s.dialogo_con("Escriba el nombre de usuario para guardar:")
        return any(n.rol == "text" and n.texto() == NOMBRE_USUARIO for n in s.L.recorrer(dialogo))
    s.lector.esperar(nombre_escrito, PLAZO, f"el campo del nombre dice {NOMBRE_USUARIO!r}")
    s.esc.pulsar("Return")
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

    s.clic_etiqueta("Cerrar")
    dialogo, textos = s.lector.esperar(lambda: s.dialogo_con(pregunta), PLAZO, "sale la pregunta")
    botones = {n.nombre for n in s.L.recorrer(dialogo) if n.rol == "push button" and n.visible}
    assert {"Si", "No", "Cancelar"} <= botones, botones
    s.esc.pulsar("Escape")  # Cancelar
    s.lector.esperar(s.sin_dialogos, PLAZO, "la pregunta se cierra")
    assert s.vivo() and s.principal().visible, "Cancelar no debe cerrar el programa"

    s.clic_etiqueta("Cerrar")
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


PASOS = [arranque, primera_linea, tecla_equivocada, tecla_muerta, pausa, menu_opciones,
         guardar_usuario, cerrar_sin_guardar]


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
