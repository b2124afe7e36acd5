#include "farm_map/debug/debug_spawner_ui.h"

#include "farm_map/facade/map_adapter.h"
#include "farm_map/save/spawn_prefs.h"

namespace MetaWorld {

void DebugSpawnerUI::Spawn() {
    SpawnPrefs prefs;
    prefs.FromMode = SpawnFromMode::Debug;
    prefs.MoveMode = SpawnMoveMode::Default;
    MapAdapter::SpawnItemFromPrefab(type, sort, level, &prefs);
}

}  // namespace MetaWorld
