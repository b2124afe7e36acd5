#pragma once

#include "engine/core/component.h"
#include "engine/events/event.h"

namespace InGame {

// A full-screen blocker over the level until its game starts: no tap reaches the board or the
// buttons while the level shows itself.
class UIAntiClicker final : public engine::Component {
  public:
    void Hide();

  private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription onStart_;
};

}  // namespace InGame
