#!/usr/bin/python3
"""Velotip under a Wayland compositor: the real program started on weston's headless back end
(no screen), with private session and accessibility buses, read through the accessibility bus.
It proves that the program starts and is usable there; nothing is typed (there is no way to
send keys to a headless weston from outside).

Usage: e2e_wayland.py VELOTIP_BINARY SOURCE_DIR

Run with Debian's /usr/bin/python3: the accessibility bindings (python3-pyatspi) live there.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_velotip import PLAZO, PLAZO_ARRANQUE, TITULO, correr, linea_curso  # noqa: E402
from escritorio_wayland import EscritorioWayland  # noqa: E402

AVISO_RESOLUCION = "La resolución de la pantalla es demasiado baja."


def entorno_del_programa(s):
    """The environment the program runs with, read once its process is the program (and no
    longer the fork that is about to become it). The process shows the program's binary a
    moment before its new environment is laid out, and reads as empty in between."""
    def leido():
        if os.readlink(f"/proc/{s.proceso.pid}/exe") != s.binario:
            return None
        with open(f"/proc/{s.proceso.pid}/environ", "rb") as f:
            pares = [v.split(b"=", 1) for v in f.read().split(b"\0") if b"=" in v]
        return {k.decode(): v.decode(errors="replace") for k, v in pares}
    return s.lector.esperar(leido, PLAZO, "el proceso es ya el programa, con su entorno")


def aceptar_aviso(s, dialogo):
    """Presses the warning's Aceptar the way a screen reader user does: through its action on
    the accessibility bus (no key or click can be sent to a headless compositor from outside)."""
    for n in s.L.recorrer(dialogo):
        if n.nombre == "Aceptar" and n.visible and n.pulsable():
            n.pulsar()
            return
    raise AssertionError("el aviso de resolución baja tapa el arranque y su «Aceptar» no se "
                         "puede pulsar por el bus de accesibilidad:\n" + s.L.volcado(dialogo))


def sin_estorbos(s):
    """True once no dialog is shown; a low-resolution warning, should one come, is accepted."""
    aviso = s.dialogo_con(AVISO_RESOLUCION)
    if aviso:
        aceptar_aviso(s, aviso[0])
        return False
    return s.sin_dialogos()


def arranque_wayland(s, fuentes):
    """On Wayland the main window comes up with its title and lesson 1 ready, read through AT-SPI."""
    s.arrancar()
    entorno = entorno_del_programa(s)
    assert entorno.get("QT_QPA_PLATFORM") == "wayland", entorno.get("QT_QPA_PLATFORM")
    assert "DISPLAY" not in entorno, "el programa tiene una pantalla X a la que escapar"
    assert entorno.get("WAYLAND_DISPLAY"), "el programa no sabe de la sesión Wayland"

    principal = s.lector.esperar(s.principal, PLAZO_ARRANQUE, "la ventana principal aparece")
    assert principal.nombre == TITULO, principal.nombre
    # The splash closes by itself after a couple of seconds.
    s.lector.esperar(lambda: sin_estorbos(s), PLAZO, "no queda ningún diálogo a la vista")

    assert s.etiqueta("Lección ") == "Lección 1"
    s.lector.esperar(lambda: s.fila_a_copiar() and linea_curso(fuentes, 1, 1).startswith(s.fila_a_copiar()),
                     PLAZO, "la fila a copiar es el principio de la lección 1")
    assert s.etiqueta("Nº de aciertos:") == "Nº de aciertos: 0 (0%)"
    assert s.etiqueta("Nº de errores:") == "Nº de errores: 0 (0%)"


def guias_wayland(s, fuentes):
    """The keyboard and hands guides come up beside it, though they do not place themselves."""
    s.lector.esperar(lambda: {v.nombre for v in s.app().hijos() if v.visible} >= {"Teclado", "Manos"},
                     PLAZO, "salen las guías de teclado y manos")
    assert s.vivo() and s.principal().visible


if __name__ == "__main__":
    sys.exit(correr([arranque_wayland, guias_wayland], EscritorioWayland, "wayland", __doc__))
