#!/usr/bin/env python3
"""Kills two processes that keep writing attempts to the same learner's record at once, at random
moments, and checks that both wrote (neither kept the other out), and after each kill that the database passes PRAGMA integrity_check, that every attempt the
process reported as written is there, and that every attempt kept has its per-key figures (an
attempt is written whole or not at all). The next run writes into the same database.

    matar_historial.py BENCH_PROGRESO [VECES]
"""
import os
import random
import sqlite3
import subprocess
import sys
import tempfile
import time


def revisar(ruta, escritos):
    con = sqlite3.connect(ruta)
    try:
        estado = con.execute("PRAGMA integrity_check").fetchone()[0]
        if estado != "ok":
            return "integrity_check: " + estado
        ids = {fila[0] for fila in con.execute("SELECT id FROM intentos")}
        faltan = escritos - ids
        if faltan:
            return "faltan %d intentos escritos, p. ej. %d" % (len(faltan), min(faltan))
        sueltos = con.execute(
            "SELECT COUNT(*) FROM intentos i WHERE NOT EXISTS"
            " (SELECT 1 FROM teclas t WHERE t.intento = i.id)").fetchone()[0]
        if sueltos:
            return "%d intentos sin sus teclas" % sueltos
        return None
    finally:
        con.close()


def main():
    programa = sys.argv[1]
    veces = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    entorno = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as carpeta:
        ruta = os.path.join(carpeta, "historial.sqlite")
        escritos = set()
        for vez in range(veces):
            procs = [subprocess.Popen([programa, "--escribir", carpeta], stdout=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL, env=entorno, text=True)
                     for _ in range(2)]
            # Let them open the database and write for a while.
            time.sleep(0.2 + random.random() * 0.15)
            for proc in procs:
                proc.kill()
            for n, proc in enumerate(procs):
                salida, _ = proc.communicate()
                suyos = [int(linea.split()[1]) for linea in salida.splitlines()
                         if linea.startswith("guardado ")]
                if not suyos and vez > 0:
                    print("vez %d: el proceso %d no llegó a escribir" % (vez + 1, n + 1))
                    return 1
                escritos.update(suyos)
            error = revisar(ruta, escritos)
            if error:
                print("vez %d: %s" % (vez + 1, error))
                return 1
        print("%d parejas de procesos matadas mientras escribían; %d intentos escritos, todos presentes, "
              "integrity_check ok" % (veces, len(escritos)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
