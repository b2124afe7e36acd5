/*
 * Keeps one loaded game per world between SaveSystemCore, which reads and writes the file, and the
 * code that plays with it. Data() loads on first use and then returns the same object until
 * ClearData or another LoadData replaces it. SaveData writes that object and tracks runs of
 * failures, which reach the player through an event and a notice taken once.
 */
#include "farm_map/save/save_system_adapter.h"

#include <algorithm>
#include <utility>

#include "engine/platform/log.h"
#include "farm_map/save/save_system_core.h"
#include "farm_map/save/trash_uses.h"

namespace SaveSystem {

// The file is checked first, so this loads nothing when one exists.
bool SaveSystemAdapter::IsFirstLaunch() {
    return !SaveSystemCore::HasDataFile() && Data().AreaItemsData().empty();
}

GameData& SaveSystemAdapter::Data() {
    if (!*_data) {
        LoadData();
    }
    return **_data;
}

// Replaces the cached pointer, so references taken from Data() earlier belong to the former game
// and must not be kept across this call.
void SaveSystemAdapter::LoadData() {
    std::shared_ptr<GameData> data = SaveSystemCore::LoadData();
    if (!data) {
        data = std::make_shared<GameData>();
    }
    *_data = data;
    auto& meta = (*_data)->ObjectMetaData();
    meta.erase(std::remove_if(meta.begin(), meta.end(),
                              [](const std::shared_ptr<IObjectMetaData>& entry) {
                                  // A null entry also fails the cast and is dropped.
                                  const auto* history = dynamic_cast<const GridItemMetaData*>(entry.get());
                                  return history == nullptr || history->objectData == nullptr;
                              }),
               meta.end());
    TrashUses::Adopt(**_data);
}

void SaveSystemAdapter::BeginFarm() {
    if (SaveSystemCore::IsSystemLocked()) {
        ClearData();
        SaveSystemCore::ResetGameDataOnFirstLoad();
    }
}

bool SaveSystemAdapter::SaveData() {
    if (Data().AreaItemsData().empty()) {
        engine::Log::Info("Any items data!");
    }
    if (SaveSystemCore::IsSystemLocked()) {
        // Returns before the failure tracking, so a locked save neither starts nor ends a run of
        // failures.
        return SaveSystemCore::SaveData(Data());  // skipped on purpose, with its own warning
    }
    const bool saved = SaveSystemCore::SaveData(Data());
    // Only changes of state are reported: fail, fail, success logs one error, raises one event and
    // logs one recovery.
    if (!saved && !*failing_) {
        engine::Log::Error("The game could not be saved: it is saved again at the next chance");
        *noticeOwed_ = true;
        // Raised after the notice is marked as owed, so a listener can take it at once.
        onSavesFailing_->Raise();
    } else if (saved && *failing_) {
        engine::Log::Info("The game is saved again");
    }
    *failing_ = !saved;
    if (saved) {
        *noticeOwed_ = false;
    }
    return saved;
}

bool SaveSystemAdapter::TakeFailureNotice() {
    return std::exchange(*noticeOwed_, false);
}

}  // namespace SaveSystem
