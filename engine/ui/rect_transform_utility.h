#pragma once

#include <optional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and interface rectangles, answered at the moment of the call
// from the rectangles' current layout. The camera is the canvas's event camera: null for an overlay
// canvas, whose world units are screen pixels.
class RectTransformUtility {
  public:
    // The point of the rectangle's plane under the screen point, in world space; empty when the
    // camera's ray runs along the plane or away from it.
    [[nodiscard]] static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                   Vector2 screenPoint,
                                                                                   const Camera* camera);
    // The same in the rectangle's own space (its pivot at the origin).
    [[nodiscard]] static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                   Vector2 screenPoint,
                                                                                   const Camera* camera);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                           const Camera* camera);
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace engine
