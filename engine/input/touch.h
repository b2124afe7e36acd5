#pragma once

#include "engine/math/vector2.h"

namespace engine {

// Where a finger is in its life, from going down to lifting, as seen at this frame's input step.
enum class TouchPhase {
    Began,       // down this frame
    Moved,       // down before, moved since the last frame
    Stationary,  // down before, still since the last frame
    Ended,       // lifted this frame
    Canceled,    // taken away by the platform this frame
};

// One finger on the screen this frame. Positions are in screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // pixels since the last frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
