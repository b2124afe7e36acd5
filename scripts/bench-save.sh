#!/usr/bin/env bash
# Times writing and reading the benchmark save (5,000 map items, 50 dogs, 30 regions) with our codec
# and with the standard binary formatter run by the C# peer on the same graph, and prints the ratios
# of the best times.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHAYLOFT_TESTS=OFF -DHAYLOFT_BENCH=ON >/dev/null
cmake --build "$build" --target save_bench
mkdir -p "$build/save_peer"
mcs -nologo -optimize+ -out:"$build/save_peer/Hayloft.exe" tests/interop/save_peer/*.cs

# Each side reports its best repetition: the one least disturbed by other work on the machine.
ours=$("$build/bench/save_bench" --benchmark_format=csv --benchmark_repetitions=10 --benchmark_min_time=0.2 2>/dev/null |
  awk -F, 'function best(v, b) { return b == "" || v < b ? v : b }
    $1 == "\"BM_WriteSave\"" { w = best($3, w) } $1 == "\"BM_ReadSave\"" { r = best($3, r) } END { print w, r }')
peer=$(mono "$build/save_peer/Hayloft.exe" bench 40)
read -r our_write our_read <<<"$ours"
read -r peer_write peer_read peer_bytes <<<"$peer"
awk -v ow="$our_write" -v orr="$our_read" -v pw="$peer_write" -v pr="$peer_read" -v pb="$peer_bytes" 'BEGIN {
  printf "save of 5,000 items, 50 dogs, 30 regions (%d bytes from the standard formatter)\n", pb
  printf "%-8s %12s %12s %8s\n", "", "ours (ms)", "formatter", "ratio"
  printf "%-8s %12.3f %12.3f %7.1fx\n", "write", ow, pw, pw / ow
  printf "%-8s %12.3f %12.3f %7.1fx\n", "read", orr, pr, pr / orr
}'
