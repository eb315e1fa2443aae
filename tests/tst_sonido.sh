#!/usr/bin/env bash
# Key sounds heard for real: a private sound server with a null sink, its monitor recorded.
# Usage: tst_sonido.sh SONAR_PRUEBA ANALIZADOR CARPETA_WAV
set -euo pipefail
SONAR="$1"
ANALIZAR="$2"
WAVS="$3"

DIR="$(mktemp -d)"
PA_PID=""
CAT_PID=""
terminar() {
  [ -n "$CAT_PID" ] && kill "$CAT_PID" 2>/dev/null || true
  [ -n "$PA_PID" ] && kill "$PA_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$DIR"
}
trap terminar EXIT

source "$(dirname "$0")/../scripts/servidor-sonido.sh"
iniciar_servidor_sonido

grabar() { # grabar ARCHIVO ORDEN...: records the sink while the order runs
  local archivo="$1"; shift
  parec -d prueba.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=10 \
    >"$archivo" &
  CAT_PID=$!
  # Start only once the recorder really records (the monitor streams silence while idle).
  for _ in $(seq 1 200); do
    [ "$(stat -c %s "$archivo")" -gt 17640 ] && break
    sleep 0.05
  done
  "$@"
  sleep 0.5
  kill -INT "$CAT_PID"; wait "$CAT_PID" 2>/dev/null || true
  CAT_PID=""
}

grabar "$DIR/serie.raw" "$SONAR" serie 40 150
python3 "$ANALIZAR" serie "$DIR/serie.raw" 40 "$WAVS/acierto.wav" "$WAVS/fallo.wav"
grabar "$DIR/corte.raw" "$SONAR" corte 20
grabar "$DIR/solo.raw" "$SONAR" solo
python3 "$ANALIZAR" corte "$DIR/corte.raw" "$DIR/solo.raw"
echo "sonidos correctos"
