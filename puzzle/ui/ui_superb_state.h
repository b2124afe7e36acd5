#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "puzzle/ui/ui_win_panel_state.h"

namespace InGame {

class RewardedCoinsInGame;

// The second page of a won level: the coins the level pays. Its tap pays them (once, however often it
// is tapped) and, 2 s later, moves on to the reward cards.
class UISuperbState final : public UIWinPanelState {
  public:
    void Show() override;
    // The page's button.
    void TapToContinue();
    // The next page.
    void Continue();

    engine::Ref<engine::GameObject> _hintTextView;
    engine::Ref<RewardedCoinsInGame> _rewardedCoins;
    float continueDelay = 2.0f;  // s, real time

  private:
    bool tapped_ = false;
};

}  // namespace InGame
