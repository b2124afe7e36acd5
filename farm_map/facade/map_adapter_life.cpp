// The map facade's life in the farm: its start (camera handlers, one fixed step, the restore of the
// saved items) and the save of the game.

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/facade/map_adapter.h"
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

void MapAdapter::LoadNSpawnAreaItemsData() {
    restored_ = true;
    unrestoredItems_.clear();
    // A copy: the restore adds nothing to the list, but listeners of the new items may.
    const SaveSystem::GameData::DataList records = SaveSystem::SaveSystemAdapter::Data().AreaItemsData();
    // Records already standing on the map (the first launch's starter items, saved at once) are not
    // made twice.
    std::vector<const SaveSystem::ISaveData*> live;
    for (const AreaItemDragNDrop* dragNDrop :
         GridManager() == nullptr ? std::vector<AreaItemDragNDrop*>{}
                                  : GridManager()->GetItemDragNDropsOfType<AreaItemDragNDrop>()) {
        if (const GridItem* item = dragNDrop->GridItem()) {
            live.push_back(item->ItemData().get());
        }
    }
    for (const std::shared_ptr<SaveSystem::ISaveData>& record : records) {
        if (record == nullptr || std::find(live.begin(), live.end(), record.get()) != live.end()) {
            continue;
        }
        auto itemRecord = std::dynamic_pointer_cast<SaveSystem::AreaItemData>(record);
        bool restored = false;
        if (itemRecord != nullptr) {
            const SpawnPrefs prefs(itemRecord, SpawnPositionMode::SelfGripPosition, false,
                                   SpawnFromMode::SaveData, SpawnMoveMode::Default, {});
            restored = InstantiateAreaItemOnSelfGridPosition(itemRecord, false, &prefs);
        }
        if (!restored) {
            engine::Log::Warning("The saved map item '" +
                                 (itemRecord != nullptr ? itemRecord->ToString() : std::string("?")) +
                                 "' could not be restored; it is kept in the save game");
            unrestoredItems_.push_back(record);
        }
    }
}

void MapAdapter::SaveGridItems() {
    SaveSystem::GameData::DataList list;
    bool hasError = false;
    if (const Map2DragNDrop::Map2dGridManager* grid = GridManager()) {
        for (const auto& ref : grid->DragNDrops()) {
            Map2DragNDrop::Map2dDragNDrop* dragNDrop = ref.Get();
            if (dragNDrop == nullptr) {
                hasError = true;
                continue;
            }
            auto* item = dynamic_cast<AreaItemDragNDrop*>(dragNDrop);
            GridItem* gridItem = item == nullptr ? nullptr : item->GridItem();
            if (gridItem == nullptr) {
                engine::Log::Error("The area item " + dragNDrop->gameObject().name() +
                                   " couldn't be saved. Error casting to AreaItemDragNDrop!");
                continue;
            }
            if (gridItem->IsStatic()) {
                continue;
            }
            if (std::shared_ptr<SaveSystem::ISaveData> state = gridItem->ObjectState()) {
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
    // Before the restore the map is not whole yet: its items are still only in the save game.
    if (restored_) {
        SaveGridItems();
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
