#pragma once

#include <span>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector3.h"

namespace engine {

// The current world's input for this frame: taken at the frame's input step and read anywhere after
// it, with the same answers until the next frame's input step, whatever the time scale. Screen
// pixels, origin bottom-left. Without an input system in the world it reports nothing pressed and
// no touches.
class Input {
  public:
    // --- Touches, in the order the fingers went down
    [[nodiscard]] static int touchCount();
    // Asserts that index < touchCount().
    [[nodiscard]] static Touch GetTouch(int index);
    // Valid until the next frame's input step.
    [[nodiscard]] static std::span<const Touch> touches();

    // --- Mouse; the position follows the first touch while there is one (z is 0)
    [[nodiscard]] static Vector3 mousePosition();
    [[nodiscard]] static bool mousePresent();
    [[nodiscard]] static bool GetMouseButton(int button);      // 0 left, 1 right, 2 middle
    [[nodiscard]] static bool GetMouseButtonDown(int button);  // went down this frame
    [[nodiscard]] static bool GetMouseButtonUp(int button);    // went up this frame
    [[nodiscard]] static Vector2 mouseScrollDelta();           // y > 0: scrolled up

    // --- Keys, by code or by name ("t", "f1", "space"); an unknown name logs a warning and reads false
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool GetKey(std::string_view name);
    [[nodiscard]] static bool GetKeyDown(std::string_view name);
    [[nodiscard]] static bool GetKeyUp(std::string_view name);
    [[nodiscard]] static bool anyKey();
};

}  // namespace engine
