#!/bin/sh
# The game in a window on a virtual display: it runs a few seconds and ends by itself after
# --frames, then again until a stop signal ends it; both times it quits as the game does, saving its
# preferences. Usage: window_test.sh HAYLOFT DATA_DIR
set -eu
hayloft=$1
data=$2
rm -rf "$data"
mkdir -p "$data"

# A screen of 24-bit colour: xvfb-run's default has 8 bits.
run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }

run "$hayloft" --frames 180 --data-dir "$data/frames"
test -f "$data/frames/preferences.json"

run sh -c '"$0" --data-dir "$1" & pid=$!; sleep 3; kill -TERM $pid; wait $pid' "$hayloft" "$data/signal"
test -f "$data/signal/preferences.json"
echo "the window ran and quit"
