#!/bin/sh
# The game's window on a virtual display, with SDL's disk driver as its sound device: the farm's music
# reaches the device (samples that are not silence), F2 pressed through the X server (xdotool) shows
# the debug menu, and the loop paces its frames as the stored graphics settings ask.
# Usage: window_live_test.sh HAYLOFT DATA_DIR
set -eu
hayloft=$1
data=$2
rm -rf "$data"
mkdir -p "$data/game"
# Vertical sync off and 30 frames a second, as the settings window stores them.
printf '{"user_target_frame_rate": 30, "user_vsync_count": 0}\n' >"$data/game/preferences.json"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$data/audio.raw" \
xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
  hayloft=$1 data=$2
  "$hayloft" --data-dir "$data/game" >"$data/window.log" 2>&1 &
  pid=$!
  trap "kill -TERM $pid 2>/dev/null || true" EXIT
  wid=$(xdotool search --sync --onlyvisible --name "^Hayloft\$" | head -n 1)
  tries=0
  until grep -q "The game is ready" "$data/window.log"; do
    tries=$((tries + 1))
    [ $tries -lt 600 ] || { echo "the window never got ready" >&2; cat "$data/window.log" >&2; exit 1; }
    sleep 0.1
  done
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid" || true
  xdotool key --window "$wid" F2
  tries=0
  until grep -q "The debug menu is shown" "$data/window.log"; do
    tries=$((tries + 1))
    [ $tries -lt 50 ] || { echo "F2 did not show the debug menu" >&2; cat "$data/window.log" >&2; exit 1; }
    sleep 0.1
  done
  sleep 1
  kill -TERM $pid
  wait $pid
' sh "$hayloft" "$data"

grep -q "Frame pacing: 30 frames a second, vertical sync off" "$data/window.log" ||
  { echo "the loop did not take the stored frame rate" >&2; cat "$data/window.log" >&2; exit 1; }
if grep -q "no sound" "$data/window.log"; then
  echo "the window found no sound device" >&2; cat "$data/window.log" >&2; exit 1
fi
# Some sample that is not silence reached the device.
test "$(tr -d '\000' <"$data/audio.raw" | head -c 1 | wc -c)" -eq 1 ||
  { echo "the device heard only silence" >&2; exit 1; }
echo "the window played the music, showed the debug menu and paced its frames"
