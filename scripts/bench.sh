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
  [ "$(basename "$bench")" = game_bench ] && continue
  echo "== $(basename "$bench")"
  "$bench" "$@"
done

# The whole game, each figure beside its goal.
echo "== game_bench (load: $(cut -d' ' -f1-3 /proc/loadavg))"
"$build/bench/game_bench" --benchmark_format=csv "$@" 2>/dev/null | awk -F, '
  BEGIN {
    goal["BM_GameFrame/0"] = "0.3 ms"; goal["BM_GameFrame/1"] = "0.6 ms"; goal["BM_GameFrame/2"] = "1.5 ms"
    goal["BM_GameStart/0"] = "60 ms"; goal["BM_ProgramQuit/2"] = "20 ms"
    printf "%-18s %-14s %12s  %s\n", "benchmark", "farm", "time (ms)", "goal"
  }
  $1 ~ /^"BM_/ {
    name = $1; gsub(/"/, "", name); sub(/\/iterations:.*/, "", name)
    ms = $3; if ($5 == "us") ms /= 1000; else if ($5 == "ns") ms /= 1e6
    farm = $8; gsub(/"/, "", farm)
    printf "%-18s %-14s %12.3f  %s\n", name, farm, ms, (name in goal) ? "under " goal[name] : "-"
  }'
