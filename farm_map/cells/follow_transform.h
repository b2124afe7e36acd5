#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace MetaWorld {

// Keeps its object at a fixed offset from a target, at every fixed physics step.
class FollowTransform final : public engine::Component {
  public:
    // The position becomes the target's plus the offset; nothing without a target.
    void UpdateMove();

    // --- Scene data
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> target;  // the followed object

  private:
    void FixedUpdate() override { UpdateMove(); }
};

}  // namespace MetaWorld
