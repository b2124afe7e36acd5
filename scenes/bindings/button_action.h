#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/ui/button.h"

namespace scenes {

// What a scene binds to the click of the button on the same object, as an editor binds a button's
// click to an operation of another object: the action runs at every click while enabled.
class ButtonAction final : public engine::Component {
  public:
    void SetAction(std::function<void()> action) { action_ = std::move(action); }

  private:
    void OnEnable() override;
    void OnDisable() override { click_.Reset(); }

    std::function<void()> action_;  // scene data
    engine::Subscription click_;
};

}  // namespace scenes
