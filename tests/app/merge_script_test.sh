#!/bin/sh
# A script merges three equal items by dragging one onto the other two, and lists the farm's items
# before and after; after its quit a second run on the same data folder lists what was saved.
# Usage: merge_script_test.sh HAYLOFT HAYLOFT_SAVE DATA_DIR
set -eu
hayloft=$1
save_tool=$2
data=$3
rm -rf "$data"
. "$(dirname "$0")/farm_save.sh"

# Three level-1 berries in a row with a gap before the third, and a crystal away from them.
farm_save "$save_tool" "$data/game" "Berries 1 10 12" "Berries 1 11 12" "Berries 1 14 12" "Crystal 1 16 10"

cat >"$data/merge.txt" <<'EOF2'
print items
# The third berry next to the other two: the three merge into one of level 2 where it was dropped.
drag-cell 14 12 12 12 1
wait 1
print items
quit
EOF2
printf 'print items\nquit\n' >"$data/list.txt"

cat >"$data/expected.txt" <<'EOF2'
item Crystal None 1 16 10
item Berries None 1 10 12
item Berries None 1 11 12
item Berries None 1 14 12
item Crystal None 1 16 10
item Berries None 2 12 12
item Crystal None 1 16 10
item Berries None 2 12 12
EOF2

{
  "$hayloft" --headless --script "$data/merge.txt" --data-dir "$data/game"
  "$hayloft" --headless --script "$data/list.txt" --data-dir "$data/game"
} >"$data/printed.txt"
diff -u "$data/expected.txt" "$data/printed.txt"
echo "the script merged three items and the next run found the result"
