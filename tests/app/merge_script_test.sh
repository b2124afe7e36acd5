#!/bin/sh
# A script merges three equal items by dragging one onto the other two, and lists the farm's items
# before and after; after its quit a second run on the same data folder lists what was saved.
# Usage: merge_script_test.sh HAYLOFT HAYLOFT_SAVE DATA_DIR
set -eu
hayloft=$1
save_tool=$2
data=$3
rm -rf "$data"
mkdir -p "$data/game"

# Three level-1 berries in a row with a gap before the third, and a crystal away from them.
cat >"$data/save.json" <<'JSON'
{
  "$type": "SaveSystem.GameData",
  "areaItemsData": [
    { "$type": "SaveSystem.AreaItemData", "gridPosition": [10, 12], "level": 1, "itemType": "Berries",
      "itemSort": "None", "ObjectData+_guid": "berry-1" },
    { "$type": "SaveSystem.AreaItemData", "gridPosition": [11, 12], "level": 1, "itemType": "Berries",
      "itemSort": "None", "ObjectData+_guid": "berry-2" },
    { "$type": "SaveSystem.AreaItemData", "gridPosition": [14, 12], "level": 1, "itemType": "Berries",
      "itemSort": "None", "ObjectData+_guid": "berry-3" },
    { "$type": "SaveSystem.AreaItemData", "gridPosition": [5, 6], "level": 1, "itemType": "Crystal",
      "itemSort": "None", "ObjectData+_guid": "crystal-1" }
  ]
}
JSON
"$save_tool" build "$data/save.json" "$data/game/gamedata.bin"

cat >"$data/merge.txt" <<'EOF2'
print items
# The third berry next to the other two: the three merge into one of level 2 where it was dropped.
drag-cell 14 12 12 12 1
wait 1
print items
quit
EOF2
printf 'print items\nquit\n' >"$data/list.txt"

cat >"$data/expected.txt" <<'EOF2'
item Crystal None 1 5 6
item Berries None 1 10 12
item Berries None 1 11 12
item Berries None 1 14 12
item Crystal None 1 5 6
item Berries None 2 12 12
item Crystal None 1 5 6
item Berries None 2 12 12
EOF2

{
  "$hayloft" --headless --script "$data/merge.txt" --data-dir "$data/game"
  "$hayloft" --headless --script "$data/list.txt" --data-dir "$data/game"
} >"$data/printed.txt"
diff -u "$data/expected.txt" "$data/printed.txt"
echo "the script merged three items and the next run found the result"
