#!/usr/bin/env python3
"""What a keystroke costs on a real display: Velotip (main window with both guides open), an
empty Qt 6 window with one label updated per key, and the same empty window with two more windows
the size of the guides whose labels are updated too (what three windows repainting at each key
cost with nothing else to do), side by side in the same run, on a private Xvfb with openbox and a
Spanish keyboard. The same keystroke stream (the first keys of lesson 1,
typed right, 10 a second) goes into each through the X server with xdotool. Reported: CPU time
per key of the program and of the X server, and how many times per key the program is put to run
(what each does at rest over the same time taken off), and the program's peak resident memory at
the end.

Usage: pantalla_real.py VELOTIP VENTANA_ETIQUETA FUENTES [TECLAS] [VUELTAS]"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from escritorio import Escritorio  # noqa: E402

def _schedstat(pid, campo):
    total = 0
    for hilo in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, hilo)) as f:
                total += int(f.read().split()[campo])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def tandas(pid):
    """How many times the threads of a process have been put to run on a processor so far: each
    wake-up (an X event, a reply awaited, a timer) is one at least."""
    return _schedstat(pid, 2)


def cpu(pid):
    """Time a process has run so far on a processor, all its threads, in seconds: the
    scheduler's own count, exact to the nanosecond (the user and system times of /proc/PID/stat
    are sampled at each clock tick, too coarse for a wake-up of a fraction of a millisecond).
    Threads that have ended are not counted; the programs measured keep theirs."""
    return _schedstat(pid, 0) / 1e9


def pico_memoria(pid):
    with open("/proc/%d/status" % pid) as f:
        for linea in f:
            if linea.startswith("VmHWM:"):
                return int(linea.split()[1])
    return 0


def esperar_ventana(esc, titulo, plazo=60):
    limite = time.monotonic() + plazo
    while time.monotonic() < limite:
        ids = esc.ejecutar(["xdotool", "search", "--onlyvisible", "--name", titulo],
                           comprobar=False).split()
        if ids:
            return ids[0]
        time.sleep(0.05)
    raise RuntimeError("no apareció la ventana " + titulo)


def texto_leccion(fuentes, teclas):
    ruta = os.path.join(fuentes, "resources", "course", "pack0", "ejercicio_01.txt")
    with open(ruta, encoding="utf-8") as f:
        lineas = [l.strip().replace("\t", " ") for l in f.read().splitlines() if l.strip()]
    return "".join(lineas)[:teclas]


def medir(esc, orden, titulo, texto, servidor, carpeta):
    p = esc.lanzar_programa(orden, carpeta, {})
    try:
        ventana = esperar_ventana(esc, titulo)
        time.sleep(3)  # the splash and the guides settle
        esc.ejecutar(["xdotool", "windowactivate", "--sync", ventana], comprobar=False)
        time.sleep(1)
        # At rest: clocks and blinks that run without typing.
        reposo = 5.0
        c0, s0, w0, t0 = cpu(p.pid), cpu(servidor), tandas(p.pid), time.monotonic()
        time.sleep(reposo)
        c1, s1, w1, t1 = cpu(p.pid), cpu(servidor), tandas(p.pid), time.monotonic()
        tasa_p, tasa_s = (c1 - c0) / (t1 - t0), (s1 - s0) / (t1 - t0)
        tasa_w = (w1 - w0) / (t1 - t0)
        # Typing: one key every 100 ms.
        esc.ejecutar(["xdotool", "type", "--delay", "100", "--", texto], plazo=60 + len(texto))
        time.sleep(0.5)
        c2, s2, w2, t2 = cpu(p.pid), cpu(servidor), tandas(p.pid), time.monotonic()
        duracion = t2 - t1
        por_tecla_p = ((c2 - c1) - tasa_p * duracion) / len(texto)
        por_tecla_s = ((s2 - s1) - tasa_s * duracion) / len(texto)
        por_tecla_w = ((w2 - w1) - tasa_w * duracion) / len(texto)
        return por_tecla_p * 1000, por_tecla_s * 1000, pico_memoria(p.pid), por_tecla_w
    finally:
        p.terminate()
        p.wait(timeout=10)


def main():
    velotip, vacia, fuentes = (os.path.abspath(a) for a in sys.argv[1:4])
    teclas = int(sys.argv[4]) if len(sys.argv) > 4 else 600
    vueltas = int(sys.argv[5]) if len(sys.argv) > 5 else 2
    texto = texto_leccion(fuentes, teclas)
    with tempfile.TemporaryDirectory() as carpeta:
        esc = Escritorio(carpeta)
        try:
            esc.iniciar()
            servidor = next(p.pid for nombre, p in esc.procesos if nombre == "Xvfb")
            filas = []
            for _ in range(vueltas):
                e = medir(esc, [vacia], "Ventana vacia", texto, servidor, carpeta)
                t = medir(esc, [vacia, "guias"], "Ventana vacia", texto, servidor, carpeta)
                v = medir(esc, [velotip], "Curso de mecanograf", texto, servidor, carpeta)
                filas.append((e, v, t))
        finally:
            esc.cerrar()
    print("pantalla real (Xvfb 1280×1024, openbox), %d teclas a 10 por segundo, %d vueltas"
          % (len(texto), vueltas))
    for n, (e, v, t) in enumerate(filas, 1):
        print("  vuelta %d: CPU por tecla, programa %.2f ms frente a %.2f ms (%.2f×); "
              "servidor X %.2f ms frente a %.2f ms" % (n, v[0], e[0], v[0] / e[0], v[1], e[1]))
        print("            tres ventanas vacías %.2f ms (%.2f× la vacía; el programa, %.2f× ellas)"
              % (t[0], t[0] / e[0], v[0] / t[0]))
        print("            veces que el programa se pone a correr por tecla %.1f frente a %.1f"
              % (v[3], e[3]))
        print("            memoria residente máxima %d KiB frente a %d KiB (%.2f×); tres ventanas"
              " vacías %d KiB" % (v[2], e[2], v[2] / e[2], t[2]))
    if len(filas) > 1:
        mediana = lambda xs: sorted(xs)[len(xs) // 2] if len(xs) % 2 else \
            (sorted(xs)[len(xs) // 2 - 1] + sorted(xs)[len(xs) // 2]) / 2
        print("  mediana de las vueltas: programa %.2f× la vacía, %.2f× las tres vacías; "
              "memoria %.2f×" % (mediana([v[0] / e[0] for e, v, t in filas]),
                                 mediana([v[0] / t[0] for e, v, t in filas]),
                                 mediana([v[2] / e[2] for e, v, t in filas])))


if __name__ == "__main__":
    main()
