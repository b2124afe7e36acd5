// The map facade's life in the farm: its start (camera handlers, one fixed step, the restore of the
// saved items) and the save of the game.

#include <algorithm>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_cast.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/items/history_order.h"
#include "farm_map/items/i_container_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "foundation/camera/meta_camera.h"

namespace MetaWorld {

using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::Map2dDragNDropCore;

void MapAdapter::Start() {
    (void)StartRoutine(FarmStart());
}

engine::Routine MapAdapter::FarmStart() {
    PrepareCameraControl();
    // The rest of the farm starts meanwhile: regions, dogs, the first launch's starter items.
    co_await engine::WaitFixedStep();
    LoadNSpawnAreaItemsData();
    if (saveAfterRestore_) {
        saveAfterRestore_ = false;
        (void)SaveGame();
    }
}

void MapAdapter::OnBalanceChanged() {
    balanceChanged_ = true;
    if (!saveAtEndOfFrame_) {
        saveAtEndOfFrame_ = true;
        (void)StartRoutine(SaveAtEndOfFrame());
    }
}

engine::Routine MapAdapter::SaveAtEndOfFrame() {
    // After everything the frame does: a merge pays its seeds in the frame of the drop, and the map
    // and the balances then reach the disk together, in one save however many changes came.
    co_await engine::WaitEndOfFrame();
    saveAtEndOfFrame_ = false;
    if (balanceChanged_) {
        (void)SaveGame();
    }
}

void MapAdapter::SaveAfterRestore() {
    if (restored_) {
        (void)SaveGame();
    } else {
        saveAfterRestore_ = true;
    }
}

void MapAdapter::PrepareCameraControl() {
    using Zeth::MetaCamera;
    cameraControl_.clear();
    cameraControl_.push_back(Map2dDragNDropCore::OnDragCallback().Subscribe([] {
        if (MetaCamera* camera = MetaCamera::Instance()) {
            camera->SetCameraControl(!Map2dDragNDropCore::IsDragging());
        }
    }));
    cameraControl_.push_back(
        MetaCamera::OnTwoTouches().Subscribe([] { Map2dDragNDropCore::SetIsLock(true); }));
    cameraControl_.push_back(
        MetaCamera::OnTapCanceled().Subscribe([] { Map2dDragNDropCore::SetIsLock(true); }));
    cameraControl_.push_back(
        MetaCamera::OnTwoTouchesEnd().Subscribe([] { Map2dDragNDropCore::SetIsLock(false); }));
    cameraControl_.push_back(
        MetaCamera::OnStartTouch().Subscribe([](engine::Vector2) { Map2dDragNDropCore::SetIsLock(false); }));
    cameraControl_.push_back(
        MetaCamera::OnSwipe().Subscribe([](engine::Vector2) { Map2dDragNDropCore::SetCanTap(false); }));
}

std::string MapAdapter::UnusableRecord(const SaveSystem::AreaItemData& record) const {
    // A value that is no member prints as its number.
    if (!IsMember(record.itemType)) {
        return "its kind " + ToString(record.itemType) + " is no kind of item";
    }
    if (!IsMember(record.itemSort)) {
        return "its variety " + ToString(record.itemSort) + " is no variety";
    }
    const Map2DragNDrop::Map2dGridManager* grid = GridManager();
    const WorldTilemapMeta* matrix = grid == nullptr ? nullptr : grid->Matrix();
    if (record.gridPosition.size() != 2 || matrix == nullptr ||
        matrix->FindArea(record.GridPosition(), false) == nullptr) {
        std::string cell;
        for (const std::int32_t coordinate : record.gridPosition) {
            cell += (cell.empty() ? "" : ", ") + std::to_string(coordinate);
        }
        return "its cell (" + cell + ") is not on the map";
    }
    return {};
}

void MapAdapter::LoadNSpawnAreaItemsData() {
    restored_ = true;
    unrestoredItems_.clear();
    // A copy: the restore adds nothing to the list, but listeners of the new items may.
    const SaveSystem::GameData::DataList records = SaveSystem::SaveSystemAdapter::Data().AreaItemsData();
    // Records already standing on the map (the first launch's starter items, saved at once) are not
    // made twice.
    std::unordered_set<const SaveSystem::ISaveData*> live;
    for (const AreaItemDragNDrop* dragNDrop :
         GridManager() == nullptr ? std::vector<AreaItemDragNDrop*>{}
                                  : GridManager()->GetItemDragNDropsOfType<AreaItemDragNDrop>()) {
        if (GridItem* item = dragNDrop->GridItem()) {
            live.insert(item->ItemData().get());
            // A container saves its own container record, which may be another record.
            if (auto* container = dynamic_cast<IContainerData*>(item)) {
                live.insert(container->GetContainerItemData().get());
            }
        }
    }
    // A record listed twice is rare: the set of those seen is kept only when one is.
    std::vector<const SaveSystem::ISaveData*> sorted;
    sorted.reserve(records.size());
    for (const std::shared_ptr<SaveSystem::ISaveData>& record : records) {
        sorted.push_back(record.get());
    }
    std::sort(sorted.begin(), sorted.end());
    const bool listedTwice = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
    std::unordered_set<const SaveSystem::ISaveData*> seen;
    if (listedTwice) {
        seen.reserve(records.size());
    }
    for (const std::shared_ptr<SaveSystem::ISaveData>& record : records) {
        if (record == nullptr || live.contains(record.get())) {
            continue;
        }
        auto itemRecord = engine::FastPointerCast<SaveSystem::AreaItemData>(record);
        // Named only for the log lines below.
        auto name = [&] { return itemRecord != nullptr ? itemRecord->ToString() : std::string("?"); };
        if (listedTwice && !seen.insert(record.get()).second) {
            // One item, however often the list names it; the next save lists it once.
            engine::Log::Warning("The saved map item '" + name() + "' is listed twice; it is restored once");
            continue;
        }
        const std::string problem =
            itemRecord == nullptr ? "it is no item record" : UnusableRecord(*itemRecord);
        bool restored = false;
        if (problem.empty()) {
            const SpawnPrefs prefs(itemRecord, SpawnPositionMode::SelfGripPosition, false,
                                   SpawnFromMode::SaveData, SpawnMoveMode::Default, {});
            restored = InstantiateAreaItemOnSelfGridPosition(itemRecord, false, &prefs);
        }
        if (!restored) {
            engine::Log::Warning("The saved map item '" + name() + "' could not be restored" +
                                 (problem.empty() ? std::string() : " (" + problem + ")") +
                                 "; it is kept in the save game");
            unrestoredItems_.push_back(record);
        }
    }
}

void MapAdapter::SaveGridItems() {
    SaveSystem::GameData::DataList list;
    bool hasError = false;
    if (const Map2DragNDrop::Map2dGridManager* grid = GridManager()) {
        HistoryOrder order(SaveSystem::SaveSystemAdapter::Data().ObjectMetaData());
        const auto& drags = grid->DragNDrops();
        list.reserve(drags.size() + unrestoredItems_.size());
        for (const auto& ref : drags) {
            Map2DragNDrop::Map2dDragNDrop* dragNDrop = ref.Get();
            if (dragNDrop == nullptr) {
                hasError = true;
                continue;
            }
            auto* item = engine::FastCast<AreaItemDragNDrop>(dragNDrop);
            GridItem* gridItem = item == nullptr ? nullptr : item->GridItem();
            if (gridItem == nullptr) {
                engine::Log::Error("The area item " + dragNDrop->gameObject().name() +
                                   " couldn't be saved. Error casting to AreaItemDragNDrop!");
                continue;
            }
            if (gridItem->IsStatic()) {
                continue;
            }
            if (std::shared_ptr<SaveSystem::ISaveData> state = gridItem->SaveState(order)) {
                list.push_back(std::move(state));
            }
        }
    }
    if (hasError && !saveGameDataOnError) {
        engine::Log::Warning(
            "Save game data on error is disabled & errors has. This means that the data has not been saved.");
        return;
    }
    list.insert(list.end(), unrestoredItems_.begin(), unrestoredItems_.end());
    SaveSystem::SaveSystemAdapter::Data().SetAreaItemsData(std::move(list));
}

bool MapAdapter::SaveGame() {
    balanceChanged_ = false;
    if (restored_) {
        SaveGridItems();
    } else {
        // Before the restore the saved items are only in the save game, which keeps them; items
        // already put on the map (the first launch's) join them.
        SaveSystem::GameData::DataList& list = SaveSystem::SaveSystemAdapter::Data().AreaItemsData();
        for (AreaItemDragNDrop* dragNDrop :
             GridManager() == nullptr ? std::vector<AreaItemDragNDrop*>{}
                                      : GridManager()->GetItemDragNDropsOfType<AreaItemDragNDrop>()) {
            GridItem* item = dragNDrop->GridItem();
            std::shared_ptr<SaveSystem::ISaveData> state =
                item == nullptr || item->IsStatic() ? nullptr : item->ObjectState();
            if (state != nullptr && std::find(list.begin(), list.end(), state) == list.end()) {
                list.push_back(std::move(state));
            }
        }
    }
    // A copy: a callback may register another.
    const std::vector<std::function<void()>> callbacks = onSaveCallback_;
    for (const std::function<void()>& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
    return SaveSystem::SaveSystemAdapter::SaveData();
}

void MapAdapter::AddToOnSaveCallback(std::function<void()> action) {
    onSaveCallback_.push_back(std::move(action));
}

void MapAdapter::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        (void)SaveGame();
    }
}

void MapAdapter::OnApplicationQuit() {
    (void)SaveGame();
}

}  // namespace MetaWorld
