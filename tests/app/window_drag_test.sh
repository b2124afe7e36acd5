#!/bin/sh
# The game's window on a virtual display shows a saved item on its cell, and a real mouse drag,
# through the X server's own input (xdotool), moves it to another cell, where the window then shows
# it; after the window has closed, with the game's saves, a headless run on the same data folder
# lists the item there. Where the cells lie in the window, and what colour a sprite is, come from the
# game's own code (WINDOW_PROBE); what the window shows is read from the virtual screen's memory.
# Usage: window_drag_test.sh HAYLOFT HAYLOFT_SAVE WINDOW_PROBE DATA_DIR
set -eu
hayloft=$1
save_tool=$2
probe=$3
data=$4
rm -rf "$data"
. "$(dirname "$0")/farm_save.sh"
farm_save "$save_tool" "$data/game" "Berries 1 12 12" "Crystal 1 17 18"

# A screen of 24-bit colour: xvfb-run's default has 8 bits.
xvfb-run -a -s "-screen 0 1280x1024x24 -fbdir $data" sh -eu -c '
  hayloft=$1 probe=$2 data=$3
  # The pixel a quarter of a cell below the middle of the cell GX GY shows the ground ("cell"), or
  # for an item, its shape shows around its picture within half a cell of the middle. A loaded
  # machine may draw late: the screen is read again for up to two seconds.
  shows() {
    if [ "$3" = cell ]; then
      set -- $("$probe" point "$WIDTH" "$HEIGHT" "$1" "$2" 0.25) "$3"
      set -- $((X + $1)) $((Y + $2)) "$4"
    else
      set -- $("$probe" point "$WIDTH" "$HEIGHT" "$1" "$2") "$3"
      set -- $((X + $1)) $((Y + $2)) "$4" $(($3 / 2))
    fi
    for try in 1 2 3 4 5 6 7 8 9 10; do
      "$probe" shows "$data/Xvfb_screen0" "$@" 2>/dev/null && return 0
      sleep 0.2
    done
    "$probe" shows "$data/Xvfb_screen0" "$@"
  }
  "$hayloft" --data-dir "$data/game" >"$data/window.log" 2>&1 &
  pid=$!
  trap "kill -TERM $pid 2>/dev/null || true" EXIT
  wid=$(xdotool search --sync --onlyvisible --name "^Hayloft\$" | head -n 1)
  # The farm has loaded, its loading screen has gone and its items are back.
  tries=0
  until grep -q "The game is ready" "$data/window.log"; do
    tries=$((tries + 1))
    [ $tries -lt 600 ] || { echo "the window never got ready" >&2; cat "$data/window.log" >&2; exit 1; }
    sleep 0.1
  done
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  shows 12 12 Berries_1
  shows 15 14 cell
  set -- $("$probe" point "$WIDTH" "$HEIGHT" 12 12) $("$probe" point "$WIDTH" "$HEIGHT" 15 14)
  x1=$1 y1=$2 x2=$4 y2=$5
  xdotool mousemove --window "$wid" "$x1" "$y1" mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$wid" $((x1 + (x2 - x1) * step / 10)) $((y1 + (y2 - y1) * step / 10))
    sleep 0.1
  done
  sleep 0.5
  xdotool mouseup 1
  sleep 1.5
  shows 15 14 Berries_1
  shows 12 12 cell
  kill -TERM $pid
  wait $pid
' sh "$hayloft" "$probe" "$data"

printf 'print items\nquit\n' >"$data/list.txt"
printf 'item Berries None 1 15 14\nitem Crystal None 1 17 18\n' >"$data/expected.txt"
"$hayloft" --headless --script "$data/list.txt" --data-dir "$data/game" >"$data/printed.txt"
diff -u "$data/expected.txt" "$data/printed.txt"
echo "a mouse drag in the window moved the item"
