#pragma once

#include <vector>

#include "engine/math/vector2.h"

namespace engine {
class Button;
}  // namespace engine

namespace app {

// The interface buttons a player can see and press now, on any canvas (the screen's, or one in the
// world as a dog house's): active, enabled, interactable, and the topmost element at the centre of
// each is the button or a part of it (none under a window or panel, none off the screen).
class ScreenButtons {
  public:
    struct Reachable {
        engine::Button* button = nullptr;
        engine::Vector2 screen;  // its centre on the screen, in pixels from the bottom left
    };

    // From the top of the screen down, then from the left.
    [[nodiscard]] static std::vector<Reachable> Find();
};

}  // namespace app
