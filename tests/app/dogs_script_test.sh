#!/bin/sh
# The farm's dogs as a player meets them, by script. On a first launch: the three baskets' merge lets a
# dog out, whose record the save tool reads back from the save; a double tap on the trash of level 2
# sends it there at once and the trash gives one of its contents. Then on that farm with the tutorial
# over: within 45 s the search cycle sends the dog to a trash by itself; after a second job it sleeps in
# the house and sleeps on across a quit and a restart, its house showing the countdown's bar; paying 5
# crystals on the focused house's button wakes it, and too few change nothing; a start after a long time
# away wakes it, and two more jobs tire it again.
# Usage: dogs_script_test.sh HAYLOFT HAYLOFT_SAVE DATA_DIR
set -eu
hayloft=$1
save_tool=$2
data=$3
rm -rf "$data"
mkdir -p "$data/farm"

fail() {
  echo "$1"; shift
  for file in "$@"; do echo "--- $file"; cat "$file"; done
  exit 1
}

# 1. The first launch: the baskets, the dog, the double tap.
cat >"$data/first.txt" <<'EOF2'
wait 1
drag-cell 11 12 13 11 1
wait 2
print dogs
doubletap-cell 11 17
wait 1
print dogs
wait 10
print scene
print items
print dogs
quit
EOF2
"$hayloft" --headless --script "$data/first.txt" --data-dir "$data/farm" >"$data/first.out" 2>"$data/first.err"
head -1 "$data/first.out" | grep -qx 'dog BorderCollie 1 13 11 free' || fail "no free dog after the baskets' merge" "$data/first.out"
sed -n 2p "$data/first.out" | grep -q '^dog BorderCollie 1 .* busy$' || fail "the double tap sent no dog" "$data/first.out"
tail -1 "$data/first.out" | grep -qx 'dog BorderCollie 1 13 11 free' || fail "the dog did not come back" "$data/first.out"
grep -q '^item \(Coin\|Wood\|Seed\|Crystal\) ' "$data/first.out" ||
  fail "the trash gave nothing" "$data/first.out"
"$save_tool" dump "$data/farm/gamedata.bin" >"$data/first.json"
grep -q '"SaveSystem.DogData"' "$data/first.json" || fail "the save holds no dog" "$data/first.json"

# 2. The tutorial over: within 45 s the search cycle sends the dog to the first trash by itself (its
# first dispatch comes 30 to 42 s after the start, as the run draws it; its walk and work take some
# 10 s more, so the run looks after 57 s); a double tap on the other trash is its second job, and it
# goes to sleep. The quit comes in the middle of the sleep (100 s).
sed -i 's/^{$/{\n  "tutorial_complete": 1,/' "$data/farm/preferences.json"
cat >"$data/cycle.txt" <<'EOF2'
wait 1
print scene
print items
wait 56
print scene
print items
doubletap-cell 18 11
wait 12
print dogs
print dog-houses
quit
EOF2
"$hayloft" --headless --script "$data/cycle.txt" --data-dir "$data/farm" >"$data/cycle.out" 2>"$data/cycle.err"
[ "$(grep -c '^scene ' "$data/cycle.out")" -eq 2 ] || fail "the cycle run stopped early" "$data/cycle.out" "$data/cycle.err"
before=$(awk '/^scene /{b++} b == 1 && /^item /' "$data/cycle.out" | grep -c '^item ')
after=$(awk '/^scene /{b++} b == 2 && /^item /' "$data/cycle.out" | grep -c '^item ')
[ "$after" -gt "$before" ] || fail "within 57 s no dog cleared the trash by itself" "$data/cycle.out"
grep -q '^dog BorderCollie 1 .* sleeping$' "$data/cycle.out" || fail "after two jobs the dog does not sleep" "$data/cycle.out"
grep -q '^sleep Playing ' "$data/cycle.out" || fail "no sleep countdown runs" "$data/cycle.out"

# 3. The restart in the middle of the sleep: the dog sleeps on, the countdown goes on and the house
# shows its bar again, counting down.
cat >"$data/restart.txt" <<'EOF2'
wait 1
print dog-houses
print dogs
wait 2
print dog-houses
screenshot restart.png
quit
EOF2
(cd "$data" && "$hayloft" --headless --script restart.txt --data-dir farm >restart.out 2>restart.err)
grep -q '^sleep Playing ' "$data/restart.out" || fail "the restart lost the countdown" "$data/restart.out" "$data/restart.err"
grep -q '^dog BorderCollie 1 .* sleeping$' "$data/restart.out" || fail "the restart woke the dog" "$data/restart.out"
bars=$(sed -n 's/^house 1 17 18 bar \([0-9:]*\)$/\1/p' "$data/restart.out")
[ "$(echo "$bars" | wc -w)" -eq 2 ] || fail "the house shows no countdown bar after the restart" "$data/restart.out"
[ "$(echo "$bars" | head -1)" \> "$(echo "$bars" | tail -1)" ] || fail "the bar's counter stands still" "$data/restart.out"
[ -s "$data/restart.png" ] || fail "no screenshot of the sleeping house" "$data/restart.err"

