#pragma once

#include "engine/core/component.h"
#include "engine/events/event.h"

namespace InGame {

// The map's show-up sound when the level's goal preview is asked for.
class InGameSfx final : public engine::Component {
  private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription onShowPanel_;
};

}  // namespace InGame
