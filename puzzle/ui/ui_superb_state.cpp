/*
 * Shows the coins page and handles its tap: the first tap hides the hint, starts the coin effect
 * and schedules the move to the win panel's next page. tapped_ is never cleared here, so later
 * taps do nothing.
 */
#include "puzzle/ui/ui_superb_state.h"

#include "engine/storage/preferences.h"
#include "foundation/analytics/events.h"
#include "puzzle/ui/rewarded_coins_in_game.h"
#include "puzzle/ui/ui_win_panel.h"

namespace InGame {

void UISuperbState::Show() {
    UIWinPanelState::Show();
    if (RewardedCoinsInGame* coins = _rewardedCoins.Get()) {
        coins->gameObject().SetActive(true);
        coins->CoinsToAddView();
    }
}

void UISuperbState::TapToContinue() {
    if (tapped_) {
        return;
    }
    tapped_ = true;
    if (engine::GameObject* hint = _hintTextView.Get()) {
        hint->SetActive(false);
    }
    if (RewardedCoinsInGame* coins = _rewardedCoins.Get()) {
        (void)coins->StartEffect();
    }
    // "CurrentLevel" already names the next level.
    const int level = engine::Preferences::GetInt("CurrentLevel", 0);
    // Winning level 1 reads as 2 here and winning level 2 as 3; other levels report no step.
    if (level == 2) {
        Analytics::Events::TutorialStep(15);
    } else if (level == 3) {
        Analytics::Events::TutorialStep(66);
    }
    Invoke([this] { Continue(); }, continueDelay, engine::TimeMode::Real);
}

void UISuperbState::Continue() {
    if (UIWinPanel* win = UIWinPanel::Instance()) {
        win->TapToContinue();
    }
}

}  // namespace InGame
