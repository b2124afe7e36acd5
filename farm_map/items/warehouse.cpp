/*
 * Mirrors a building's creation and end in the shared capacity store, which is looked up on each
 * call and may be absent. OnCreate picks the change by how the item came to the map; SelfDestroy
 * takes the level off once, however often it is called.
 */
#include "farm_map/items/warehouse.h"

#include "engine/core/game_object.h"
#include "farm_map/currency/warehouses_database.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld {
namespace {

Warehouses::WarehousesDatabase* Capacities() {
    const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    return store != nullptr ? store->warehousesDatabase : nullptr;
}

}  // namespace

void Warehouse::OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                         const SpawnPrefs* spawnPrefs) {
    GridItem::OnCreate(std::move(saveData), isNew, spawnPrefs);
    Warehouses::WarehousesDatabase* capacities = Capacities();
    // Without spawn preferences there is no telling a restored building from a new one, so nothing
    // is counted.
    if (spawnPrefs == nullptr || capacities == nullptr) {
        return;
    }
    switch (spawnPrefs->FromMode) {
        case SpawnFromMode::SaveData:
            break;
        case SpawnFromMode::Merge:
            capacities->Merge(ItemType(), Level());
            break;
        default:
            capacities->Create(ItemType(), Level());
            break;
    }
}

void Warehouse::SelfDestroy() {
    if (gameObject().IsDestroying()) {
        return;  // already gone: its capacity went with the first call
    }
    GridItem::SelfDestroy();
    if (Warehouses::WarehousesDatabase* capacities = Capacities()) {
        // Type and level are read after the base call, so they must outlast it.
        capacities->Remove(ItemType(), Level());
    }
}

}  // namespace MetaWorld
