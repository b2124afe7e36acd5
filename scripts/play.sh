#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
. scripts/compiler-cache.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHAYLOFT_TESTS=OFF -DHAYLOFT_BENCH=OFF \
  "${cache_flags[@]}"
cmake --build "$build" --target hayloft
exec "$build/app/hayloft" "$@"
