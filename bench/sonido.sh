#!/usr/bin/env bash
# Key sounds benchmark: starts a private sound server with a null sink and runs bench_sonido,
# which plays the sounds and records the sink's monitor itself.
# Usage: sonido.sh BENCH_SONIDO [FRAGMENTO_MS]
set -euo pipefail
BENCH="$1"
FRAGMENTO="${2:-2}"

DIR="$(mktemp -d)"
PA_PID=""
terminar() {
  [ -n "$PA_PID" ] && kill "$PA_PID" 2>/dev/null || true
  [ -n "$PA_PID" ] && wait "$PA_PID" 2>/dev/null || true
  rm -rf "$DIR"
}
trap terminar EXIT

export XDG_RUNTIME_DIR="$DIR/run" PULSE_RUNTIME_PATH="$DIR/run" HOME="$DIR"
mkdir -p "$DIR/run"
export PULSE_SERVER="unix:$DIR/run/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  -L "module-null-sink sink_name=prueba rate=44100 channels=1" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$DIR/run/native" \
  >"$DIR/pa.log" 2>&1 &
PA_PID=$!
for _ in $(seq 1 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null
"$BENCH" prueba.monitor "$FRAGMENTO"
