#!/bin/sh
# From a first launch, a script enters the puzzle level, lists its goals and board, taps an arrow,
# ticks the board (the debug key T) until the cars have settled and leaves for the farm, which lists
# its starter items as they were. The level-start and level-lose events are logged, and the farm's
# puzzle verifier heard the start. A second run under the same seed prints the same.
# Usage: puzzle_script_test.sh HAYLOFT DATA_DIR
set -eu
hayloft=$1
data=$2
rm -rf "$data"
mkdir -p "$data"

cat >"$data/level.txt" <<'EOF2'
print items
scene SampleScene
print scene
print level
print board
wait 2
# A tap on a launch arrow: shooting comes with the next part of the puzzle, so the board stays.
tap-board 3 0
key t
wait 10
print board
print level
level-exit MergeMainScene
print scene
print items
quit
EOF2

cat >"$data/expected.txt" <<'EOF2'
item Basket BorderCollie 1 11 11
item Basket BorderCollie 1 12 11
item Trash None 2 18 11
item Basket BorderCollie 1 11 12
item AgriculturalCrops None 1 12 13
item AgriculturalCrops None 1 13 13
item Thistle None 1 16 13
item Thistle None 1 17 13
item AgriculturalCrops None 1 12 14
item Thistle None 1 17 14
item Trash None 1 14 16
item Chest None 1 15 16
item Trash None 2 11 17
item FruitTree None 1 12 18
item OakTree None 1 14 18
item DogsHouse None 1 17 18
scene SampleScene
level 1 moves 12
goal TractorBlue 3
goal TractorGreen 3
goal TractorRed 2
piece TractorBlue 2 6 Down
piece TractorBlue 4 6 Down
piece TractorBlue 6 6 Left
piece TractorGreen 4 4 Right
piece TractorGreen 6 4 Left
piece TractorGreen 2 3 Up
piece TractorRed 3 2 Up
piece TractorRed 5 2 Up
piece TractorBlue 4 5 Down
piece TractorBlue 2 4 Down
piece TractorGreen 4 4 Right
piece TractorGreen 5 4 Left
piece TractorGreen 2 3 Up
piece TractorRed 5 3 Up
level 1 moves 12
goal TractorBlue 2
goal TractorGreen 3
goal TractorRed 1
scene MergeMainScene
item Basket BorderCollie 1 11 11
item Basket BorderCollie 1 12 11
item Trash None 2 18 11
item Basket BorderCollie 1 11 12
item AgriculturalCrops None 1 12 13
item AgriculturalCrops None 1 13 13
item Thistle None 1 16 13
item Thistle None 1 17 13
item AgriculturalCrops None 1 12 14
item Thistle None 1 17 14
item Trash None 1 14 16
item Chest None 1 15 16
item Trash None 2 11 17
item FruitTree None 1 12 18
item OakTree None 1 14 18
item DogsHouse None 1 17 18
EOF2

for run in 1 2; do
  rm -rf "$data/game$run"
  "$hayloft" --headless --seed 7 --script "$data/level.txt" --data-dir "$data/game$run" \
    >"$data/printed$run.txt" 2>"$data/log$run.txt"
  grep -qF '[analytics] event level_winrate level_number=1;level_name=1;status=start;' "$data/log$run.txt"
  grep -qF '[analytics] event level_winrate level_number=1;level_name=1;status=lose;' "$data/log$run.txt"
  # The farm's puzzle verifier heard the level start once its cars had shown up.
  grep -qF '"puzzle_verifier_state": "Start"' "$data/game$run/preferences.json"
done
diff -u "$data/expected.txt" "$data/printed1.txt"
diff -u "$data/printed1.txt" "$data/printed2.txt"
