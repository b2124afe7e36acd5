#pragma once

#include "engine/core/component.h"

namespace InGame {

// The last page of a won level. Its Continue ends the pay-back: the reward is complete and the game
// goes back to the farm. (The chest cards come with the chest rewards.)
class UIRewardController final : public engine::Component {
  public:
    // Once; later calls do nothing.
    void Continue();

  private:
    bool continued_ = false;
};

}  // namespace InGame
