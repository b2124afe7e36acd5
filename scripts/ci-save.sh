#!/usr/bin/env bash
# The save game's fuzzing: the stream reader survives 60 seconds (HAYLOFT_FUZZ_SECONDS) from the seed
# corpus, built with clang in build/fuzz. The C# peer's checks in both directions (tests/interop) run
# with every other test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

fuzz_seconds=${HAYLOFT_FUZZ_SECONDS:-60}
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DHAYLOFT_FUZZ=ON -DHAYLOFT_TESTS=OFF -DHAYLOFT_BENCH=OFF -DHAYLOFT_SDL=OFF
cmake --build "$build" --target nrbf_reader_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/tests/fuzz/nrbf_reader_fuzz" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus" tests/fuzz/seeds/nrbf
