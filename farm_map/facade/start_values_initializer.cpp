#include "farm_map/facade/start_values_initializer.h"

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/currency/warehouses_database.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/save/save_system_adapter.h"
#include "foundation/analytics/events.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld {
namespace {

bool HasSave() {
    return !SaveSystem::SaveSystemAdapter::IsFirstLaunch();
}

Warehouses::WarehousesDatabase* WarehouseCapacities() {
    const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    return store != nullptr ? store->warehousesDatabase : nullptr;
}

}  // namespace

void StartValuesInitializer::Start() {
    Analytics::Events::AppOpened();
    if (HasSave()) {
        // The capacities follow the map that is about to be restored, whatever the game saved last.
        if (Warehouses::WarehousesDatabase* warehouses = WarehouseCapacities()) {
            warehouses->Rebuild(SaveSystem::SaveSystemAdapter::Data().AreaItemsData());
        }
        return;
    }
    MapAdapter* adapter = MapAdapter::Instance();
    if (adapter == nullptr) {
        engine::Log::Error("No map to put the starter items on");
        return;
    }
    Analytics::Events::AppFirstOpen();
    // Empty warehouses before the starter warehouses add theirs, and the starting balances and lives.
    if (Warehouses::WarehousesDatabase* warehouses = WarehouseCapacities()) {
        warehouses->ClearAll();
    }
    CurrencySystemAdapter::DebugAddCurrency();
    // The tasks start again from the first: a "task_last_id" left by a lost save would skip tasks.
    engine::Preferences::SetInt(TaskLastIdPrefName, -1);
    SaveSystem::SaveSystemAdapter::Data().TaskContexts().clear();
    for (const std::shared_ptr<SaveSystem::ContainerItemData>& record : containerItemData) {
        if (record == nullptr) {
            continue;
        }
        const SaveSystem::Vector2Int cell = record->GridPosition();
        const SpawnPrefs prefs(nullptr, SpawnPositionMode::SelfGripPosition, false,
                               SpawnFromMode::FirstWorldInstantiate, SpawnMoveMode::Instantly,
                               {static_cast<float>(cell.x), static_cast<float>(cell.y)});
        // Without room it is skipped, with the tip.
        (void)MapAdapter::InstantiateAreaItemOnSelfGridPosition(record, true, &prefs);
    }
    placed_ = true;
    engine::Preferences::SetInt(PrefName, 1);
    CreateHints();
    adapter->SaveAfterRestore();
}

void StartValuesInitializer::CreateHints() {
    for (const char* hint :
         {"HintAnimalsSleeping", "HintFirstOpenShop", "HintFirstOpenCatalog", "HintFirstCollected3Animals"}) {
        engine::Preferences::SetInt(hint, 0);
    }
    (void)engine::Preferences::Save();
}

}  // namespace MetaWorld
