#!/usr/bin/env python3
"""Synthesise Velotip's two feedback sounds as 16-bit mono PCM WAV files.

  acierto.wav  11025 Hz, ~0.10 s: soft key "tick" for a correct keystroke
  fallo.wav    22050 Hz, ~0.08 s: short low buzz for a wrong keystroke

Usage: generate-sounds.py [output_folder]
The default folder is resources/sounds in the repository that holds this
script. The output is deterministic (the noise uses a fixed seed).
"""

import math
import os
import random
import struct
import sys
import wave

PEAK_DBFS = -6.0


def normalise(samples, peak_dbfs=PEAK_DBFS):
    """Scale so the largest absolute value sits at peak_dbfs."""
    biggest = max(abs(s) for s in samples) or 1.0
    gain = (10.0 ** (peak_dbfs / 20.0)) / biggest
    return [s * gain for s in samples]


def fade_out(samples, rate, seconds):
    """Raised-cosine fade over the last `seconds`, ending exactly at 0."""
    n = len(samples)
    length = max(1, int(rate * seconds))
    out = list(samples)
    for i in range(length):
        k = n - length + i
        if k < 0:
            continue
        g = 0.5 * (1.0 + math.cos(math.pi * (i + 1) / length))
        out[k] *= g
    return out


def write_wav(path, rate, samples):
    frames = bytearray()
    for s in samples:
        v = int(round(s * 32767.0))
        v = max(-32768, min(32767, v))
        frames += struct.pack("<h", v)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def make_acierto():
    """Short soft click: a tiny filtered noise burst plus a decaying bell-ish
    tone around 1.75 kHz, fast attack, exponential decay."""
    rate = 11025
    n = int(rate * 0.10)
    rnd = random.Random(20240611)
    attack = 0.0015  # seconds
    out = []
    lp = 0.0  # one-pole low-pass state for the noise (softens the click)
    for i in range(n):
        t = i / rate
        env_attack = min(1.0, t / attack)
        # tone: fundamental plus a quieter, faster-decaying upper partial
        tone = (math.sin(2.0 * math.pi * 1750.0 * t) * math.exp(-t / 0.018)
                + 0.25 * math.sin(2.0 * math.pi * 2630.0 * t) * math.exp(-t / 0.008))
        # noise burst: a few milliseconds only
        lp += 0.45 * (rnd.uniform(-1.0, 1.0) - lp)
        noise = 0.9 * lp * math.exp(-t / 0.0025)
        out.append(env_attack * (tone + noise))
    out = fade_out(out, rate, 0.015)
    return rate, normalise(out)


def make_fallo():
    """Low buzz: band-limited square-ish wave near 200 Hz sliding slightly
    down, plus a touch of even harmonic for roughness; quick fade in/out."""
    rate = 22050
    n = int(rate * 0.08)
    f0, f1 = 205.0, 185.0
    harmonics = [(1, 1.0), (2, 0.12), (3, 1.0 / 3.0), (5, 1.0 / 5.0),
                 (7, 1.0 / 7.0), (9, 1.0 / 9.0), (11, 1.0 / 14.0)]
    phase = 0.0
    out = []
    fade_in = 0.004
    for i in range(n):
        t = i / rate
        f = f0 + (f1 - f0) * (i / n)
        phase += 2.0 * math.pi * f / rate
        s = sum(a * math.sin(k * phase) for k, a in harmonics)
        env = min(1.0, t / fade_in)
        out.append(env * s)
    out = fade_out(out, rate, 0.018)
    return rate, normalise(out)


def main(argv):
    if len(argv) > 1:
        folder = argv[1]
    else:
        repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        folder = os.path.join(repo, "resources", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, maker in (("acierto.wav", make_acierto), ("fallo.wav", make_fallo)):
        rate, samples = maker()
        path = os.path.join(folder, name)
        write_wav(path, rate, samples)
        print("wrote %s (%d Hz, %d samples, %.3f s)"
              % (path, rate, len(samples), len(samples) / rate))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
