#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/events/subscription.h"

namespace Zeth {

// Forwards the animation events of the clips on its object's animator ("Trigger", "Trigger2",
// "Unlock") to callbacks that the scene binds.
class AnimationTrigger : public engine::Component {
  public:
    // --- Operations (also called by the animator's clip events of the same names)
    void Trigger();
    void Trigger2();
    void Unlock();

    std::vector<std::function<void()>> animationTriggered;   // scene data
    std::vector<std::function<void()>> animationTriggered2;  // scene data
    std::vector<std::function<void()>> unlockTriggered;      // scene data

  private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription trigger_;
    engine::Subscription trigger2_;
    engine::Subscription unlock_;
};

}  // namespace Zeth
