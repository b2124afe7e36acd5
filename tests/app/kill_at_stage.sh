# Sourced by the kill tests. kill_at_stage NAME MARK: runs the game under --seed 7 on the script
# $data/NAME.txt and its own data folder $data/NAME until it prints a line matching MARK (the script
# then stands still), and kills it there by its pid, as a player's phone would end it. Needs $hayloft
# and $data.
kill_at_stage() {
  "$hayloft" --headless --seed 7 --script "$data/$1.txt" --data-dir "$data/$1" \
    >"$data/$1-printed.txt" 2>"$data/$1-log.txt" &
  pid=$!
  tries=0
  until grep -q "$2" "$data/$1-printed.txt"; do
    tries=$((tries + 1))
    if [ $tries -gt 600 ] || ! kill -0 $pid 2>/dev/null; then
      echo "$1: the game never reached the stage" >&2
      cat "$data/$1-log.txt" >&2
      kill -9 $pid 2>/dev/null || true
      exit 1
    fi
    sleep 0.2
  done
  kill -9 $pid
  wait $pid 2>/dev/null || true
}
