#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The root of the farm's nature effects, which the intro hides while it plays.
class MetaNatureEffects final : public engine::Component {
  public:
    // The latest created; null when there is none.
    [[nodiscard]] static MetaNatureEffects* Instance();

    void SetVisible(bool visible);
    void SetRoot(engine::GameObject* root) { root_ = root; }

  private:
    void Awake() override;

    engine::Ref<engine::GameObject> root_;  // scene data
};
