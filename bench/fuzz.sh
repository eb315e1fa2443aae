#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SEGUNDOS seconds (60 by default), one
# after another with a single worker:
#   bench/fuzz.sh [SEGUNDOS] [objetivo...]
# Each target's corpus grows in build-fuzz/corpus/<objetivo>, seeded from fuzz/semillas/ (and
# the course texts for fuzz_texto); an input that breaks a target is left in build-fuzz/hallazgos/.
# At the end a table gives each target's executions, executions per second and corpus size.
set -euo pipefail
cd "$(dirname "$0")/.."
SEGUNDOS="${1:-60}"
shift || true
OBJETIVOS=("$@")
if [ ${#OBJETIVOS[@]} -eq 0 ]; then
  OBJETIVOS=(fuzz_progreso fuzz_texto fuzz_etiquetas fuzz_examen fuzz_version)
fi

bash scripts/install-deps.sh --fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
  -DVELOTIP_FUZZ=ON >/dev/null
cmake --build build-fuzz -j1 --target "${OBJETIVOS[@]}"

semillas() {
  local nombre="${1#fuzz_}"
  echo "fuzz/semillas/$nombre"
  if [ "$1" = fuzz_texto ]; then find resources/course -mindepth 1 -type d; fi
}

mkdir -p build-fuzz/hallazgos
TABLA=()
for objetivo in "${OBJETIVOS[@]}"; do
  corpus="build-fuzz/corpus/$objetivo"
  registro="build-fuzz/$objetivo.log"
  mkdir -p "$corpus"
  echo "== $objetivo ($SEGUNDOS s)"
  mapfile -t dirs < <(semillas "$objetivo")
  # Leak checks are off: fontconfig keeps its caches until the process ends.
  estado=0
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*=false" \
    "./build-fuzz/fuzz/$objetivo" -max_total_time="$SEGUNDOS" -max_len=4096 -timeout=10 \
    -rss_limit_mb=4096 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/hallazgos/$objetivo-" \
    "$corpus" "${dirs[@]}" >"$registro" 2>&1 || estado=$?
  grep -E "^Done |ERROR|Promesa|SUMMARY|runtime error|artifact|Test unit written" \
    "$registro" | head -n 20 || true
  ejecuciones=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -n 1)
  porSegundo=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$registro" | tail -n 1)
  # The corpus in use at the end, seeds included, as libFuzzer counts it.
  enUso=$(grep -o 'corp: [0-9]*/[0-9a-zA-Z]*' "$registro" | tail -n 1 | cut -d' ' -f2)
  TABLA+=("$(printf '%-16s %12s %10s %14s %s' "$objetivo" "${ejecuciones:-?}" "${porSegundo:-?}" \
    "${enUso:-?}" "$([ "$estado" -eq 0 ] && echo limpio || echo HALLAZGO)")")
done

echo
printf '%-16s %12s %10s %14s %s\n' objetivo ejecuciones "ejec/s" "corpus" resultado
printf '%s\n' "${TABLA[@]}"
