/*
 * Walks through the won level's pages by adding one to state and swapping the page shown. Opened
 * runs Init, which shows the first page, and then ChangeLevel, so that page's Show runs before the
 * level is advanced. Later calls of TapToContinue move on from there.
 */
#include "puzzle/ui/ui_win_panel.h"

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"
#include "puzzle/ui/ui_win_panel_state.h"

namespace InGame {
namespace {
engine::PerWorld<engine::Ref<UIWinPanel>> g_instance;
}  // namespace

UIWinPanel* UIWinPanel::Instance() {
    return g_instance->Get();
}

void UIWinPanel::Awake() {
    *g_instance = this;
}

void UIWinPanel::Opened() {
    Init();
    ChangeLevel();
}

void UIWinPanel::Init() {
    engine::Log::Info("Init");
    if (engine::Preferences::HasKey("AttemptCompletedLevel")) {
        engine::Preferences::DeleteKey("AttemptCompletedLevel");
        (void)engine::Preferences::Save();
    }
    TapToContinue();
}

void UIWinPanel::ChangeLevel() {
    MetaWorld::MergePuzzleUtility::AdvancePuzzleLevel();
}

void UIWinPanel::TapToContinue() {
    state = static_cast<WinPanelState>(static_cast<int>(state) + 1);
    SetState(state);
}

UIWinPanelState* UIWinPanel::GetPanel(WinPanelState value) const {
    switch (value) {
        case WinPanelState::Completed:
            return completed.Get();
        case WinPanelState::Superb:
            return superb.Get();
        // Takes Choose and any value past it: one more tap there makes state 4, which hides and
        // shows the same page again.
        default:
            return choose.Get();
    }
}

void UIWinPanel::SetState(WinPanelState value) {
    if (UIWinPanelState* shown = currentState.Get()) {
        shown->Hide();
    }
    currentState = GetPanel(value);
    if (UIWinPanelState* page = currentState.Get()) {
        page->Show();
    }
}

}  // namespace InGame
