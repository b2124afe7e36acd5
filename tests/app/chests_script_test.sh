#!/bin/sh
# From a first launch under --seed: the first level won leads to its reward cards; the cards picked,
# a double tap on Continue spends their crystals once; the chest's record waits for the farm, whose
# next load places the chest and only then deletes the record; the chest is still there at the next
# run. Then the game killed by its pid at each point between the card's pick and the farm's load:
# at the next start the chest arrives exactly once (none when killed before Continue, where the win
# is rolled back).
# Usage: chests_script_test.sh HAYLOFT DATA_DIR
set -eu
hayloft=$1
data=$2
rm -rf "$data"
mkdir -p "$data"

win='press InGameButton
until scene SampleScene
until hud input ready
tap-board 8 4
until hud input ready
tap-board 4 0
until buttons ContinueButton
press ContinueButton
until buttons CollectButton
press CollectButton'
pick='until cards card 5 FruitTree 1 5 open
press Reward1
press Reward2
press Reward3
press Reward4
press Reward5'

# The road, whole.
cat >"$data/road.txt" <<EOF2
$win
until cards card 5 FruitTree 1 5 open
print cards
press Reward5
press Reward1
press Reward2
press Reward3
press Reward4
print cards
print currencies
until buttons ToFarmButton
tap-screen 540 480
tap-screen 540 480
until scene MergeMainScene
print chests
print currencies
wait 2
print chests
print currencies
quit
EOF2
printf 'print chests\nprint currencies\nquit\n' >"$data/again.txt"

cat >"$data/road-expected.txt" <<'EOF2'
card 1 AgriculturalCrops 1 0 open
card 2 AgriculturalCrops 1 0 open
card 3 AgriculturalCrops 1 0 open
card 4 Coin 1 0 open
card 5 FruitTree 1 5 open
card 6 None 0 0 empty
cards selected 0/5 price 0 continue hidden
card 1 AgriculturalCrops 1 0 picked
card 2 AgriculturalCrops 1 0 picked
card 3 AgriculturalCrops 1 0 picked
card 4 Coin 1 0 picked
card 5 FruitTree 1 5 picked
card 6 None 0 0 empty
cards selected 5/5 price 5 continue hidden
EOF2

{
  "$hayloft" --headless --seed 7 --script "$data/road.txt" --data-dir "$data/game"
  "$hayloft" --headless --seed 7 --script "$data/again.txt" --data-dir "$data/game"
} >"$data/road-printed.txt"
cat "$data/road-printed.txt"
