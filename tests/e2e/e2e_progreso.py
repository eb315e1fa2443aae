#!/usr/bin/python3
"""The learner's record in real use: a lesson typed with two wrong keys where a "5" was due is
read back in the progress window, and again after the program is started anew.

Usage: e2e_progreso.py VELOTIP_BINARY SOURCE_DIR
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import e2e_velotip as e2e  # noqa: E402
from e2e_velotip import PLAZO, PLAZO_ARRANQUE  # noqa: E402

PACK_NUMERICO = "Lecciones del curso para el teclado numérico"
RETARDO = 15  # ms between keys: a few seconds of typing, so that the PPM is not zero

# What the first run read, for the second to compare.
leido = {}


def arrancar(s):
    s.arrancar()
    s.lector.esperar(s.principal, PLAZO_ARRANQUE, "la ventana principal aparece")
    s.lector.esperar(lambda: s.principal().activo, PLAZO, "la ventana principal es la activa")


def progreso(s):
    """Opens "Ver progreso..." and reads the newest attempt's PPM and the keys to practise."""
    s.abrir_menu("Usuarios")
    s.elegir_en_menu("Ver progreso...")
    ventana = s.lector.esperar(lambda: s.ventana("Progreso"), PLAZO, "sale la ventana de progreso")

    def nodos():
        return [n for n in s.L.recorrer(ventana) if n.visible]
    cabeceras = [n.nombre for n in nodos() if n.rol == "table column header"]
    assert "PPM" in cabeceras, cabeceras
    # The table's cells reach the bus once it is laid out.
    celdas = s.lector.esperar(lambda: [n.nombre for n in nodos() if n.rol == "table cell"],
                              PLAZO, "la tabla de intentos tiene filas")
    ppm = int(celdas[cabeceras.index("PPM")])  # the first row is the newest attempt
    teclas = [n.nombre for n in nodos() if n.rol == "label" and n.nombre.startswith("Teclas a practicar:")]
    assert len(teclas) == 1, teclas
    s.clic_en(s.boton("Cerrar", ventana), en_principal=False)
    s.lector.esperar(lambda: s.ventana("Progreso") is None, PLAZO, "la ventana de progreso se cierra")
    return ppm, teclas[0]


def leccion_con_fallos(s, fuentes):
    """Lesson 1 of the keypad pack typed to its end with two wrong keys where a "5" was due;
    the progress window shows the attempt's PPM and "5" first among the keys to practise."""
    arrancar(s)
    s.abrir_menu("Pack de Lecciones")
    s.elegir_en_menu(PACK_NUMERICO)
    lineas = e2e.lineas_leccion(fuentes, 1, pack=1)
    s.lector.esperar(lambda: s.fila_a_copiar() and lineas[0].startswith(s.fila_a_copiar()),
                     PLAZO, "la fila a copiar es el principio de la lección 1 del teclado numérico")
    assert lineas[0][0] == "5", lineas[0]
    s.esc.escribir("xx")
    s.esperar_estadisticas("dos teclas equivocadas", aciertos=0, errores=2)
    texto = "".join(lineas)
    s.esc.escribir(texto, retardo=RETARDO)
    def ventana_resultados():
        return next((v for v in s.app().hijos()
                     if v.visible and v.nombre.startswith("Resultados para: Lección 1")), None)
    resultados = s.lector.esperar(ventana_resultados, PLAZO + len(texto) / 100,
                                  "salen los resultados")
    st = s.estadisticas()
    assert (st["aciertos"], st["errores"]) == (len(texto), 2), st
    ppm = int(re.fullmatch(r"PPM: (\d+)", s.etiqueta("PPM:"))[1])
    s.clic_en(s.boton("Cerrar", resultados), en_principal=False)
    s.lector.esperar(s.sin_dialogos, PLAZO, "los resultados se cierran")

    leido["ppm"], leido["teclas"] = progreso(s)
    assert leido["ppm"] == ppm > 0, (leido, ppm)
    assert leido["teclas"].startswith("Teclas a practicar: 5"), leido


def tras_reiniciar(s, fuentes):
    """Closed and started again, the program shows the same attempt and the same keys."""
    s.clic_boton("Cerrar")
    s.lector.esperar(lambda: s.proceso.poll() is not None, PLAZO + 10, "el programa termina")
    assert s.proceso.returncode == 0, s.proceso.returncode
    arrancar(s)
    # With the lesson in practice again, the window shows that lesson's attempts.
    s.abrir_menu("Pack de Lecciones")
    s.elegir_en_menu(PACK_NUMERICO)
    s.lector.esperar(lambda: s.etiqueta("Lección 1 (Tec. Num)"), PLAZO, "se carga la lección 1")
    assert progreso(s) == (leido["ppm"], leido["teclas"])


if __name__ == "__main__":
    sys.exit(e2e.correr([leccion_con_fallos, tras_reiniciar], uso=__doc__))
