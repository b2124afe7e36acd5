#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Switches its direct children on and off together; they start off each time it is enabled.
class FadeContentEnabler final : public engine::Component {
  public:
    void EnableChildren(bool value);

  private:
    // Keeps the children it has when it is created.
    void Awake() override;
    void OnEnable() override;

    std::vector<engine::Ref<engine::GameObject>> _children;
};
