#!/usr/bin/env bash
# Builds the benchmarks in Release and prints their figures.
# MATAR=N sets how many saving processes the crash test kills (1000 by default, a few minutes;
# MATAR=0 leaves it out); the learner's record is killed a fifth as many times.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELOTIP_BENCH=ON >/dev/null
cmake --build build-release --target bench_tecla ventana_vacia ventana_etiqueta velotip repintados \
  bench_sonido bench_archivos bench_guardado bench_progreso bench_debiles
./build-release/bench/bench_tecla
echo
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  python3 bench/arranque.py build-release/src/app/velotip build-release/bench/ventana_vacia
echo
QT_QPA_PLATFORM=offscreen ./build-release/bench/repintados
echo
/usr/bin/python3 bench/pantalla_real.py build-release/src/app/velotip \
  build-release/bench/ventana_etiqueta . 600 4
echo
bash bench/sonido.sh build-release/bench/bench_sonido
echo
./build-release/bench/bench_archivos
echo
QT_QPA_PLATFORM=offscreen ./build-release/bench/bench_progreso
echo
./build-release/bench/bench_debiles
if [ "${MATAR:-1000}" -gt 0 ]; then
  echo
  python3 bench/matar_guardado.py build-release/bench/bench_guardado "${MATAR:-1000}"
  echo
  python3 bench/matar_historial.py build-release/bench/bench_progreso "$(( (${MATAR:-1000} + 4) / 5 ))"
fi
