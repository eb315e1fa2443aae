#!/usr/bin/env bash
# Builds the benchmarks in Release and prints their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELOTIP_BENCH=ON >/dev/null
cmake --build build-release --target bench_tecla ventana_vacia velotip bench_sonido
./build-release/bench/bench_tecla
echo
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  python3 bench/arranque.py build-release/src/app/velotip build-release/bench/ventana_vacia
echo
bash bench/sonido.sh build-release/bench/bench_sonido
