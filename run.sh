#!/usr/bin/env bash
# Builds Velotip (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target velotip
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No hay pantalla: ni DISPLAY ni WAYLAND_DISPLAY están definidos." >&2
  echo "Para probar Velotip sin pantalla, use por ejemplo:" >&2
  echo "  xvfb-run -a -s \"-screen 0 1280x1024x24\" ./run.sh" >&2
  exit 2
fi
exec ./build/src/app/velotip "$@"
