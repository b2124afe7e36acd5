#!/usr/bin/env bash
# The layer check rejects every bad include of its fixture tree, naming file and line, and nothing
# else there; the fixture's allowed includes alone pass.
#   check_layers_test.sh CHECK FIXTURE
set -euo pipefail
check=$1
fixture=$2

expected='engine/core/clock.h:6: includes "foundation/timers/timer.h": foundation is a higher layer than engine
farm_map/grid/cell.h:3: includes "scenes/scene_list.h": scenes is a higher layer than farm_map
foundation/camera/detail/pan.h:3: includes "../../../farm_map/grid/cell.h": farm_map is a higher layer than foundation
foundation/camera/map_camera.cpp:3: includes "engine/ui/detail/ui_part.h": the detail/ of engine/ui, for that folder alone
foundation/camera/map_camera.cpp:4: includes "foundation/audio/detail/audio_state.h": the detail/ of foundation/audio, for that folder alone
foundation/camera/map_camera.cpp:5: includes "../audio/detail/audio_state.h": the detail/ of foundation/audio, for that folder alone
guidance/tutorial/tutorial_step.h:4: includes "tests/support/test_farm.h": tests is a higher layer than guidance
scenes/loader_scene.cpp:3: includes "app/options.h": app is a higher layer than scenes
layer check: 8 of 30 includes break the layers'

status=0
printed=$("$check" "$fixture" 2>&1) || status=$?
[ "$status" -eq 1 ] || { echo "the check of the fixture exited with $status, not 1" >&2; exit 1; }
[ "$printed" = "$expected" ] || {
  echo "the check of the fixture printed other lines than expected:" >&2
  diff <(echo "$expected") <(echo "$printed") >&2 || true
  exit 1
}

# The same tree without its bad lines passes.
clean=$(mktemp -d)
trap 'rm -rf "$clean"' EXIT
cp -R "$fixture"/. "$clean"
while IFS=: read -r file line _; do
  sed -i "${line}s/.*/\/\/ removed/" "$clean/$file"
done <<<"$(echo "$expected" | grep -v '^layer check:')"
printed=$("$check" "$clean")
[ "$printed" = "layer check: ok, 22 includes in 10 files" ] || { echo "the clean tree printed: $printed" >&2; exit 1; }
