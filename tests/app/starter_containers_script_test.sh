#!/bin/sh
# The starter containers as a player opens them, by script: the chest's tap leaves its contents on the
# farm, three taps on the trash release what it holds, and the three thistles' merge gives their
# contents. First on a first launch, then after a quit and a restart on an older save (made by
# `hayloft-save build`) whose containers were saved with no contents, which the game mends as it loads.
# Usage: starter_containers_script_test.sh HAYLOFT HAYLOFT_SAVE DATA_DIR
set -eu
hayloft=$1
save_tool=$2
data=$3
rm -rf "$data"
mkdir -p "$data"

# Each `print scene` opens a new block of `print items`.
cat >"$data/open.txt" <<'EOF2'
print scene
print items
tap-cell 15 16
wait 1
print scene
print items
tap-cell 14 16
wait 1
tap-cell 14 16
wait 1
tap-cell 14 16
wait 1
print scene
print items
drag-cell 17 14 16 14 1
wait 1
print scene
print items
quit
EOF2

# What changed from one block to the next, as "KIND LEVEL +n" or "-n" lines, sorted; the trash's
# coins and seeds (drawn by chance) are counted together as "Coin|Seed 1".
changes() {
  awk '
    /^scene / { block++; next }
    /^item / {
      kind = $2 " " $4
      if (kind == "Coin 1" || kind == "Seed 1") kind = "Coin|Seed 1"
      count[block, kind]++; kinds[kind] = 1
    }
    END {
      for (b = 2; b <= block; b++) {
        for (k in kinds) {
          d = count[b, k] - count[b - 1, k]
          if (d != 0) printf "%d %s %+d\n", b - 1, k, d
        }
      }
    }' "$1" | sort
}

expected() {
  cat <<'EOF2'
1 Chest 1 -1
1 Coin|Seed 1 +1
1 Wood 1 +1
2 Coin|Seed 1 +3
2 Trash 1 -1
3 Coin|Seed 1 +1
3 Thistle 1 -3
EOF2
}

# The first launch.
"$hayloft" --headless --script "$data/open.txt" --data-dir "$data/first" >"$data/first.txt"
changes "$data/first.txt" >"$data/first-changes.txt"
expected | diff -u - "$data/first-changes.txt"
grep -q '^item Chest None 1 15 16$' "$data/first.txt"

# An older save of the same farm: its containers hold nothing in the file.
mkdir -p "$data/old"
cat >"$data/old/save.json" <<'EOF2'
{ "$type": "SaveSystem.GameData", "areaItemsData": [
  { "$type": "SaveSystem.ContainerItemData", "items": [], "gridPosition": [15, 16], "level": 1, "itemType": "Chest", "itemSort": "None", "ObjectData+_guid": "chest" },
  { "$type": "SaveSystem.ContainerItemData", "items": [], "gridPosition": [14, 16], "level": 1, "itemType": "Trash", "itemSort": "None", "ObjectData+_guid": "trash" },
  { "$type": "SaveSystem.ContainerItemData", "items": [], "gridPosition": [16, 13], "level": 1, "itemType": "Thistle", "itemSort": "None", "ObjectData+_guid": "thistle-1" },
  { "$type": "SaveSystem.ContainerItemData", "items": [], "gridPosition": [17, 13], "level": 1, "itemType": "Thistle", "itemSort": "None", "ObjectData+_guid": "thistle-2" },
  { "$type": "SaveSystem.ContainerItemData", "items": [], "gridPosition": [17, 14], "level": 1, "itemType": "Thistle", "itemSort": "None", "ObjectData+_guid": "thistle-3" }
] }
EOF2
"$save_tool" build "$data/old/save.json" "$data/old/gamedata.bin"

# A start and a quit: the save is written again with the contents the farm gave its containers.
printf 'print items\nquit\n' >"$data/list.txt"
"$hayloft" --headless --script "$data/list.txt" --data-dir "$data/old" >/dev/null
"$save_tool" dump "$data/old/gamedata.bin" >"$data/old/mended.json"
if grep -q '"items": \[\]' "$data/old/mended.json"; then
  echo "a container is still saved empty:"; cat "$data/old/mended.json"; exit 1
fi

"$hayloft" --headless --script "$data/open.txt" --data-dir "$data/old" >"$data/old.txt"
changes "$data/old.txt" >"$data/old-changes.txt"
expected | diff -u - "$data/old-changes.txt"
echo "the starter containers gave what they hold, on a first launch and on a mended older save"
