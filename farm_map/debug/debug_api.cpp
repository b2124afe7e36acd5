/*
 * Debug commands that change the running farm by calling the systems that own its state. The
 * region and lock commands use the WorldAreas found in Start and do nothing without one. Commands
 * whose effect needs a fresh scene end by reloading it.
 */
#include "farm_map/debug/debug_api.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/debug/progress_reset.h"
#include "farm_map/debug/reload_farm_scene.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "farm_map/services/dogs_registry.h"
#include "farm_map/services/map_facade.h"
#include "farm_map/services/progress_reset_services.h"

namespace MetaWorld {
// Must run before the region and lock commands, which otherwise have no areas to work on.
void DebugAPI::Start() {
    _worldAreas = engine::FindObjectOfType<WorldAreas>();
}

// --- Regions and locks

void DebugAPI::OpenNextRegionInClouds() {
    if (WorldAreas* areas = _worldAreas.Get()) {
        areas->DebugForceUnlockNextRegion();
    }
}

void DebugAPI::OpenAllRegionsInClouds() {
    if (WorldAreas* areas = _worldAreas.Get()) {
        areas->DebugForceUnlockAllRegions();
    }
}

void DebugAPI::OpenNextLockedArea() {
    if (WorldAreas* areas = _worldAreas.Get()) {
        areas->UnlockNextAreaLock();
    }
}

void DebugAPI::UnlockAllAreaLocks() {
    if (WorldAreas* areas = _worldAreas.Get()) {
        areas->UnlockAllAreaLocks();
    }
}

// --- Currencies

void DebugAPI::Add5Coins() {
    // Goes through the regular earning call instead of setting a balance, so 5 is added to what
    // the player has.
    CurrencySystemAdapter::CurrencyEarn(Currency::Coins, 5);
}

void DebugAPI::Add5Woods() {
    CurrencySystemAdapter::CurrencyEarn(Currency::Woods, 5);
}

void DebugAPI::Add5Crystals() {
    CurrencySystemAdapter::CurrencyEarn(Currency::Crystals, 5);
}

// --- Dogs

void DebugAPI::WakeUpDogs() {
    (void)Services::DogsRegistry::WakeUpFirstHouse();
}

// Removes the animals first and wakes the first dog house afterwards; in the other order, dogs
// that waking brings out could be removed again.
void DebugAPI::DeleteAllPets() {
    (void)Services::DogsRegistry::KillAllAnimals();
    WakeUpDogs();
}

// --- Progress

void DebugAPI::DiscardGameProgress() {
    // The pets go while the scene still runs, then the saved data is cleared, and the restart
    // comes last.
    DeleteAllPets();
    SaveSystem::SaveSystemAdapter::ClearData();
    (void)SaveSystem::ProgressReset::RemoveAllGameDataNRestart();
}

void DebugAPI::RemoveAllGridItems() {
    const Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr || map->GridManager() == nullptr) {
        return;
    }
    // A copy: each destruction takes its item out of the grid manager's list.
    const std::vector<engine::Ref<Map2DragNDrop::Map2dDragNDrop>> dragNDrops =
        map->GridManager()->DragNDrops();
    for (const auto& ref : dragNDrops) {
        // The cast gives null for an empty reference and for draggables of other types, so both
        // are skipped.
        auto* item = dynamic_cast<Map2DragNDrop::AreaItemDragNDrop*>(ref.Get());
        if (item == nullptr) {
            continue;
        }
        if (GridItem* gridItem = item->GridItem()) {
            gridItem->SelfDestroy();
        }
    }
}

void DebugAPI::SkipTutorial() {
    (void)Services::ProgressResetServices::SetTutorialComplete(true);
    // The tutorial flag is set before the restart, so the reloaded scene starts with it.
    RestartScene();
}

void DebugAPI::SkipIntro() {
    // The preference is written before the reload, so it is already in place when the scene starts
    // again.
    engine::Preferences::SetInt("intro_3d", 1);
    RestartScene();
}

void DebugAPI::RestartScene() {
    // The farm comes back from the saved game: without a save now, what was played since the last one
    // would be lost.
    if (Services::IMapFacade* map = Services::MapFacade::Installed()) {
        (void)map->SaveGame();
    }
    (void)ReloadFarmScene();
}

void DebugAPI::ResetTasks() {
    // Empties the task contexts in the loaded data. Unlike the skip commands, it neither saves nor
    // reloads the scene.
    SaveSystem::SaveSystemAdapter::Data().TaskContexts().clear();
}

}  // namespace MetaWorld
