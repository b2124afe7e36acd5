/*
 * Asks the installed map to create the configured item, marked as a debug spawn with the default
 * move mode; without a map it logs an error and creates nothing.
 */
#include "farm_map/debug/debug_spawner_ui.h"

#include "engine/platform/log.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

void DebugSpawnerUI::Spawn() {
    SpawnPrefs prefs;
    prefs.FromMode = SpawnFromMode::Debug;
    prefs.MoveMode = SpawnMoveMode::Default;
    Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr) {
        engine::Log::Error("No map to put an item on");
        return;
    }
    map->SpawnItemFromPrefab(type, sort, level, &prefs);
}

}  // namespace MetaWorld
