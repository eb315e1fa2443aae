"""A private desktop to drive Velotip from outside, the way a learner does.

An X server of its own (Xvfb, never reset so that the keyboard layout set on it stays), a
session bus of its own (the accessibility bus is started from it on demand), a window manager
(openbox) so that windows are placed, focused and activated as on a desktop, and a Spanish
keyboard. Keys and clicks go in through the X server with xdotool, as real input does.

Every process started here is remembered by its id and ended by it when the desktop closes.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import time

ANCHO_PANTALLA, ALTO_PANTALLA = 1280, 1024


class ErrorEscritorio(RuntimeError):
    pass


def _leer_linea(fd, plazo, que):
    """Reads one line written by a child on `fd`, waiting at most `plazo` seconds."""
    datos = b""
    limite = time.monotonic() + plazo
    while not datos.endswith(b"\n"):
        quedan = limite - time.monotonic()
        if quedan <= 0:
            raise ErrorEscritorio(f"{que} no respondió en {plazo} s")
        listos, _, _ = select.select([fd], [], [], quedan)
        if listos:
            trozo = os.read(fd, 256)
            if not trozo:
                raise ErrorEscritorio(f"{que} terminó antes de estar listo")
            datos += trozo
    return datos.decode().strip()


class Escritorio:
    def __init__(self, carpeta):
        self.carpeta = carpeta
        self.procesos = []  # (name, Popen), in start order
        self.entorno = dict(os.environ)
        self.registro = open(os.path.join(carpeta, "escritorio.log"), "wb")

    # ---- starting and ending -------------------------------------------------------------

    def _lanzar(self, nombre, orden, **extra):
        p = subprocess.Popen(orden, env=self.entorno, stdout=self.registro,
                             stderr=subprocess.STDOUT, start_new_session=True, **extra)
        self.procesos.append((nombre, p))
        return p

    def iniciar(self):
        self.preparar(("Xvfb", "dbus-daemon", "openbox", "xdotool", "setxkbmap", "xprop"))

        # The X server: it writes its display number when it accepts connections.
        leer, escribir = os.pipe()
        self._lanzar("Xvfb", ["Xvfb", "-displayfd", str(escribir), "-noreset", "-nolisten", "tcp",
                              "-screen", "0", f"{ANCHO_PANTALLA}x{ALTO_PANTALLA}x24"],
                     pass_fds=(escribir,))
        os.close(escribir)
        try:
            numero = _leer_linea(leer, 30, "Xvfb")
        finally:
            os.close(leer)
        self.entorno["DISPLAY"] = ":" + numero

        # Spanish keyboard, and no key repeat: a loaded machine may hold a key down longer
        # than the repeat delay between xdotool's press and release.
        self.ejecutar(["setxkbmap", "-layout", "es"])
        consulta = self.ejecutar(["setxkbmap", "-query"])
        if "layout:     es" not in consulta:
            raise ErrorEscritorio("setxkbmap no dejó la distribución española:\n" + consulta)
        self._sin_repeticion()

        self.iniciar_bus()

        # The window manager, once it has taken the screen.
        self._lanzar("openbox", ["openbox", "--sm-disable"])
        limite = time.monotonic() + 30
        while "window id" not in self.ejecutar(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                               comprobar=False):
            if time.monotonic() > limite:
                raise ErrorEscritorio("openbox no tomó la pantalla en 30 s")
            time.sleep(0.05)

    def preparar(self, programas):
        """What every private desktop needs before its display server: the programs it runs,
        this process as the reaper of what the buses start, and a private home and runtime
        folder, with no trace of the caller's session."""
        # Whatever the buses start is adopted by this process when they end, and reaped here.
        libc = ctypes.CDLL(None, use_errno=True)
        PR_SET_CHILD_SUBREAPER = 36
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        for programa in programas:
            if shutil.which(programa) is None:
                raise ErrorEscritorio(f"falta {programa}: ejecute scripts/install-deps.sh")
        privado = os.path.join(self.carpeta, "xdg")
        for sub in ("run", "config", "data", "cache"):
            os.makedirs(os.path.join(privado, sub), mode=0o700, exist_ok=True)
        self.entorno.update({
            "HOME": privado,
            "XDG_RUNTIME_DIR": os.path.join(privado, "run"),
            "XDG_CONFIG_HOME": os.path.join(privado, "config"),
            "XDG_DATA_HOME": os.path.join(privado, "data"),
            "XDG_CACHE_HOME": os.path.join(privado, "cache"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            # No sound server: the key sounds are not what is read here.
            "PULSE_SERVER": "unix:" + os.path.join(privado, "run", "sin-sonido"),
        })
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                         "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                         "QT_IM_MODULE", "XMODIFIERS", "SESSION_MANAGER", "XAUTHORITY"):
            self.entorno.pop(variable, None)

    def iniciar_bus(self):
        # The session bus, at a private address; the accessibility bus is activated from it.
        leer, escribir = os.pipe()
        bus = os.path.join(self.carpeta, "bus")
        os.makedirs(bus, exist_ok=True)
        self._lanzar("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     "--address=unix:dir=" + bus,
                                     "--print-address=" + str(escribir)],
                     pass_fds=(escribir,))
        os.close(escribir)
        try:
            self.entorno["DBUS_SESSION_BUS_ADDRESS"] = _leer_linea(leer, 30, "dbus-daemon")
        finally:
            os.close(leer)

    def _sin_repeticion(self):
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class EstadoTeclado(ctypes.Structure):
            _fields_ = [("key_click_percent", ctypes.c_int), ("bell_percent", ctypes.c_int),
                        ("bell_pitch", ctypes.c_uint), ("bell_duration", ctypes.c_uint),
                        ("led_mask", ctypes.c_ulong), ("global_auto_repeat", ctypes.c_int),
                        ("auto_repeats", ctypes.c_char * 32)]

        x11.XGetKeyboardControl.argtypes = [ctypes.c_void_p, ctypes.POINTER(EstadoTeclado)]
        pantalla = x11.XOpenDisplay(self.entorno["DISPLAY"].encode())
        if not pantalla:
            raise ErrorEscritorio("no se pudo abrir la pantalla " + self.entorno["DISPLAY"])
        try:
            x11.XAutoRepeatOff(pantalla)
            x11.XSync(pantalla, 0)
            estado = EstadoTeclado()
            x11.XGetKeyboardControl(pantalla, ctypes.byref(estado))
            if estado.global_auto_repeat != 0:
                raise ErrorEscritorio("la repetición de teclas sigue activa")
        finally:
            x11.XCloseDisplay(pantalla)

    def lanzar_programa(self, orden, carpeta_trabajo, entorno_extra):
        entorno = dict(self.entorno)
        entorno.update(entorno_extra)
        salida = open(os.path.join(self.carpeta, "programa.log"), "ab")
        p = subprocess.Popen(orden, cwd=carpeta_trabajo, env=entorno, stdout=salida,
                             stderr=subprocess.STDOUT, start_new_session=True)
        self.procesos.append(("programa", p))
        return p

    def cerrar(self):
        # Latest first: the program, the window manager, the buses (with what they activated,
        # which stays in their process group), the X server.
        for nombre, p in reversed(self.procesos):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait(timeout=10)
            # Services activated by a bus outlive it for a moment; end what is left of its group.
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except (ProcessLookupError, PermissionError):
                pass
        self.procesos.clear()
        self._recoger_huerfanos()
        self.registro.close()

    def _recoger_huerfanos(self):
        limite = time.monotonic() + 10
        while time.monotonic() < limite:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return  # nothing left
            if pid == 0:
                time.sleep(0.05)

    # ---- commands and input ---------------------------------------------------------------

    def ejecutar(self, orden, comprobar=True, plazo=30):
        r = subprocess.run(orden, env=self.entorno, capture_output=True, text=True, timeout=plazo)
        if comprobar and r.returncode != 0:
            raise ErrorEscritorio(f"{' '.join(orden)} falló ({r.returncode}): {r.stderr.strip()}")
        return r.stdout

    def pulsar(self, *teclas):
        """Presses and releases each key, given by its X key name (Escape, Return, dead_acute...)."""
        self.ejecutar(["xdotool", "key", "--delay", "50", *teclas])

    ACENTUADAS = {"á": "a", "é": "e", "í": "i", "ó": "o", "ú": "u",
                  "Á": "A", "É": "E", "Í": "I", "Ó": "O", "Ú": "U"}

    def escribir(self, texto, retardo=50):
        """Types `texto` as a learner would on a Spanish keyboard: an accented vowel is the
        dead acute key followed by the vowel; everything else is its own key. Keys go
        `retardo` ms apart."""
        def teclear(tramo):
            self.ejecutar(["xdotool", "type", "--delay", str(retardo), "--", tramo],
                          plazo=30 + len(tramo) * retardo / 1000)
        tramo = ""
        for c in texto:
            if c in self.ACENTUADAS:
                if tramo:
                    teclear(tramo)
                    tramo = ""
                self.pulsar("dead_acute", self.ACENTUADAS[c])
            else:
                tramo += c
        if tramo:
            teclear(tramo)

    def clic(self, x, y):
        # One connection: the move reaches the server before the press. (No --sync: it waits
        # for a motion that never comes when the pointer is already there.)
        self.ejecutar(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def posicion_ventana(self, titulo):
        """Where the X server really has the top-level window titled `titulo` (x, y)."""
        salida = self.ejecutar(["xdotool", "search", "--onlyvisible", "--name", titulo])
        ids = salida.split()
        if not ids:
            raise ErrorEscritorio(f"no hay ventana visible llamada {titulo!r}")
        geometria = self.ejecutar(["xdotool", "getwindowgeometry", "--shell", ids[0]])
        valores = dict(l.split("=", 1) for l in geometria.split() if "=" in l)
        return int(valores["X"]), int(valores["Y"])
