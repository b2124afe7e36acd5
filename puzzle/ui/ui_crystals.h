#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace InGame {

// The level's crystal reward, shown on the level's display.
class UICrystals final : public engine::Component {
  public:
    engine::Ref<engine::Text> _text;

  private:
    // The level is built by then.
    void Start() override;
};

}  // namespace InGame
