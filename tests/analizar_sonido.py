#!/usr/bin/env python3
"""Reads what the sound server played (raw mono s16le at 44100 Hz) and checks the key sounds.

  analizar_sonido.py serie GRABACION N ACIERTO.wav FALLO.wav
      every one of the N sounds is heard, each one whole (as long as its WAV), in the order played.
  analizar_sonido.py corte GRABACION_CORTE GRABACION_SOLO
      a FALLO followed 20 ms later by an ACIERTO loses its low buzz: the new sound ended it.
"""
import struct
import sys
import wave

TASA = 44100
UMBRAL = 40  # about -58 dBFS
# When a new sound starts, the sink rewinds what it had already mixed ahead; the monitor that is
# recorded has already passed that stretch on and never sees it again, so up to one latency block
# (10 ms here) of a sound's start can be missing from the recording although it was played.
# A sound counts as whole when no more than that is missing.
TOLERANCIA_MS = 12


def leer_crudo(ruta):
    with open(ruta, "rb") as f:
        datos = f.read()
    n = len(datos) // 2
    return struct.unpack("<%dh" % n, datos[: n * 2])


def envolvente_ms(muestras, tasa):
    """Peak of every millisecond."""
    paso = tasa // 1000
    return [max((abs(x) for x in muestras[i:i + paso]), default=0) for i in range(0, len(muestras), paso)]


def rafagas(env, hueco=6):
    """Runs of sound in milliseconds, joining gaps shorter than `hueco`."""
    tramos = []
    inicio = None
    ultimo = None
    for t, v in enumerate(env):
        if v > UMBRAL:
            if inicio is None:
                inicio = t
            elif t - ultimo > hueco:
                tramos.append((inicio, ultimo + 1))
                inicio = t
            ultimo = t
    if inicio is not None:
        tramos.append((inicio, ultimo + 1))
    return tramos


def duracion_wav(ruta):
    """Length in ms of the part of a WAV that is above the threshold."""
    with wave.open(ruta, "rb") as w:
        tasa = w.getframerate()
        marcos = w.readframes(w.getnframes())
    muestras = struct.unpack("<%dh" % (len(marcos) // 2), marcos)
    tramos = rafagas(envolvente_ms(muestras, tasa))
    return tramos[-1][1] - tramos[0][0]


def serie(grabacion, n, acierto, fallo):
    esperado = {"ACIERTO": duracion_wav(acierto), "FALLO": duracion_wav(fallo)}
    tramos = rafagas(envolvente_ms(leer_crudo(grabacion), TASA))
    print("oídos %d de %d" % (len(tramos), n))
    fallos = 0
    if len(tramos) != n:
        fallos += 1
    enteros = 0
    for i, (a, b) in enumerate(tramos[:n]):
        nombre = "ACIERTO" if (i // 2) % 2 == 0 else "FALLO"
        if b - a >= esperado[nombre] - TOLERANCIA_MS:
            enteros += 1
        else:
            print("sonido %d (%s) cortado: %d ms de %d" % (i + 1, nombre, b - a, esperado[nombre]))
    print("enteros %d de %d" % (enteros, n))
    if enteros != n or len(tramos) != n:
        print("tramos (inicio ms, duración ms):", [(a, b - a) for a, b in tramos])
    if enteros != n:
        fallos += 1
    return fallos == 0


def graves(muestras, desde_ms, hasta_ms):
    """Energy of the low buzz: a 1 ms moving average removes the high tone of ACIERTO."""
    paso = TASA // 1000
    trozo = muestras[desde_ms * paso:hasta_ms * paso]
    suma = 0.0
    acumulado = sum(trozo[:paso])
    for i in range(paso, len(trozo)):
        acumulado += trozo[i] - trozo[i - paso]
        suma += (acumulado / paso) ** 2
    return suma


def corte(grabacion_corte, grabacion_solo):
    resultados = []
    for ruta in (grabacion_corte, grabacion_solo):
        muestras = leer_crudo(ruta)
        tramos = rafagas(envolvente_ms(muestras, TASA))
        if not tramos:
            print("nada grabado en", ruta)
            return False
        inicio = tramos[0][0]
        resultados.append(graves(muestras, inicio + 35, inicio + 70))
    cortado, solo = resultados
    print("graves tras el corte: %.0f, sin corte: %.0f" % (cortado, solo))
    return solo > 0 and cortado < 0.2 * solo


if __name__ == "__main__":
    modo = sys.argv[1]
    if modo == "serie":
        ok = serie(sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5])
    else:
        ok = corte(sys.argv[2], sys.argv[3])
    sys.exit(0 if ok else 1)
