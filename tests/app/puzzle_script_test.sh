#!/bin/sh
# From a first launch, a script presses the farm's play button, wins the first puzzle level in two shots,
# collects its coins (10 + 5 + 5 per move left), takes the cards of its chest and is back on the farm,
# whose label shows level 2. A second run under the same seed prints the same, and the level's
# tutorial reports its steps. A third run loses level 1 at 0 moves, tries again for free, and gives up
# from the level's menu, which costs a life. Usage: puzzle_script_test.sh HAYLOFT DATA_DIR
set -eu
hayloft=$1
data=$2
rm -rf "$data"
mkdir -p "$data"

cat >"$data/win.txt" <<'EOF2'
print payback
print lives
press InGameButton
until scene SampleScene
print level
print board
until hud input ready
print hud
# A red lands beside the two reds facing each other: three in a row vanish.
tap-board 8 4
until hud input ready
print board
print hud
# A blue under the two blues facing each other: the last goal goes.
tap-board 4 0
until buttons ContinueButton
print level
print payback
press ContinueButton
until buttons CollectButton
press CollectButton
print payback
# The first level's chest: every card is taken before Continue shows.
until cards card 5 FruitTree 1 5 open
press Reward1
press Reward2
press Reward3
press Reward4
press Reward5
until buttons ToFarmButton
press ToFarmButton
until scene MergeMainScene
wait 1
print scene
print payback
print farm-level
quit
EOF2

cat >"$data/win-expected.txt" <<'EOF2'
state None level 1 looped 0 coins 10
lives 5 max 5 next full
level 1 moves 10
goal TractorBlue 2
goal TractorGreen 1
goal TractorRed 2
piece TractorGreen 2 6 Left
piece TractorRed 3 4 Right
piece TractorRed 4 4 Left
piece TractorBlue 4 3 Down
piece TractorBlue 4 2 Up
moves-left 10 current TractorRed next TractorBlue input ready
piece TractorBlue 4 3 Down
piece TractorBlue 4 2 Up
moves-left 9 current TractorBlue next TractorBlue input ready
level 1 moves 10
goal TractorBlue 0
goal TractorGreen 0
goal TractorRed 0
state Won level 2 looped 2 coins 10
state RewardCurrency level 2 looped 2 coins 55
scene MergeMainScene
state Complete level 2 looped 2 coins 55
farm-level 2
EOF2

cat >"$data/lose.txt" <<'EOF2'
press InGameButton
until scene SampleScene
until hud input ready
EOF2
# The tutorial's first shot (only its arrow is open), then nine down the first column, each driving
# straight off the board.
printf 'print tutorial\ntap-board 8 4\nuntil hud input ready\nprint tutorial\n' >>"$data/lose.txt"
for shot in 2 3 4 5 6 7 8 9 10; do
  printf 'tap-board 1 8\nuntil hud input %s\n' "$( [ $shot = 10 ] && echo over || echo ready )" >>"$data/lose.txt"
done
cat >>"$data/lose.txt" <<'EOF2'
until buttons TryAgainButton
print hud
print buttons
press TryAgainButton
wait 3
until hud input ready
print hud
press SettingsButton
until panels UIMainPanel
print panels
press QuitToFarmButton
until scene MergeMainScene
print scene
print lives
quit
EOF2

cat >"$data/lose-expected.txt" <<'EOF2'
tutorial step 1 of 2 shown arrow 8 4 arrows its-own
tutorial step 2 of 2 waiting
moves-left 0 current TractorBlue next TractorBlue input over
button TryAgainButton 540 1060 Try again
button BuyMovesButton 540 720 Buy moves
moves-left 10 current TractorRed next TractorBlue input ready
panel UIMainPanel
board blocked
scene MergeMainScene
lives 4 max 5 next about 1800
EOF2

for run in 1 2; do
  "$hayloft" --headless --seed 7 --script "$data/win.txt" --data-dir "$data/win$run" \
    >"$data/printed$run.txt" 2>"$data/log$run.txt"
  grep -qF '[analytics] event level_winrate level_number=1;level_name=1;status=start;' "$data/log$run.txt"
  grep -qF '[analytics] event level_winrate level_number=1;level_name=1;status=win;' "$data/log$run.txt"
  grep -qF '[analytics] event tutorial step=8;' "$data/log$run.txt"
  grep -qF '[analytics] event tutorial step=9;' "$data/log$run.txt"
done
diff -u "$data/win-expected.txt" "$data/printed1.txt"
diff -u "$data/printed1.txt" "$data/printed2.txt"

# The wall clock runs as on a phone: the countdown to the next life has run a few seconds.
"$hayloft" --headless --seed 7 --script "$data/lose.txt" --data-dir "$data/lose" 2>"$data/lose-log.txt" |
  sed -E 's/ next 1(7[0-9][0-9]|800)$/ next about 1800/' >"$data/lose-printed.txt"
grep -qF '[analytics] event level_winrate level_number=1;level_name=1;status=lose;' "$data/lose-log.txt"
diff -u "$data/lose-expected.txt" "$data/lose-printed.txt"
