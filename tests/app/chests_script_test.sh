#!/bin/sh
# From a first launch under --seed: the first level won leads to its reward cards; the cards picked,
# a double tap on Continue spends their crystals once; the chest's record waits for the farm, whose
# next load places the chest and only then deletes the record; the chest is still there at the next
# run. Then the game killed by its pid at each point between the card's pick and the farm's load:
# at the next start the chest arrives exactly once (none when killed before Continue, where the win
# is rolled back). Last, three chests won on a full farm come as room is made for them.
# Usage: chests_script_test.sh HAYLOFT DATA_DIR
set -eu
hayloft=$1
data=$2
. "$(dirname "$0")/kill_at_stage.sh"
. "$(dirname "$0")/first_win_steps.sh"
rm -rf "$data"
mkdir -p "$data"

win="$win_level_one
$collect_coins"
pick='until cards card 5 FruitTree 1 5 open
press Reward1
press Reward2
press Reward3
press Reward4
press Reward5'

# The road, whole: the chest's record waits while the farm loads and goes once the chest is placed.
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
until buttons ToFarmButton
print currencies
tap-screen 540 480
tap-screen 540 480
until scene MergeMainScene
print chests
wait 2
print chests
print currencies
print items
quit
EOF2
printf 'print chests\nprint items\nquit\n' >"$data/again.txt"

# The starter chest of a first launch stands at 15 16; the reward chest lands in the middle of the view.
chests_on_farm() { grep -E '^(card|chests|chest|item Chest|currency Crystals)' || true; }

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
cards selected 5/5 price 5 continue shown
currency Crystals 50
chests 1
chest 1 FruitTree(None,1);AgriculturalCrops(None,1);AgriculturalCrops(None,1);AgriculturalCrops(None,1);Coin(None,1)
chests 0
currency Crystals 45
item Chest None 1 14 14
item Chest None 1 15 16
chests 0
item Chest None 1 14 14
item Chest None 1 15 16
EOF2

{
  "$hayloft" --headless --seed 7 --script "$data/road.txt" --data-dir "$data/game"
  "$hayloft" --headless --seed 7 --script "$data/again.txt" --data-dir "$data/game"
} 2>"$data/road-log.txt" | chests_on_farm >"$data/road-printed.txt"
diff -u "$data/road-expected.txt" "$data/road-printed.txt"

# The kills: the game runs to the stage, prints `chests` there and stands still; it is killed by its
# pid, then started again on its data folder, where it prints what the farm holds 2 s after its load.
printf 'wait 2\nprint payback\nprint chests\nprint currencies\nprint items\nquit\n' >"$data/restart.txt"
stage() { # NAME EXPECTED-AFTER-RESTART SCRIPT...
  name=$1
  expected=$2
  shift 2
  printf '%s\nprint chests\nsleep 120\n' "$*" >"$data/$name.txt"
  kill_at_stage "$name" '^chests '
  "$hayloft" --headless --seed 7 --script "$data/restart.txt" --data-dir "$data/$name" 2>"$data/$name-after-log.txt" |
    grep -E '^(state|chests|chest|item Chest|currency Crystals)' >"$data/$name-after.txt" || true
  printf '%s\n' "$expected" >"$data/$name-expected.txt"
  diff -u "$data/$name-expected.txt" "$data/$name-after.txt"
}

# Before Continue: the win is rolled back, no chest, no crystals spent.
stage picked 'state None level 1 looped 0 coins 10
chests 0
currency Crystals 50
item Chest None 1 15 16' "$win
$pick"
# From Continue on, the chest arrives once.
arrived='state Complete level 2 looped 2 coins 55
chests 0
currency Crystals 45
item Chest None 1 14 14
item Chest None 1 15 16'
continued="$win
$pick
until buttons ToFarmButton
press ToFarmButton"
stage continued "$arrived" "$continued"
stage loaded "$arrived" "$continued
until scene MergeMainScene"
stage placed "$arrived" "$continued
until scene MergeMainScene
wait 2"
echo "the chest came once at every point the game was stopped"

# A full farm: three levels won, three records wait (the third with the coins the full wallet left).
# With room for two, two come and one record stays; with room again its chest comes at the next start.
back="$continued
until scene MergeMainScene
wait 2"
cat >"$data/three.txt" <<EOF2
fill-farm 0
$back
pref-int CurrentLevel 1
$back
pref-int CurrentLevel 1
$back
print chests
quit
EOF2
# The room is made by the debug panel's wipe and a fill that leaves that many cells free.
room() { printf 'key f2\npress DestroyItems\nkey f2\nwait 0.5\nfill-farm %s\nquit\n' "$1"; }
room 2 >"$data/room2.txt"
{ printf 'wait 2\nprint chests\nprint items\n'; room 1; } >"$data/room1.txt"
printf 'wait 2\nprint chests\nprint items\nquit\n' >"$data/last.txt"
cat >"$data/three-expected.txt" <<'EOF2'
chests 3
chest 1 AgriculturalCrops(None,1);AgriculturalCrops(None,1);AgriculturalCrops(None,1);Coin(None,1);FruitTree(None,1)
chest 2 AgriculturalCrops(None,1);AgriculturalCrops(None,1);AgriculturalCrops(None,1);Coin(None,1);FruitTree(None,1)
chest 3 AgriculturalCrops(None,1);AgriculturalCrops(None,1);AgriculturalCrops(None,1);Coin(None,1);FruitTree(None,1);CoinResidue(None,1,45)
chests 1
chest 1 AgriculturalCrops(None,1);AgriculturalCrops(None,1);AgriculturalCrops(None,1);Coin(None,1);FruitTree(None,1);CoinResidue(None,1,45)
item Chest None 1 10 10
item Chest None 1 11 10
chests 0
item Chest None 1 10 10
EOF2
for run in three room2 room1 last; do
  "$hayloft" --headless --seed 7 --script "$data/$run.txt" --data-dir "$data/full" 2>"$data/$run-log.txt"
done | grep -E '^(chests|chest|item Chest)' >"$data/three-printed.txt" || true
diff -u "$data/three-expected.txt" "$data/three-printed.txt"
echo "with room for two of three chests, the third came at the next start"
