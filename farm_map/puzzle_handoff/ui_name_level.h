#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace MetaWorld {

// The number of the next puzzle level on the farm, set once when it starts.
class UINameLevel final : public engine::Component {
  private:
    void Awake() override;
    void Start() override;

    engine::Ref<engine::Text> field;
};

}  // namespace MetaWorld
