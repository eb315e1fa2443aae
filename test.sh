#!/usr/bin/env bash
# Builds Velotip and its tests (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
# The benchmarks are built too, so that they keep compiling as the code moves.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELOTIP_BENCH=ON >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j2 "$@"
