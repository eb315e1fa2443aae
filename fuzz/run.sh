#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (SEGUNDOS, 60 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
SEGUNDOS="${1:-60}"
bash scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
  -DVELOTIP_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_progreso fuzz_texto fuzz_etiquetas
for objetivo in fuzz_progreso fuzz_texto fuzz_etiquetas; do
  mkdir -p "build-fuzz/corpus/$objetivo"
  echo "== $objetivo ($SEGUNDOS s)"
  # Leak checks are off: fontconfig keeps its caches until the process ends.
  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*=false" \
    "./build-fuzz/fuzz/$objetivo" -max_total_time="$SEGUNDOS" -max_len=4096 -detect_leaks=0 \
    "build-fuzz/corpus/$objetivo" 2>&1 | tail -n 3
done
