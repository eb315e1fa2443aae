#!/usr/bin/env python3
"""Start-up of Velotip beside an empty Qt 6 window, measured in the same run from outside:
time from process start to its first window shown (the splash), to the main window shown,
and peak resident memory. Run inside an X server (bench/run.sh uses xvfb-run)."""
import os
import subprocess
import sys
import time

VECES = 5


def visibles(pid):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                       capture_output=True, text=True)
    return [w for w in r.stdout.split() if w]


def nombre(ventana):
    r = subprocess.run(["xdotool", "getwindowname", ventana], capture_output=True, text=True)
    return r.stdout.strip()


def memoria(pid):
    """Peak resident memory and, of what is resident now, the process's own pages (heap and
    other anonymous memory), the pages of mapped files (libraries' code, fonts) and the
    memory shared with the display server (window pictures), in KiB."""
    campos = {}
    with open("/proc/%d/status" % pid) as f:
        for linea in f:
            nombre, _, valor = linea.partition(":")
            if nombre in ("VmHWM", "RssAnon", "RssFile", "RssShmem"):
                campos[nombre] = int(valor.split()[0])
    return campos


def medir(orden, titulo_principal, cwd):
    inicio = time.monotonic()
    p = subprocess.Popen(orden, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         env=dict(os.environ, PULSE_SERVER="unix:/nonexistent"))
    primera = principal = None
    try:
        while time.monotonic() - inicio < 30:
            ventanas = visibles(p.pid)
            ahora = time.monotonic() - inicio
            if ventanas and primera is None:
                primera = ahora
            if any(titulo_principal in nombre(v) for v in ventanas):
                principal = ahora
                break
            time.sleep(0.005)
        time.sleep(0.3)
        mem = memoria(p.pid)
    finally:
        p.kill()
        p.wait()
    return primera, principal, mem


def mediana(valores):
    v = sorted(valores)
    return v[len(v) // 2]


def main():
    velotip, vacia = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    carpeta = os.path.dirname(os.path.abspath(velotip))
    filas_v, filas_e = [], []
    for _ in range(VECES):
        filas_e.append(medir([vacia], "Ventana vacia", carpeta))
        filas_v.append(medir([velotip], "Curso de mecanograf", carpeta))
    e_prim = mediana([f[0] for f in filas_e])
    e_mem = mediana([f[2]["VmHWM"] for f in filas_e])
    v_prim = mediana([f[0] for f in filas_v])
    v_princ = mediana([f[1] for f in filas_v])
    v_mem = mediana([f[2]["VmHWM"] for f in filas_v])
    print("%-46s %10s" % ("medida (mediana de %d arranques)" % VECES, "valor"))
    print("%-46s %8.0f ms" % ("ventana vacía de Qt 6, hasta mostrarse", e_prim * 1000))
    print("%-46s %8.0f ms  (%.2f×)" % ("Velotip, hasta la presentación", v_prim * 1000, v_prim / e_prim))
    print("%-46s %8.0f ms" % ("Velotip, hasta la ventana principal", v_princ * 1000))
    print("%-46s %8.0f ms" % ("  de ellos, la presentación (diseño: ~2100 ms)", (v_princ - v_prim) * 1000))
    print("%-46s %8d KiB" % ("ventana vacía, memoria residente máxima", e_mem))
    print("%-46s %8d KiB  (%.2f×)" % ("Velotip, memoria residente máxima", v_mem, v_mem / e_mem))
    partes = (("RssAnon", "propia (montón y anónima)"), ("RssFile", "archivos (bibliotecas, letras)"),
              ("RssShmem", "compartida con el servidor X"))
    for campo, nombre in partes:
        e = mediana([f[2][campo] for f in filas_e])
        v = mediana([f[2][campo] for f in filas_v])
        print("%-46s %8d KiB  (vacía %d KiB, +%d)" % ("  residente: " + nombre, v, e, v - e))


if __name__ == "__main__":
    main()
