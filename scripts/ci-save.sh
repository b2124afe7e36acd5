#!/usr/bin/env bash
# The fuzzing of what the game reads from its data folder and its command line: the save-file reader,
# the preferences reader, the data-asset readers, the script runner and the puzzle's level reader each
# run for a share of 60 seconds (HAYLOFT_FUZZ_SECONDS), built with clang in build/fuzz, each from real
# files as seeds (a save and preferences as a player's farm leaves them, the shipped data assets, the
# README's scripts, the shipped levels). The C# peer's checks in both directions (tests/interop) run
# with every other test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
. scripts/compiler-cache.sh

fuzz_seconds=${HAYLOFT_FUZZ_SECONDS:-60}
build=build/fuzz
seeds=tests/fuzz/seeds
# target, then its seed folders
targets=(
  "nrbf_reader_fuzz $seeds/nrbf"
  "preferences_fuzz $seeds/preferences"
  "data_asset_fuzz $seeds/data_asset data"
  "script_fuzz $seeds/script"
  "level_file_fuzz data/Levels"
)
share=$((fuzz_seconds / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DHAYLOFT_FUZZ=ON -DHAYLOFT_TESTS=OFF -DHAYLOFT_BENCH=OFF -DHAYLOFT_SDL=OFF "${cache_flags[@]}"
names=()
for entry in "${targets[@]}"; do names+=("${entry%% *}"); done
cmake --build "$build" --target "${names[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for entry in "${targets[@]}"; do
  read -r name folders <<<"$entry"
  mkdir -p "$work/$name"
  # shellcheck disable=SC2086 # the seed folders are separate arguments
  "$build/tests/fuzz/$name" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$work/$name" $folders 2>"$work/$name.log" || { tail -50 "$work/$name.log" >&2; exit 1; }
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
  coverage=$(grep -o 'cov: [0-9]*' "$work/$name.log" | tail -1)
  echo "$name: $runs runs in ${share} s, $coverage edges, clean"
done
