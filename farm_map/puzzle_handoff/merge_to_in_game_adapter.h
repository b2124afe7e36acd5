#pragma once

#include <string>

#include "engine/core/component.h"

namespace MetaWorld {

// The farm's play button: saves the farm and enters the puzzle scene while the player has lives.
// Entering takes no life.
class MergeToInGameAdapter final : public engine::Component {
  public:
    // The button's handler. Once the switch to the puzzle scene has begun, further presses do
    // nothing. Without lives the map shows its lives-missing tip; the farm is saved either way.
    void PlayInGame();

    std::string scene = "SampleScene";  // scene data

  private:
    bool _pressed = false;
};

}  // namespace MetaWorld
