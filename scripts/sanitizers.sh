#!/usr/bin/env bash
# Builds Velotip and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test under them. Slower than ./test.sh; run it before a release or after deep changes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" >/dev/null
cmake --build build-sanitizers
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
cd build-sanitizers
ctest --output-on-failure -j2 "$@"
