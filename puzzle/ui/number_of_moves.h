#pragma once

#include "engine/core/component.h"
#include "engine/events/subscription.h"

namespace InGame {

// Listens to the level's and the shots' moves while enabled; it changes nothing yet.
class NumberOfMoves final : public engine::Component {
  private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription onLevelMoves_;
    engine::Subscription onShotMoves_;
};

}  // namespace InGame
