#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Puts its object on the target's world position once, at start.
class ShadowController final : public engine::Component {
  public:
    void SetTarget(engine::GameObject* target) { target_ = target; }

  private:
    void Start() override;

    engine::Ref<engine::GameObject> target_;  // scene data
};
