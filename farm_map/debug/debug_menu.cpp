/*
 * Connects a table of buttons to DebugAPI member functions for as long as the menu is enabled.
 * Awake finds the DebugAPI on the same object, OnEnable subscribes a click handler for each button
 * present, and OnDisable drops them together. Start decides once, from the saved progress, which
 * skip button is visible.
 */
#include "farm_map/debug/debug_menu.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "farm_map/services/tutorial_progress.h"

namespace MetaWorld {
namespace {

void Show(const engine::Ref<engine::Button>& button, bool visible) {
    if (engine::Button* b = button.Get()) {
        b->gameObject().SetActive(visible);
    }
}

}  // namespace

void DebugMenu::Awake() {
    _debugAPI = gameObject().GetComponent<DebugAPI>();
}

void DebugMenu::Start() {
    // The default -1 stands for a missing key, so a stored 0 also counts as an intro already seen.
    const bool introSeen = engine::Preferences::GetInt("intro_3d", -1) != -1;
    const bool tutorialComplete = Services::TutorialProgress::IsTutorialComplete();
    Show(skipIntro, !introSeen);
    // At most one skip button shows: while the intro is unseen this one stays hidden even if the
    // tutorial is incomplete.
    Show(skipTutorial, introSeen && !tutorialComplete);
}

void DebugMenu::OnEnable() {
    using Action = void (DebugAPI::*)();
    const std::pair<engine::Ref<engine::Button>*, Action> bindings[] = {
        {&restartScene, &DebugAPI::RestartScene},
        {&addCoins, &DebugAPI::Add5Coins},
        {&addWoods, &DebugAPI::Add5Woods},
        {&addCrystals, &DebugAPI::Add5Crystals},
        {&skipTutorial, &DebugAPI::SkipTutorial},
        {&skipIntro, &DebugAPI::SkipIntro},
        {&unlockNextArea, &DebugAPI::OpenNextLockedArea},
        {&unlockAllAreas, &DebugAPI::UnlockAllAreaLocks},
        {&unlockNextRegion, &DebugAPI::OpenNextRegionInClouds},
        {&unlockAllRegions, &DebugAPI::OpenAllRegionsInClouds},
        {&wakeupDogs, &DebugAPI::WakeUpDogs},
        {&deletePets, &DebugAPI::DeleteAllPets},
        {&destroyItems, &DebugAPI::RemoveAllGridItems},
        {&discardProgress, &DebugAPI::DiscardGameProgress},
        {&resetTasks, &DebugAPI::ResetTasks},
    };
    // Drops earlier subscriptions first, so one click cannot run an action twice.
    clicks_.clear();
    for (const auto& [button, action] : bindings) {
        if (engine::Button* b = button->Get()) {
            // The action is captured by value because the table is gone when OnEnable returns; the
            // DebugAPI is looked up at click time.
            clicks_.push_back(b->onClick().Subscribe([this, action] {
                if (DebugAPI* api = _debugAPI.Get()) {
                    (api->*action)();
                }
            }));
        }
    }
}

void DebugMenu::OnDisable() {
    clicks_.clear();
}

}  // namespace MetaWorld
