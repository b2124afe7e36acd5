# Sourced by the app's shell tests. farm_save SAVE_TOOL FOLDER ITEM...: writes FOLDER/gamedata.bin,
# made by `hayloft-save build`, holding one map item of no sort for each ITEM "TYPE LEVEL GX GY".
farm_save() {
  tool=$1
  folder=$2
  shift 2
  mkdir -p "$folder"
  {
    printf '{ "$type": "SaveSystem.GameData", "areaItemsData": ['
    n=0
    for item in "$@"; do
      set -- $item
      n=$((n + 1))
      [ $n -eq 1 ] || printf ','
      printf '\n  { "$type": "SaveSystem.AreaItemData", "gridPosition": [%s, %s], "level": %s, "itemType": "%s", "itemSort": "None", "ObjectData+_guid": "item-%s" }' \
        "$3" "$4" "$2" "$1" "$n"
    done
    printf '\n] }\n'
  } >"$folder/save.json"
  "$tool" build "$folder/save.json" "$folder/gamedata.bin"
}
