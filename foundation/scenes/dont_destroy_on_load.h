#pragma once

#include "engine/core/component.h"

namespace Tovrel {

// Keeps its object (with the whole hierarchy it belongs to) across scene loads.
class DontDestroyOnLoad final : public engine::Component {
  private:
    void Awake() override;
};

}  // namespace Tovrel
