#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace DebugUtility {

// Keeps a debug-only object (its own when none is set) active only while the debug settings allow.
class DebugGameObject final : public engine::Component {
  public:
    void SetTargetGameObject(engine::GameObject* target) { targetGameObject_ = target; }

  private:
    void Awake() override;

    engine::Ref<engine::GameObject> targetGameObject_;  // scene data; empty: its own object
};

}  // namespace DebugUtility
