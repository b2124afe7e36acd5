#!/bin/sh
# A level with obstacles and a special vehicle, played from its file: the monster truck blasts the
# blue and the tyre fence beside it, a shot red completes the reds' row, and the level is won. The
# board is printed before and after; a second run under the same seed prints the same.
# Usage: puzzle_pieces_script_test.sh HAYLOFT LEVEL_FILE DATA_DIR
set -eu
hayloft=$1
level=$2
data=$3
rm -rf "$data"
mkdir -p "$data"

cat >"$data/script.txt" <<EOF2
level-file $level
scene SampleScene
until hud input ready
print level
print hud
print board
tap-board 3 0
until hud input ready
wait 1
print board
print level
tap-board 0 5
until buttons ContinueButton
print board
print level
quit
EOF2

cat >"$data/expected.txt" <<'EOF2'
level 1 moves 5
goal TractorBlue 1
goal TractorRed 2
goal Tire 1
moves-left 5 current MonsterTruck next TractorRed input ready
piece TractorRed 2 5 Right
piece TractorRed 3 5 Left
piece Grass 4 4 None
piece SignBlockade 5 4 None
piece TractorBlue 3 3 Left
piece Tire 4 2 None
piece Block 1 1 None
piece TractorRed 2 5 Right
piece TractorRed 3 5 Left
piece Grass 4 4 None
piece SignBlockade 5 4 None
piece Block 1 1 None
level 1 moves 5
goal TractorBlue 0
goal TractorRed 2
goal Tire 0
piece Grass 4 4 None
piece SignBlockade 5 4 None
piece Block 1 1 None
level 1 moves 5
goal TractorBlue 0
goal TractorRed 0
goal Tire 0
EOF2

for run in 1 2; do
  "$hayloft" --headless --seed 11 --script "$data/script.txt" --data-dir "$data/run$run" \
    >"$data/printed$run.txt" 2>"$data/log$run.txt"
  grep -qF '[analytics] event level_winrate level_number=1;level_name=1;status=win;' "$data/log$run.txt"
done
diff -u "$data/expected.txt" "$data/printed1.txt"
diff -u "$data/printed1.txt" "$data/printed2.txt"
