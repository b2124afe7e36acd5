/*
 * Carries a local rectangle into the world as a centre, size, turn and mirror flag, then puts that
 * result on one camera's screen in pixels. The world bounds come out of the first step, so they
 * need no camera.
 */
#include "engine/render/detail/quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine::detail {

PlacedQuad PlaceQuad(const Affine2D& toWorld, const Rect& local) {
    PlacedQuad quad;
    const Vector2 c = local.center();
    quad.center = toWorld.MultiplyPoint3({c.x, c.y, 0.0f});
    const Vector2 axisX = toWorld.MultiplyVector({local.width, 0.0f});
    const Vector2 axisY = toWorld.MultiplyVector({0.0f, local.height});
    quad.size = {axisX.magnitude(), axisY.magnitude()};
    quad.rotation = static_cast<float>(std::atan2(axisX.y, axisX.x) * 180.0 / std::numbers::pi);
    quad.mirrored = toWorld.determinant() < 0.0f;
    // Adding both axes' absolute extents gives the upright box around a turned rectangle: 2 by 1
    // turned 90 degrees has axes (0, 2) and (-1, 0), so the half size is (0.5, 1).
    const Vector2 half =
        (Vector2{std::fabs(axisX.x) + std::fabs(axisY.x), std::fabs(axisX.y) + std::fabs(axisY.y)}) * 0.5f;
    quad.bounds = Rect(Vector2(quad.center) - half, half * 2.0f);
    return quad;
}

float PlaceOnScreen(const PlacedQuad& quad, const Camera& camera, DrawCommand& command) {
    const Vector3 screen = camera.WorldToScreenPoint(quad.center);
    const float pixels = camera.PixelsPerUnit(screen.z);
    command.center = screen;
    command.size = quad.size * pixels;
    // Taking off the camera's own turn leaves a quad turned like the camera upright.
    command.rotation = quad.rotation - camera.transform().rotation();
    if (quad.mirrored) {
        // Turned to its x axis, which a negative scale reverses, the picture is upside down.
        command.flipY = !command.flipY;
    }
    return screen.z;
}

}  // namespace engine::detail
