#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace InGame {

// The coins a won level pays: 5 plus 5 per move left, into the farm's wallet within the room of the
// coin warehouse; what does not fit stays as residue for the reward chest.
//
// The pay-back is one step, independent of the views: the earning is recorded, the coins that fit are
// added and the reward's state becomes RewardCurrency, all in one write of the preferences. A game
// killed before it finds nothing paid and the farm rolls the win back; killed after it, the farm takes
// back exactly what was added. The label then only counts up to show it.
class RewardedCoinsInGame final : public engine::Component {
  public:
    // The coins to add and the wallet's coins.
    void CoinsToAddView();
    // Pays once; later calls do nothing. Returns the coins added.
    int StartEffect();

    [[nodiscard]] int Amount() const { return baseValue + moveValue * moves_; }

    engine::Ref<engine::GameObject> _coinsToAddViewContainer;
    engine::Ref<engine::Text> _coinsToAddView;
    engine::Ref<engine::Text> _coinsView;  // the wallet's coins
    int baseValue = 5;
    int moveValue = 5;
    float scoringTime = 1.0f;  // s of the label's count-up, real time

  private:
    void OnEnable() override;
    // The label's count-up.
    void Update() override;

    [[nodiscard]] static int RoomFor(int amount);

    int moves_ = 0;
    bool paid_ = false;
    float start_ = 0.0f;
    float target_ = 0.0f;
    float elapsed_ = -1.0f;  // < 0: no count-up
};

}  // namespace InGame
