#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors, runs every test, then a short headless run of the game and a minute of fuzzing
# of the save-file reader.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHAYLOFT_SANITIZE=ON -DHAYLOFT_WERROR=ON
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

smoke=$(mktemp -d)
trap 'rm -rf "$smoke"' EXIT
"$build/app/hayloft" --headless --frames 10 --data-dir "$smoke"
echo "hayloft --headless --frames 10: ok"

scripts/ci-save.sh
