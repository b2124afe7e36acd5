#pragma once

#include "engine/core/component.h"
#include "puzzle/rules/booster_data.h"

namespace InGame {

// Unlocks a booster when the level that "Puzzle/Boosters" names for it is opened: "isOpenBooster_"
// + name := 1 and three in stock ("Booster_" + name). A booster is unlocked once: opening its level
// again (a replay after a give-up) leaves the stock the player has bought or earned.
class BoosterManager final : public engine::Component {
  public:
    // Reads "CurrentLevel" (default 0) and unlocks that level's booster, if any.
    static void Check();
    // Unlocks the booster; nothing when it is already unlocked.
    static void Change(Boosters booster);

    static constexpr int kUnlockStock = 3;

  private:
    void OnEnable() override;
};

}  // namespace InGame
