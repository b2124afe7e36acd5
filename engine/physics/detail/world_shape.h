#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine::detail {

// A collider's shape placed in the world: a circle or a polygon (a box is a polygon of four
// corners), with its bounds.
struct WorldShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vector2 center;  // circle; for a polygon, the mean of its corners
    float radius = 0.0f;
    std::vector<Vector2> points;  // polygon corners in order, either winding
    Rect bounds;
};

struct ShapeRayHit {
    float distance = 0.0f;
    Vector2 point;
    Vector2 normal;
};

// Edges and insides count: a point on an edge is contained.
[[nodiscard]] bool Contains(const WorldShape& shape, Vector2 point);
[[nodiscard]] bool OverlapsCircle(const WorldShape& shape, Vector2 center, float radius);
[[nodiscard]] bool OverlapsPolygon(const WorldShape& shape, std::span<const Vector2> polygon);
// The first point where the ray meets the shape within maxDistance; distance 0 when the origin is
// inside. The direction has length 1.
[[nodiscard]] std::optional<ShapeRayHit> Raycast(const WorldShape& shape, Vector2 origin, Vector2 direction,
                                                 float maxDistance);
// Whether the ray meets the rectangle within maxDistance (a quick test before the exact one).
[[nodiscard]] bool RayMeetsRect(const Rect& rect, Vector2 origin, Vector2 direction, float maxDistance);
[[nodiscard]] bool PolygonContains(std::span<const Vector2> polygon, Vector2 point);
[[nodiscard]] Rect BoundsOf(std::span<const Vector2> points);

}  // namespace engine::detail
