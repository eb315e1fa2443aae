#!/usr/bin/env python3
"""Kills a process that keeps saving a user's progress, at random moments, and checks after
each kill that the progress file is whole: it parses and holds all of the old values or all
of the new ones for that user, never a mix, never an empty file.

Each kill first freezes the process (SIGSTOP) to see what it was doing at that moment: whether
it had the new file open for writing (the save was half-way) or the old one open for reading.
Then SIGKILL ends it right there.

    matar_guardado.py BENCH_GUARDADO [VECES]
"""
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

NOMBRE = "UsuariosVelotip.ini"


def que_hacia(pid, carpeta, ruta):
    """What the frozen process was doing with the files of the folder, from the files it held
    open: 'sin nombre' when it was writing the new file, still without a name; 'con nombre'
    when the new file had a temporary name beside the old one and was not yet in its place;
    'leyendo' when it had the progress file open for reading; 'otra cosa' otherwise (between
    saves, building the text, or closing a new file already in place)."""
    if any(nombre != NOMBRE for nombre in os.listdir(carpeta)):
        return "con nombre"
    que = "otra cosa"
    base_fd = "/proc/%d/fd" % pid
    for fd in os.listdir(base_fd):
        try:
            destino = os.readlink(os.path.join(base_fd, fd))
            with open("/proc/%d/fdinfo/%s" % (pid, fd)) as f:
                banderas = next(int(l.split()[1], 8) for l in f if l.startswith("flags:"))
        except (OSError, StopIteration):
            continue
        if not destino.startswith(carpeta + "/"):
            continue
        escritura = banderas & (os.O_WRONLY | os.O_RDWR)
        if escritura and destino.endswith(" (deleted)"):
            return "sin nombre"
        if escritura and destino != ruta:
            return "con nombre"  # a temporary file made with a name from the start
        if not escritura and destino == ruta:
            que = "leyendo"
    return que


def esperar_parada(pid):
    """SIGSTOP takes effect when the process leaves the kernel: wait until it has."""
    while True:
        with open("/proc/%d/stat" % pid) as f:
            estado = f.read().rsplit(")", 1)[1].split()[0]
        if estado in ("T", "t"):
            return
        time.sleep(0.0001)


def main():
    programa = os.path.abspath(sys.argv[1])
    veces = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    aleatorio = random.Random(20240611)
    carpeta = tempfile.mkdtemp(prefix="velotip_matar_")
    ruta = os.path.join(carpeta, NOMBRE)
    subprocess.run([programa, "preparar", ruta], check=True)
    if subprocess.run([programa, "comprobar", ruta], stdout=subprocess.DEVNULL).returncode != 0:
        sys.exit("el archivo preparado no pasa la comprobación")

    # How long one save takes here, to spread the kills over several saves.
    p = subprocess.Popen([programa, "guardar", ruta], stdout=subprocess.PIPE)
    p.stdout.readline()
    time.sleep(0.5)
    p.kill()
    p.wait()
    por_guardado = 0.5 / max(len(p.stdout.read().split()), 1)
    p.stdout.close()
    ventana = min(max(20 * por_guardado, 0.005), 0.5)
    for nombre in os.listdir(carpeta):
        if nombre != NOMBRE:
            os.remove(os.path.join(carpeta, nombre))

    enteros = nuevos = 0
    fases = {"sin nombre": 0, "con nombre": 0, "leyendo": 0, "otra cosa": 0}
    restos = 0
    fallos = []
    inicio = time.monotonic()
    for vez in range(veces):
        p = subprocess.Popen([programa, "guardar", ruta], stdout=subprocess.PIPE)
        p.stdout.readline()  # the loop has started
        time.sleep(aleatorio.uniform(0, ventana))
        os.kill(p.pid, signal.SIGSTOP)
        esperar_parada(p.pid)
        fases[que_hacia(p.pid, carpeta, ruta)] += 1
        os.kill(p.pid, signal.SIGKILL)
        p.wait()
        empezados = p.stdout.read().decode().split()  # the values of each save begun
        p.stdout.close()
        comprobacion = subprocess.run([programa, "comprobar", ruta], capture_output=True,
                                      text=True)
        if comprobacion.returncode == 0:
            enteros += 1
            # The last save begun either finished (its values are there) or was cut (the
            # values from before it are there).
            if empezados and comprobacion.stdout.strip() == empezados[-1]:
                nuevos += 1
        else:
            fallos.append("%d: %s" % (vez + 1, comprobacion.stdout.strip()))
        # Temporary files a kill may leave beside the progress file.
        for nombre in os.listdir(carpeta):
            if nombre != NOMBRE:
                restos += 1
                os.remove(os.path.join(carpeta, nombre))
    duracion = time.monotonic() - inicio

    print("%-44s %10s" % ("guardado interrumpido (SIGKILL)", "valor"))
    print("%-44s %10.3f ms" % ("un guardado, de media", por_guardado * 1000))
    print("%-44s %10d" % ("procesos matados", veces))
    print("%-44s %10d" % ("archivos enteros tras la muerte", enteros))
    print("%-44s %10d" % ("  con los valores del último guardado", nuevos))
    print("%-44s %10d" % ("  con los de antes (guardado cortado)", enteros - nuevos))
    print("%-44s %10d" % ("muertes a medio guardar (archivo temporal)",
                          fases["sin nombre"] + fases["con nombre"]))
    print("%-44s %10d" % ("  de ellas, con el temporal ya nombrado", fases["con nombre"]))
    print("%-44s %10d" % ("muertes leyendo el archivo viejo", fases["leyendo"]))
    print("%-44s %10d" % ("muertes en otro momento", fases["otra cosa"]))
    print("%-44s %10d" % ("temporales abandonados junto al archivo", restos))
    print("%-44s %10.1f s" % ("duración", duracion))
    for f in fallos[:10]:
        print("roto tras la muerte " + f)
    for nombre in os.listdir(carpeta):
        os.remove(os.path.join(carpeta, nombre))
    os.rmdir(carpeta)
    sys.exit(0 if enteros == veces else 1)


if __name__ == "__main__":
    main()
