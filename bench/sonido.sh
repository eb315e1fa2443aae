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

source "$(dirname "$0")/../scripts/servidor-sonido.sh"
iniciar_servidor_sonido
"$BENCH" prueba.monitor "$FRAGMENTO"
