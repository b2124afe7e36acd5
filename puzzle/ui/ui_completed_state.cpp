/*
 * Shows the page through its base, then reports the stored level to analytics; an unset
 * "CurrentLevel" counts as 1, so it sends a tutorial step too.
 */
#include "puzzle/ui/ui_completed_state.h"

#include "engine/storage/preferences.h"
#include "foundation/analytics/events.h"

namespace InGame {

void UICompletedState::Show() {
    UIWinPanelState::Show();
    const int level = engine::Preferences::GetInt("CurrentLevel", 1);
    if (level < 2) {
        Analytics::Events::TutorialStep(14);
    } else if (level == 2) {
        Analytics::Events::TutorialStep(65);
    }
    Analytics::Events::Level(level);
}

}  // namespace InGame
