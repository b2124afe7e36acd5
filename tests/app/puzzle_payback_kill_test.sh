#!/bin/sh
# The win's pay-back killed at each of its stages (the process killed by its pid while it stands still
# there), then started again: the farm either rolls the win back exactly (level 1, the coins as before)
# or, once the reward is complete, keeps it (level 2, the coins paid once).
# Usage: puzzle_payback_kill_test.sh HAYLOFT DATA_DIR
set -eu
hayloft=$1
data=$2
. "$(dirname "$0")/kill_at_stage.sh"
. "$(dirname "$0")/first_win_steps.sh"
rm -rf "$data"
mkdir -p "$data"

# The road to each stage, from a first launch; the stage's state is printed, then the game stands still.
win=$win_level_one
collect=$collect_coins
finish='until cards card 5 FruitTree 1 5 open
press Reward1
press Reward2
press Reward3
press Reward4
press Reward5
until buttons ToFarmButton
press ToFarmButton
until scene MergeMainScene'

stage() { # NAME EXPECTED-AFTER-RESTART SCRIPT...
  name=$1
  expected=$2
  shift 2
  printf '%s\nprint payback\nsleep 120\n' "$*" >"$data/$name.txt"
  kill_at_stage "$name" '^state '
  printf 'print payback\nprint farm-level\nquit\n' >"$data/restart.txt"
  "$hayloft" --headless --seed 7 --script "$data/restart.txt" --data-dir "$data/$name" \
    >"$data/$name-after.txt" 2>"$data/$name-after-log.txt"
  printf '%s\n%s\n' "$(cat "$data/$name-printed.txt")" "$expected" >"$data/$name-expected.txt"
  printf '%s\n%s\n' "$(cat "$data/$name-printed.txt")" "$(cat "$data/$name-after.txt")" >"$data/$name-seen.txt"
  diff -u "$data/$name-expected.txt" "$data/$name-seen.txt"
}

rolled_back='state None level 1 looped 0 coins 10
farm-level 1'
stage won "$rolled_back" "$win
until payback state Won"
stage completed "$rolled_back" "$win
until buttons ContinueButton"
stage paid "$rolled_back" "$win
$collect
until payback state RewardCurrency"
stage complete 'state Complete level 2 looped 2 coins 55
farm-level 2' "$win
$collect
$finish"
