#!/bin/sh
# Level 1 won from a first launch: once the cards are face up the win tutorial shows its first hint,
# its OK button moves to the second, and the second stays while the player takes every card.
set -eu
hayloft=$1
data=$2
. "$(dirname "$0")/first_win_steps.sh"
rm -rf "$data"
mkdir -p "$data"
printf '%s\n%s\n' "$win_level_one" "$collect_coins" >"$data/tutor.txt"
cat >>"$data/tutor.txt" <<'EOF'
until cards card 5 FruitTree 1 5 open
print win-tutor
press OkButton
print win-tutor
press Reward1
press Reward2
press Reward3
press Reward4
press Reward5
until buttons ToFarmButton
print win-tutor
quit
EOF
cat >"$data/expected.txt" <<'EOF'
win-tutor 1 0 "Your first chest! Every card holds a reward"
win-tutor 1 1 "Tap each card to take it, then Continue"
win-tutor 1 2 "Tap each card to take it, then Continue"
EOF
"$hayloft" --headless --seed 7 --script "$data/tutor.txt" --data-dir "$data/game" 2>"$data/log.txt" |
  grep '^win-tutor' >"$data/printed.txt" || true
diff -u "$data/expected.txt" "$data/printed.txt"
grep -q 'value = 16' "$data/log.txt"
grep -q 'value = 17' "$data/log.txt"
