#pragma once

#include "engine/math/affine2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/draw_command.h"

namespace engine {
class Camera;
}

namespace engine::detail {

// A local rectangle carried into the world by a placement.
struct PlacedQuad {
    Vector3 center;
    Vector2 size;           // world units along its own axes
    float rotation = 0.0f;  // degrees
    bool mirrored = false;  // the placement turns it over (a negative scale)
    Rect bounds;            // world rectangle around it
};

[[nodiscard]] PlacedQuad PlaceQuad(const Affine2D& toWorld, const Rect& local);
// Sets the command's centre, size and rotation on the camera's screen; returns the distance along
// the camera's view axis (for sorting).
float PlaceOnScreen(const PlacedQuad& quad, const Camera& camera, DrawCommand& command);

}  // namespace engine::detail
