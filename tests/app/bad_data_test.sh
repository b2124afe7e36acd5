#!/bin/sh
# A data asset the game cannot start without, missing or damaged, stops the start with one line on
# standard error naming its file, and exit status 1.
# Usage: bad_data_test.sh HAYLOFT DATA_SOURCE WORK_DIR
set -eu
hayloft=$1
source=$2
work=$3

# Starts the game on a copy of the data with FILE changed by the command; checks the one line.
check() {
  file=$1
  shift
  rm -rf "$work"
  mkdir -p "$work/game"
  cp -R "$source" "$work/data"
  "$@" "$work/data/$file"
  status=0
  HAYLOFT_DATA="$work/data" "$hayloft" --headless --frames 5 --data-dir "$work/game" 2>"$work/err.txt" || status=$?
  if [ "$status" -ne 1 ]; then
    echo "$file: exit status $status, not 1"; cat "$work/err.txt"; exit 1
  fi
  if [ "$(wc -l <"$work/err.txt")" -ne 1 ] || ! grep -qF "$work/data/$file" "$work/err.txt"; then
    echo "$file: not one line naming the file:"; cat "$work/err.txt"; exit 1
  fi
  echo "$file: $(cat "$work/err.txt")"
}

truncate_half() { head -c 200 "$1" >"$1.cut" && mv "$1.cut" "$1"; }
not_an_object() { echo '[1, 2]' >"$1"; }
# Printing or copying a value recurses once per level: 100,000 levels crashed the start.
too_deep() {
  { printf '{"rows": '; head -c 100000 /dev/zero | tr '\0' '['; head -c 100000 /dev/zero | tr '\0' ']'; printf '}'; } >"$1"
}

check MergeData.json rm
check MetaGameObjects.json truncate_half
check CurrenciesBalance.json not_an_object
check Maps/MergeMainScene.json rm
check Databases/WarehousesDatabase.json truncate_half
check AnimalsBalance.json too_deep