# 4. The paid wake-up, on two copies of the sleeping farm. A tap focuses the house, whose wake-up
# button shows. With 50 crystals a press on it wakes the dog and costs 5; with 4 the button shows
# but takes no press, and a tap on it changes nothing.
cp -a "$data/farm" "$data/rich"
cp -a "$data/farm" "$data/poor"
sed -i 's/"Crystals": [0-9]*/"Crystals": 4/' "$data/poor/preferences.json"
for farm in rich poor; do
  cat >"$data/$farm.txt" <<'EOF2'
wait 1
print currencies
tap-cell 17 18
wait 1
print dog-houses
print buttons
tap-wake-up
wait 1
print dog-houses
print currencies
print dogs
quit
EOF2
  [ "$farm" = poor ] || sed -i 's/^tap-wake-up$/press WakeUp/' "$data/$farm.txt"
  "$hayloft" --headless --script "$data/$farm.txt" --data-dir "$data/$farm" >"$data/$farm.out" 2>"$data/$farm.err" ||
    fail "the $farm farm's wake-up run failed" "$data/$farm.out" "$data/$farm.err"
  grep -q '^house 1 17 18 .*wake-up$' "$data/$farm.out" || fail "the focused house shows no wake-up button" "$data/$farm.out"
done
grep -qx 'currency Crystals 50' "$data/rich.out" || fail "the rich farm does not start with 50 crystals" "$data/rich.out"
grep -q '^button WakeUp [0-9]* [0-9]* 5$' "$data/rich.out" || fail "no wake-up button to press" "$data/rich.out"
grep -qx 'sleep Ended 0 0' "$data/rich.out" || fail "the paid wake-up did not end the sleep" "$data/rich.out"
grep -qx 'currency Crystals 45' "$data/rich.out" || fail "the wake-up did not cost 5 crystals" "$data/rich.out"
grep -q '^dog BorderCollie 1 .* free$' "$data/rich.out" || fail "the dog did not wake" "$data/rich.out"
grep -q '^button WakeUp ' "$data/poor.out" && fail "4 crystals pay for a wake-up" "$data/poor.out"
[ "$(grep -c '^currency Crystals 4$' "$data/poor.out")" -eq 2 ] || fail "the crystals changed" "$data/poor.out"
[ "$(grep -c '^sleep Playing ' "$data/poor.out")" -eq 2 ] || fail "the sleep ended without the price" "$data/poor.out"
grep -q '^dog BorderCollie 1 .* sleeping$' "$data/poor.out" || fail "the dog woke without the price" "$data/poor.out"

# 5. Away for longer than the sleep (its stored start put back a year): the dog wakes at the start.
# Two double taps tire it again.
sed -i 's|"DogHouseCooldown": "[^"]*"|"DogHouseCooldown": "01/15/2025 12:00:00"|' "$data/farm/preferences.json"
grep -q '"DogHouseCooldown": "01/15/2025 12:00:00"' "$data/farm/preferences.json" ||
  fail "no stored sleep start" "$data/farm/preferences.json"
cat >"$data/away.txt" <<'EOF2'
wait 1
print dogs
print dog-houses
doubletap-cell 11 17
wait 8
doubletap-cell 18 11
wait 12
print dogs
quit
EOF2
"$hayloft" --headless --script "$data/away.txt" --data-dir "$data/farm" >"$data/away.out" 2>"$data/away.err"
sed -n 1p "$data/away.out" | grep -q '^dog BorderCollie 1 .* free$' || fail "the dog slept on" "$data/away.out"
grep -qx 'sleep Ended 0 0' "$data/away.out" || fail "the countdown did not end" "$data/away.out"
tail -1 "$data/away.out" | grep -q '^dog BorderCollie 1 .* sleeping$' || fail "the dog did not fall asleep again" "$data/away.out"

echo "the dog came out of the baskets, worked, slept across a restart, woke for 5 crystals and after a time away"
