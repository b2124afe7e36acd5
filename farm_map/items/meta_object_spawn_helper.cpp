/*
 * Turns a held reward into one item on the map. SpawnContainerData picks the reward or its cover
 * chest, asks the map whether it fits, takes a separate record from GetSpawnData and has the map
 * instantiate it, then moves the camera if asked. The steps that can refuse come before the camera
 * moves, and each returns false.
 */
#include "farm_map/items/meta_object_spawn_helper.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/spawn_records.h"
#include "farm_map/services/map_facade.h"
#include "foundation/camera/meta_camera.h"

namespace MetaGame {
namespace {

// The middle of the cells the item stands on; its own position when it stands on none.
engine::Vector3 FootprintCentre(Map2DragNDrop::AreaItemDragNDrop& item) {
    // The map or its grid may be absent; the cell count then stays 0 and the item's own position
    // is used.
    const MetaWorld::Services::IMapFacade* map = MetaWorld::Services::MapFacade::Installed();
    const Map2DragNDrop::Map2dGridManager* grid = map == nullptr ? nullptr : map->GridManager();
    engine::Vector3 sum{};
    int cells = 0;
    if (grid != nullptr) {
        for (MetaWorld::MetaWorldTile* cell : grid->Areas()) {
            // An item on several cells matches once per cell: centres at x = 1 and x = 2 give a
            // sum of 3, divided by 2 cells, so 1.5.
            if (cell->IsOccupied() && cell->OccupiedItem() == item.GridItem()) {
                sum = sum + cell->transform().position();
                ++cells;
            }
        }
    }
    if (cells == 0) {
        return item.transform().position();
    }
    return sum / static_cast<float>(cells);
}

}  // namespace

std::shared_ptr<SaveSystem::ContainerItemData> MetaObjectSpawnHelper::ContainerItemData() {
    if (!coverInParachute) {
        return containerItemData;
    }
    if (_coverContainer == nullptr) {
        _coverContainer = std::make_shared<SaveSystem::ContainerItemData>();
        _coverContainer->itemType = MetaWorld::ObjectType::Chest;
        _coverContainer->itemSort = MetaWorld::ObjectSort::None;
        _coverContainer->level = 1;
        if (containerItemData != nullptr) {
            _coverContainer->items.push_back(containerItemData);
        }
    }
    return _coverContainer;
}

std::shared_ptr<SaveSystem::ISaveData> MetaObjectSpawnHelper::GetSpawnData() {
    // Tests the reward itself, not ContainerItemData(), which when covering returns a chest even
    // if there is no reward to put in it.
    if (containerItemData == nullptr) {
        return nullptr;
    }
    if (coverInParachute) {
        return SaveSystem::ContainerItemData::CopyOf(*ContainerItemData());
    }
    return MetaWorld::SpawnRecords::GetSpawnData(*containerItemData);
}

bool MetaObjectSpawnHelper::SpawnContainerData(const MetaWorld::SpawnPrefs* spawnPrefs) {
    const std::shared_ptr<SaveSystem::ContainerItemData> reward = ContainerItemData();
    MetaWorld::Services::IMapFacade* map = MetaWorld::Services::MapFacade::Installed();
    if (reward != nullptr && map == nullptr) {
        engine::Log::Error("No map to check a container's room on");
    }
    if (reward == nullptr || map == nullptr || !map->CanSpawnContainer(reward.get(), nullptr)) {
        return false;
    }
    const auto record = std::dynamic_pointer_cast<SaveSystem::ObjectData>(GetSpawnData());
    if (record == nullptr) {
        return false;
    }
    // Declared outside the if so that spawnPrefs, which may point into it, stays valid through the
    // instantiate call.
    std::optional<MetaWorld::SpawnPrefs> made;
    if (spawnPrefs == nullptr) {
        spawnPrefs = &made.emplace(record, MetaWorld::SpawnPositionMode::ScreenCenter, false,
                                   MetaWorld::SpawnFromMode::Default, MetaWorld::SpawnMoveMode::Default,
                                   SaveSystem::Vector2{});
    }
    Map2DragNDrop::AreaItemDragNDrop* item = map->InstantiateAreaItemInScreenCenter(record, true, spawnPrefs);
    if (item == nullptr) {
        return false;
    }
    if (moveCameraToReward) {
        if (Zeth::MetaCamera* camera = Zeth::MetaCamera::Instance()) {
            // The centre can be taken only now, since it is read from the cells the new item
            // occupies.
            camera->MoveTo(FootprintCentre(*item));
        }
    }
    return true;
}

}  // namespace MetaGame
