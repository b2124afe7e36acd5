#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// A half-line from an origin along a direction of length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    constexpr Ray() = default;
    Ray(Vector3 from, Vector3 along) : origin(from), direction(along.normalized()) {}

    [[nodiscard]] constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The same in the plane. A zero direction stands for a ray along the view axis: it meets what
// contains its origin.
struct Ray2D {
    Vector2 origin;
    Vector2 direction;

    constexpr Ray2D() = default;
    Ray2D(Vector2 from, Vector2 along) : origin(from), direction(along.normalized()) {}

    [[nodiscard]] constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
