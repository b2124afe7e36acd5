#!/bin/sh
# From a first launch with the tutorial marked complete: the slots take tasks 0, 1 and 2, a merge of
# the three starter crops completes the merge task, a pass-level task completes at the next farm start
# once "CurrentLevel" passes its level, a thistle merge counts, and the progress is in the save and
# comes back at the next run.
# Usage: tasks_script_test.sh HAYLOFT HAYLOFT_SAVE DATA_DIR
set -eu
hayloft=$1
save_tool=$2
data=$3
rm -rf "$data"
mkdir -p "$data"

cat >"$data/tasks.txt" <<'EOF2'
print tasks
tutorial-complete
print tasks
drag-cell 12 14 11 13 1
wait 1
print tasks
pref-int CurrentLevel 2
scene MergeMainScene
print tasks
drag-cell 17 14 16 14 1
wait 1
print tasks
quit
EOF2
printf 'print tasks\nquit\n' >"$data/list.txt"

cat >"$data/expected.txt" <<'EOF2'
task_last_id -1
slot 0 none
slot 1 none
slot 2 none
task_last_id 2
slot 0 task 0 S2MergeObjects 0/1 "Merge 3 crops"
slot 1 task 1 S11UnlockAreaOnMetaMap 0/1 "Unlock a region"
slot 2 task 2 S5CompleteInGameLevelToN 0/1 "Pass puzzle level 1"
task_last_id 3
slot 0 task 3 S10GetObjectAsResultOfMerge 0/1 "Grow a crop of level 3"
slot 1 task 1 S11UnlockAreaOnMetaMap 0/1 "Unlock a region"
slot 2 task 2 S5CompleteInGameLevelToN 0/1 "Pass puzzle level 1"
task_last_id 4
slot 0 task 3 S10GetObjectAsResultOfMerge 0/1 "Grow a crop of level 3"
slot 1 task 1 S11UnlockAreaOnMetaMap 0/1 "Unlock a region"
slot 2 task 4 S2MergeObjects 0/2 "Merge thistles twice"
task_last_id 4
slot 0 task 3 S10GetObjectAsResultOfMerge 0/1 "Grow a crop of level 3"
slot 1 task 1 S11UnlockAreaOnMetaMap 0/1 "Unlock a region"
slot 2 task 4 S2MergeObjects 1/2 "Merge thistles twice"
task_last_id 4
slot 0 task 3 S10GetObjectAsResultOfMerge 0/1 "Grow a crop of level 3"
slot 1 task 1 S11UnlockAreaOnMetaMap 0/1 "Unlock a region"
slot 2 task 4 S2MergeObjects 1/2 "Merge thistles twice"
slot 0 task 3 progress 0 0
slot 1 task 1 progress 0 0
slot 2 task 4 progress 3 1
EOF2

{
  "$hayloft" --headless --script "$data/tasks.txt" --data-dir "$data/game"
  "$hayloft" --headless --script "$data/list.txt" --data-dir "$data/game"
  # The slots' records as the save file holds them.
  "$save_tool" dump "$data/game/gamedata.bin" |
    grep -E '"(contextIndex|taskId|targetValueProgress|actionsCountProgress)"' | tr -d ' ,"' |
    awk -F: '/contextIndex/ { slot = $2 } /taskId/ { task = $2 } /targetValueProgress/ { target = $2 }
             /actionsCountProgress/ { print "slot " slot " task " task " progress " target " " $2 }'
} >"$data/printed.txt"
diff -u "$data/expected.txt" "$data/printed.txt"
echo "the tasks started, counted, completed and came back from the save"
