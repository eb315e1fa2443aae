"""Reads Velotip through the accessibility bus, as a screen reader does.

Import this module only once DISPLAY and DBUS_SESSION_BUS_ADDRESS point at the private desktop:
the accessibility library looks for its bus when it is loaded.
"""

import time

import pyatspi
from gi.repository import GLib

# Roles of the accessibles that stand for windows of their own.
ROLES_VENTANA = ("frame", "window", "dialog", "popup menu", "menu", "alert")

# Names under which toolkits offer the action that presses a control.
ACCIONES_PULSAR = ("press", "click", "activate")


class Nodo:
    """What a screen reader knows of one accessible, read at one moment."""

    def __init__(self, acc, profundidad=0):
        self.acc = acc
        self.rol = acc.getRoleName()
        self.nombre = acc.name or ""
        self.descripcion = acc.description or ""
        estado = acc.getState()
        self.visible = estado.contains(pyatspi.STATE_SHOWING)
        self.marcado = estado.contains(pyatspi.STATE_CHECKED)
        self.activo = estado.contains(pyatspi.STATE_ACTIVE)
        self.habilitado = estado.contains(pyatspi.STATE_ENABLED)
        self.profundidad = profundidad

    def extension(self):
        e = self.acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def texto(self):
        """The text of an accessible with a text interface (an edit field), else its name."""
        try:
            t = self.acc.queryText()
        except NotImplementedError:
            return self.nombre
        return t.getText(0, -1)

    def acciones(self):
        """The names of the actions a screen reader can do on the accessible."""
        try:
            accion = self.acc.queryAction()
        except NotImplementedError:
            return []
        return [accion.getName(i) for i in range(accion.nActions)]

    def pulsable(self):
        return any(a.lower() in ACCIONES_PULSAR for a in self.acciones())

    def pulsar(self):
        """Presses the control the way a screen reader does: through its press action."""
        accion = self.acc.queryAction()
        for i in range(accion.nActions):
            if accion.getName(i).lower() in ACCIONES_PULSAR:
                accion.doAction(i)
                return
        raise AssertionError(f"{self!r} no se puede pulsar (acciones: {self.acciones()})")

    def hijos(self):
        return [Nodo(self.acc.getChildAtIndex(i), self.profundidad + 1)
                for i in range(self.acc.childCount)]

    def __repr__(self):
        marca = " [x]" if self.marcado else ""
        descripcion = f" ({self.descripcion!r})" if self.descripcion else ""
        return f"{self.rol} {self.nombre!r}{descripcion}{marca}"


def recorrer(nodo):
    """The node and everything below it, depth first, in the order of the tree."""
    pila = [nodo]
    while pila:
        n = pila.pop()
        yield n
        pila.extend(reversed(n.hijos()))


def volcado(nodo):
    return "\n".join("  " * n.profundidad + repr(n) for n in recorrer(nodo))


class Lector:
    def __init__(self):
        # (monotonic time, event type, detail, role, name, snapshot of a window or None, source)
        self.eventos = []
        self.escritorio_acc = pyatspi.Registry.getDesktop(0)
        # Windows and pop-up menus announce themselves with these; listen before the program
        # starts so that the splash and every menu are heard.
        pyatspi.Registry.registerEventListener(
            self._evento, "object:state-changed:showing", "window:activate", "window:create")
        self.contexto = GLib.MainContext.default()
        self.bombear(0.2)

    def _evento(self, e):
        try:
            fuente = Nodo(e.source)
        except Exception:  # the accessible is already gone
            return
        foto = None
        if fuente.rol in ROLES_VENTANA and (e.detail1 or e.type.startswith("window:")):
            try:
                foto = [(n.rol, n.nombre, n.marcado, n.habilitado) for n in recorrer(fuente)]
            except Exception:
                foto = None
        self.eventos.append((time.monotonic(), e.type, e.detail1, fuente.rol, fuente.nombre, foto,
                             fuente))

    def bombear(self, segundos=0.0):
        """Lets the accessibility library deliver what has arrived (events, replies)."""
        limite = time.monotonic() + segundos
        while True:
            while self.contexto.pending():
                self.contexto.iteration(False)
            if time.monotonic() >= limite:
                return
            time.sleep(0.02)

    def esperar(self, condicion, plazo, que):
        """Polls `condicion` until it gives something true, for at most `plazo` seconds.
        A condition that raises counts as not met (the tree may be changing under it)."""
        limite = time.monotonic() + plazo
        ultimo = None
        while True:
            self.bombear()
            try:
                valor = condicion()
                if valor:
                    return valor
                ultimo = valor
            except Exception as ex:  # noqa: BLE001 - a window closing under the reader
                ultimo = ex
            if time.monotonic() > limite:
                raise AssertionError(f"No se cumplió en {plazo} s: {que} (último valor: {ultimo!r})")
            time.sleep(0.05)

    # ---- finding what the program shows ---------------------------------------------------

    def aplicacion(self, ruta_programa):
        """The accessible of the program started from `ruta_programa`, or None."""
        for i in range(self.escritorio_acc.childCount):
            app = self.escritorio_acc.getChildAtIndex(i)
            if app is not None and app.description == ruta_programa:
                return Nodo(app)
        return None

    def eventos_desde(self, marca):
        return [e for e in self.eventos if e[0] >= marca]
