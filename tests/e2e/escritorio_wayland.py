"""A private Wayland desktop: Debian's weston with its headless back end (no screen, no input
devices), on a socket of its own in a private runtime folder, with the same private session and
accessibility buses as the X desktop. There is no xdotool here: what is checked is read
through the accessibility bus only.
"""

import os
import socket
import time

from escritorio import ALTO_PANTALLA, ANCHO_PANTALLA, Escritorio, ErrorEscritorio

SOCKET_WAYLAND = "velotip-wayland"


class EscritorioWayland(Escritorio):
    def iniciar(self):
        self.preparar(("weston", "dbus-daemon"))
        self.iniciar_bus()
        # The screen is as large as the X one: a small one would bring up the low-resolution
        # warning before anything else.
        self._lanzar("weston", ["weston", "--backend=headless-backend.so",
                                "--socket=" + SOCKET_WAYLAND, "--idle-time=0", "--no-config",
                                f"--width={ANCHO_PANTALLA}", f"--height={ALTO_PANTALLA}"])
        ruta = os.path.join(self.entorno["XDG_RUNTIME_DIR"], SOCKET_WAYLAND)
        limite = time.monotonic() + 30
        while not self._acepta(ruta):
            if self.procesos[-1][1].poll() is not None:
                raise ErrorEscritorio(f"weston terminó (código {self.procesos[-1][1].returncode}); "
                                      "vea escritorio.log")
            if time.monotonic() > limite:
                raise ErrorEscritorio("weston no abrió su socket en 30 s")
            time.sleep(0.05)
        self.entorno["WAYLAND_DISPLAY"] = SOCKET_WAYLAND

    @staticmethod
    def _acepta(ruta):
        if not os.path.exists(ruta):
            return False
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            s.connect(ruta)
            return True
        except OSError:
            return False
        finally:
            s.close()
