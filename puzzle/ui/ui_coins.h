#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/text.h"

namespace InGame {

// The coins the level pays when it is won: `baseValue` + `moveValue` per move left, the amount the
// win panel pays. It follows the moves, so what it shows is what a win now would pay.
class UICoins final : public engine::Component {
  public:
    void Refresh();

    int baseValue = 5;
    int moveValue = 5;
    engine::Ref<engine::Text> _text;

  private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription onLevelMoves_;
    engine::Subscription onShotMoves_;
};

}  // namespace InGame
