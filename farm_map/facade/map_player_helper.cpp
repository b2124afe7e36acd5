/*
 * Answers whether items fit on the map and passes the player's tips on to the helper window. The
 * checks turn their input into drag sizes and leave the search for room to MapAdapter; a refusal
 * raises the occupied tip only when the caller asked for it. Tips about the map, lives and
 * warehouses get their window through WindowForTip, which logs a missing one once. The failed save
 * tip looks the window up quietly, because it also runs on each enable.
 */
#include "farm_map/facade/map_player_helper.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/save/save_system_adapter.h"

namespace MetaWorld {
namespace {

// Keeps the list's order, which decides who gets room first, and drops null records, so the result
// can be shorter than the input.
std::vector<Map2DragNDrop::DragSize> SizesOf(MapPlayerHelper::Records records) {
    std::vector<Map2DragNDrop::DragSize> sizes;
    sizes.reserve(records.size());
    for (const auto& record : records) {
        if (record != nullptr) {
            sizes.push_back(MapAdapter::GetObjectDragSize(*record));
        }
    }
    return sizes;
}

}  // namespace

// Resolves the window ahead of the first tip; finding none is not logged here.
void MapPlayerHelper::Awake() {
    (void)Window();
}

void MapPlayerHelper::OnEnable() {
    // The handler captures this, so the subscription is held in a member and released in
    // OnDisable.
    onSavesFailing_ =
        SaveSystem::SaveSystemAdapter::OnSavesFailing().Subscribe([this] { ShowTipSaveFailed(); });
    ShowTipSaveFailed();  // saves that began failing away from the farm
}

void MapPlayerHelper::OnDisable() {
    onSavesFailing_.Reset();
}

Services::IPlayerHelperWindow* MapPlayerHelper::Window() {
    // A window set from the scene data wins; the search runs only while the reference is empty.
    if (!helperWindow_) {
        helperWindow_ = engine::FindObjectOfType<Services::IPlayerHelperWindow>(true);
    }
    return helperWindow_.Get();
}

bool MapPlayerHelper::CanSpawnObject(Map2DragNDrop::DragSize dragSize, bool showTip) {
    const bool room = MapAdapter::HasFreeSpace(dragSize);
    if (!room && showTip) {
        ShowTipMapIsOccupied();
    }
    return room;
}

bool MapPlayerHelper::CanSpawnObject(ObjectType type, ObjectSort sort, int level, bool showTip) {
    return CanSpawnObject(MapAdapter::GetObjectDragSize(type, sort, level), showTip);
}

bool MapPlayerHelper::CanSpawnObject(const SaveSystem::ObjectData& objectData, bool showTip) {
    return CanSpawnObject(MapAdapter::GetObjectDragSize(objectData), showTip);
}

bool MapPlayerHelper::CanSpawnObjects(Records objectsData, std::span<MetaWorldTile* const> includeAreas,
                                      bool showTip) {
    const bool room = MapAdapter::HasFreeSpace(SizesOf(objectsData), includeAreas);
    if (!room && showTip) {
        ShowTipMapIsOccupied();
    }
    return room;
}

bool MapPlayerHelper::CanSpawnObjects(Records objectsData, bool showTip) {
    return CanSpawnObjects(objectsData, {}, showTip);
}

int MapPlayerHelper::CountCanSpawnObjects(Records objectsData, bool showTip) {
    const int count = MapAdapter::FreeSpace(SizesOf(objectsData), {});
    // Partial room is no refusal: if three of five records fit, the result is 3 and no tip shows.
    if (count == 0 && showTip) {
        ShowTipMapIsOccupied();
    }
    return count;
}

bool MapPlayerHelper::CanSpawnContainer(const SaveSystem::ContainerItemData* containerData,
                                        const GridItem* selfItem) {
    if (containerData == nullptr) {
        return true;
    }
    MapAdapter* adapter = MapAdapter::Instance();
    MapPlayerHelper* helper = adapter == nullptr ? nullptr : adapter->PlayerHelper();
    // Without a helper there is nobody to show a tip, so the refusal only reaches the log.
    if (helper == nullptr) {
        engine::Log::Error("No map to check a container's room on");
        return false;
    }
    // The container leaves before its contents come: every cell it holds is usable.
    std::vector<MetaWorldTile*> own;
    // With no grid or no selfItem the list stays empty, and only cells already free count.
    if (const Map2DragNDrop::Map2dGridManager* grid = adapter->GridManager();
        grid != nullptr && selfItem != nullptr) {
        for (MetaWorldTile* cell : grid->Areas()) {
            if (cell->IsOccupied() && cell->OccupiedItem() == selfItem) {
                own.push_back(cell);
            }
        }
    }
    return helper->CanSpawnObjects(containerData->items, own, true);
}

Services::IPlayerHelperWindow* MapPlayerHelper::WindowForTip() {
    Services::IPlayerHelperWindow* window = Window();
    if (window == nullptr && !missingWindowLogged_) {
        missingWindowLogged_ = true;
        engine::Log::Warning("No player helper window in the scene: its tips are not shown");
    }
    return window;
}

void MapPlayerHelper::ShowTipMapIsOccupied() {
    if (Services::IPlayerHelperWindow* window = WindowForTip()) {
        window->ShowTipMapIsOccupied();
    }
}

void MapPlayerHelper::ShowTipLivesMissing() {
    if (Services::IPlayerHelperWindow* window = WindowForTip()) {
        window->ShowTipLivesIsMissing();
    }
}

void MapPlayerHelper::ShowTipWarehouseIsFull(ObjectType warehouse) {
    if (Services::IPlayerHelperWindow* window = WindowForTip()) {
        window->ShowTipWarehouseIsFull(warehouse);
    }
}

void MapPlayerHelper::ShowTipSaveFailed() {
    Services::IPlayerHelperWindow* window = Window();
    // The window is tested first: with none, the notice is not taken and stays for a later call.
    if (window != nullptr && SaveSystem::SaveSystemAdapter::TakeFailureNotice()) {
        window->ShowTipSaveFailed();
    }
}

}  // namespace MetaWorld
