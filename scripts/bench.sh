#!/usr/bin/env bash
# Builds the benchmarks optimised (Release, no sanitizers) and runs them all. Arguments go to each
# benchmark program (for example --benchmark_filter=Frame).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHAYLOFT_TESTS=OFF -DHAYLOFT_BENCH=ON
cmake --build "$build"
for bench in "$build"/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench" "$@"
done
