#!/bin/sh
# The booster bar by script, from a first launch, on the game's data with an eighth level that shows
# boosters (level 1 again): entering level 8 unlocks the tow truck with three; loading it makes it the
# current car and a cancel gives the red back; the monster truck, unlocked with none left, offers a
# purchase that 50 crystals cannot pay (nothing changes) and 100 can (three for 90); a tow truck shot
# spends one; giving up and entering level 8 again keeps what is left. Level 2 shows its goal preview
# and its tutorial, which reports steps 62 and 63.
# Usage: puzzle_boosters_script_test.sh HAYLOFT DATA_SOURCE WORK_DIR
set -eu
hayloft=$1
source=$2
work=$3
rm -rf "$work"
mkdir -p "$work/data/Levels"
for entry in "$source"/*; do
  [ "$(basename "$entry")" = Levels ] || ln -s "$entry" "$work/data/$(basename "$entry")"
done
cp "$source"/Levels/Level_00[123].json "$work/data/Levels/"
for n in 4 5 6 7 8; do
  sed "s/\"level\": 1,/\"level\": $n,/" "$source/Levels/Level_001.json" >"$work/data/Levels/Level_00$n.json"
done
sed -i 's/"countMoves": 10,/"countMoves": 10, "isVisibleBoosters": true,/' "$work/data/Levels/Level_008.json"
export HAYLOFT_DATA="$work/data"

cat >"$work/boosters.txt" <<'EOF2'
wait 1
pref-int CurrentLevel 8
pref-int isOpenBooster_MonsterTruck 1
pref-int Booster_MonsterTruck 0
press InGameButton
until scene SampleScene
until hud input ready
print boosters
press BoosterTowTruck
print boosters
print hud
press CancelTowTruck
print boosters
print hud
press BuyMonsterTruck
until panels UIBuyBoosterPanel
print panels
press BuyBoosterButton
wait 1
print panels
print boosters
print currencies
press CloseBoosterButton
wait 1.2
pref-int Crystals 100
press BuyMonsterTruck
until panels UIBuyBoosterPanel
press BuyBoosterButton
wait 1.2
print panels
print boosters
print currencies
press BoosterTowTruck
tap-board 8 4
wait 0.2
print boosters
press SettingsButton
until panels UIMainPanel
press QuitToFarmButton
until scene MergeMainScene
wait 1
press InGameButton
until scene SampleScene
until hud input ready
print boosters
quit
EOF2

cat >"$work/boosters-expected.txt" <<'EOF2'
boosters shown
booster TowTruck enabled 3
booster MonsterTruck disabled 0
booster Combine locked 0
booster Four locked 0
boosters shown
booster TowTruck active 3
booster MonsterTruck disabled 0
booster Combine locked 0
booster Four locked 0
moves-left 10 current TowTruck next TractorBlue input ready
boosters shown
booster TowTruck enabled 3
booster MonsterTruck disabled 0
booster Combine locked 0
booster Four locked 0
moves-left 10 current TractorRed next TractorBlue input ready
panel UIBuyBoosterPanel
board blocked
panel UIBuyBoosterPanel
board blocked
boosters shown
booster TowTruck enabled 3
booster MonsterTruck disabled 0
booster Combine locked 0
booster Four locked 0
currency Tracks 0
currency Coins 10
currency Seeds 45
currency Woods 20
currency Crystals 50
currency Stars 1
board free
boosters shown
booster TowTruck enabled 3
booster MonsterTruck enabled 3
booster Combine locked 0
booster Four locked 0
currency Tracks 0
currency Coins 10
currency Seeds 45
currency Woods 20
currency Crystals 10
currency Stars 1
boosters shown
booster TowTruck active 2
booster MonsterTruck enabled 3
booster Combine locked 0
booster Four locked 0
boosters shown
booster TowTruck enabled 2
booster MonsterTruck enabled 3
booster Combine locked 0
booster Four locked 0
EOF2

cat >"$work/level2.txt" <<'EOF2'
wait 1
pref-int CurrentLevel 2
press InGameButton
until scene SampleScene
until panels UIPreviewTaskPanel
print panels
until hud input ready
print panels
print boosters
print tutorial
tap-board 1 8
print hud
tap-board 0 6
until hud input ready
wait 0.2
print tutorial
tap-board 0 1
until hud input ready
print tutorial
print level
quit
EOF2

cat >"$work/level2-expected.txt" <<'EOF2'
panel UIPreviewTaskPanel
board free
board free
boosters hidden
booster TowTruck locked 0
booster MonsterTruck locked 0
booster Combine locked 0
booster Four locked 0
tutorial step 1 of 2 shown arrow 0 6 arrows its-own
moves-left 15 current TractorYellow next TractorRed input ready
tutorial step 2 of 2 shown arrow 0 1 arrows all
tutorial done
level 2 moves 15
goal Cow 1
goal TractorBlue 1
goal TractorRed 0
goal TractorYellow 1
EOF2

"$hayloft" --headless --seed 7 --script "$work/boosters.txt" --data-dir "$work/boosters" \
  >"$work/boosters-printed.txt" 2>"$work/boosters-log.txt"
diff -u "$work/boosters-expected.txt" "$work/boosters-printed.txt"

"$hayloft" --headless --seed 7 --script "$work/level2.txt" --data-dir "$work/level2" \
  >"$work/level2-printed.txt" 2>"$work/level2-log.txt"
diff -u "$work/level2-expected.txt" "$work/level2-printed.txt"
grep -qF '[analytics] event tutorial step=62;' "$work/level2-log.txt"
grep -qF '[analytics] event tutorial step=63;' "$work/level2-log.txt"
