#!/usr/bin/env bash
# Installs what is missing, checks that no source includes a higher layer (scripts/check-layers.sh),
# builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and warnings as errors, and
# the game and its tools optimised (the build scripts/play.sh uses) with warnings as errors too; checks
# that every shipped puzzle level can be won (hayloft-level check); runs
# every test (among them the game's own runs: a saved farm's screenshot, a merging script and, under a
# virtual display, the window and a real mouse drag in it), then a short headless run of the game, a
# short script and a minute of fuzzing of what the game reads (the save, the preferences, the data
# assets, the scripts, the puzzle's levels).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-layers.sh
. scripts/compiler-cache.sh

build=build/asan
# The benchmarks are left to the optimised build below: nothing runs them here, and each sanitized
# program, linked with the whole game and its checks, takes some 400 MB of disk.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHAYLOFT_SANITIZE=ON -DHAYLOFT_WERROR=ON \
  -DHAYLOFT_BENCH=OFF "${cache_flags[@]}"
cmake --build "$build"

# What the game ships, as scripts/play.sh builds it: some warnings (GCC's -Wrestrict among them)
# only show once the optimiser inlines. The benchmarks are built here too, as scripts/bench.sh
# builds them, so that they keep compiling; the tests stay out.
release=build/release
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHAYLOFT_WERROR=ON -DHAYLOFT_TESTS=OFF \
  -DHAYLOFT_BENCH=ON "${cache_flags[@]}"
cmake --build "$release"

# Every shipped level is valid and won under some seed of the draws (the optimised solver takes
# seconds for all of them).
"$release/tools/level/hayloft-level" check >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

smoke=$(mktemp -d)
trap 'rm -rf "$smoke"' EXIT
"$build/app/hayloft" --headless --frames 10 --data-dir "$smoke"
echo "hayloft --headless --frames 10: ok"

printf 'frames 10\nprint scene\nscreenshot %s/first.png\nquit\n' "$smoke" >"$smoke/smoke.txt"
printed=$("$build/app/hayloft" --headless --script "$smoke/smoke.txt" --data-dir "$smoke")
[ "$printed" = "scene MergeMainScene" ] || { echo "the smoke script printed: $printed" >&2; exit 1; }
[ -s "$smoke/first.png" ] || { echo "the smoke script wrote no screenshot" >&2; exit 1; }
echo "hayloft --headless --script: ok"

scripts/ci-save.sh
