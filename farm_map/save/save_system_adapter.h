#pragma once

#include <memory>

#include "engine/core/per_world.h"
#include "engine/events/event.h"
#include "farm_map/save/game_data.h"

namespace SaveSystem {

// The save game in memory: loaded once and shared by reference for the whole run.
class SaveSystemAdapter {
  public:
    // The cached game, loaded first when none is cached. Never missing: a new, empty game when there
    // is no readable save.
    [[nodiscard]] static GameData& Data();
    // A first launch: no save file, and no map items loaded from anywhere else.
    [[nodiscard]] static bool IsFirstLaunch();
    // Loads and caches the save game; history entries without a kind are dropped, and the trash
    // records of earlier versions take the form that saves are written with (TrashUses::Adopt).
    static void LoadData();
    // Run by the engine once, right after the first scene has loaded.
    static void Constructor() { LoadData(); }
    // Writes the cached game; logs "Any items data!" when it has no map items. False when nothing was
    // written (locked, or the file could not be written). A save that fails is tried again at the next
    // save point, which writes the whole game anyway; the player is told once, when the saves start
    // failing, and again only after one has succeeded.
    [[nodiscard]] static bool SaveData();
    // Raised when the saves start failing (once for a run of failures).
    [[nodiscard]] static engine::EventView<> OnSavesFailing() { return onSavesFailing_->View(); }
    // True once for each run of failing saves, until a save succeeds: whoever shows the player the
    // notice takes it, so a run that starts where no window is shown is told when one is.
    [[nodiscard]] static bool TakeFailureNotice();
    // Forgets the cached game, so that the next Data() loads from the file again.
    static void ClearData() { _data->reset(); }
    // The farm scene is starting (the map facade wakes). After a reset-and-restart it forgets what the
    // old farm still wrote into the cached game since the reset, and lifts the lock.
    static void BeginFarm();

  private:
    static inline engine::PerWorld<std::shared_ptr<GameData>> _data;
    static inline engine::PerWorld<bool> failing_;  // the last save that was tried could not be written
    static inline engine::PerWorld<bool> noticeOwed_;
    static inline engine::PerWorld<engine::Event<>> onSavesFailing_{"OnSavesFailing"};
};

}  // namespace SaveSystem
