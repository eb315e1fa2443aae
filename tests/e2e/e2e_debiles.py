#!/usr/bin/python3
"""The weak-key practice in real use: lesson 1 typed with six wrong keys where a "k" was due,
then "Práctica de teclas débiles" drills "k" with the keys of lesson 1 only.

Usage: e2e_debiles.py VELOTIP_BINARY SOURCE_DIR
With VELOTIP_E2E_FOTO set, a picture of the screen with the practice loaded is saved there.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import e2e_velotip as e2e  # noqa: E402
from e2e_velotip import PLAZO, PLAZO_ARRANQUE  # noqa: E402

PULSACIONES = 160
FALLOS = 6
RETARDO = 15  # ms between keys


def practica_de_teclas_debiles(s, fuentes):
    """160 keystrokes of lesson 1, six of them wrong where a "k" was due; then the weak-key
    practice shows a row of "asdfjklñ" and space where at least half the words hold a "k"."""
    s.arrancar()
    s.lector.esperar(s.principal, PLAZO_ARRANQUE, "la ventana principal aparece")
    s.lector.esperar(lambda: s.principal().activo, PLAZO, "la ventana principal es la activa")
    texto = "".join(e2e.lineas_leccion(fuentes, 1))[:PULSACIONES - FALLOS]
    assert texto.count("k") >= FALLOS, texto
    tecleado, fallos = "", 0
    for c in texto:
        if c == "k" and fallos < FALLOS:
            tecleado += "x"
            fallos += 1
        tecleado += c
    assert len(tecleado) == PULSACIONES
    s.esc.escribir(tecleado, retardo=RETARDO)
    s.esperar_estadisticas("lección 1 a medias", aciertos=len(texto), errores=FALLOS)

    s.abrir_menu("Lecciones")
    s.elegir_en_menu("Práctica de teclas débiles")
    s.lector.esperar(lambda: s.etiqueta("Teclas débiles") == "Teclas débiles", PLAZO,
                     "se carga la práctica de teclas débiles")
    fila = s.lector.esperar(s.fila_a_copiar, PLAZO, "hay fila a copiar")
    assert set(fila) <= set("asdfjklñ "), fila
    palabras = fila.split()
    assert palabras and 2 * sum("k" in p for p in palabras) >= len(palabras), fila
    st = s.estadisticas()
    assert (st["aciertos"], st["errores"]) == (0, 0), st
    foto = os.environ.get("VELOTIP_E2E_FOTO")
    if foto:
        s.esc.ejecutar(["import", "-window", "root", foto])


if __name__ == "__main__":
    sys.exit(e2e.correr([practica_de_teclas_debiles], uso=__doc__))
