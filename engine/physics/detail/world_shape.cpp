/*
 * Exact geometric tests between a placed circle or polygon and a point, circle, polygon or ray.
 * The polygon tests rest on two helpers: the closest point of an edge, for touching and distance,
 * and the signed cross product, for sides and crossings. Overlap tests look for containment first
 * and then for boundary contact, since either can happen without the other. Everything works on
 * the arguments alone and keeps no state, but a shape's bounds must already match its corners,
 * because Contains rejects on them first.
 */
#include "engine/physics/detail/world_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// Tolerance that makes touching count despite rounding. It is a length in world units in the
// distance and bounds tests, but a fraction of the edge's length in RayMeetsSegment.
constexpr float kEdgeSlack = 1e-5f;

// Positive when b points counterclockwise of a, negative when clockwise, zero when they are
// parallel: (1,0) with (0,1) gives 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length2 = ab.sqrMagnitude();
    // A repeated corner makes an edge of no length; returning it here avoids dividing by zero
    // below.
    if (length2 <= 0.0f) {
        return a;
    }
    // The projection as a fraction of the segment, held to its ends: for p (3,1) on (0,0)-(2,0) it
    // is 6/4, clamped to 1, so the answer is (2,0).
    const float t = std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Each value tells on which side of one segment an end of the other lies. A proper crossing
    // needs opposite signs in both pairs.
    const float d1 = Cross(b - a, c - a);
    const float d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c);
    const float d4 = Cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    // Called only for r already on the line through p and q, so lying within their box is enough
    // to lie on the segment.
    auto onSegment = [](Vector2 p, Vector2 q, Vector2 r) {
        return std::min(p.x, q.x) - kEdgeSlack <= r.x && r.x <= std::max(p.x, q.x) + kEdgeSlack &&
               std::min(p.y, q.y) - kEdgeSlack <= r.y && r.y <= std::max(p.y, q.y) + kEdgeSlack;
    };
    return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) ||
           (d3 == 0 && onSegment(c, d, a)) || (d4 == 0 && onSegment(c, d, b));
}

// Distance along the ray to the segment, if it meets it.
std::optional<float> RayMeetsSegment(Vector2 origin, Vector2 direction, Vector2 a, Vector2 b) {
    const Vector2 edge = b - a;
    const float denominator = Cross(direction, edge);
    if (std::fabs(denominator) < 1e-12f) {
        return std::nullopt;  // parallel: the neighbouring edges catch it
    }
    const Vector2 toA = a - origin;
    // Solves origin + direction * t = a + edge * u. From (0,0) along (1,0) to the edge
    // (2,-1)-(2,1), the denominator is 2, t is 4/2 = 2 and u is 1/2, the middle of the edge.
    const float t = Cross(toA, edge) / denominator;
    const float u = Cross(toA, direction) / denominator;
    // The slack on u keeps a ray through a corner from slipping between the two edges that share
    // it.
    if (t < 0.0f || u < -kEdgeSlack || u > 1.0f + kEdgeSlack) {
        return std::nullopt;
    }
    return t;
}

}  // namespace

bool PolygonContains(std::span<const Vector2> polygon, Vector2 point) {
    const size_t n = polygon.size();
    if (n < 3) {
        return false;
    }
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is tested too.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[j];
        if ((ClosestOnSegment(point, a, b) - point).sqrMagnitude() <= kEdgeSlack * kEdgeSlack) {
            return true;  // on an edge
        }
        // Even-odd rule: each edge crossed to the right of the point flips the answer, which works
        // for either winding and for concave outlines. Using > on both ends counts a corner at the
        // point's height once, and rules out a level edge, so the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

Rect BoundsOf(std::span<const Vector2> points) {
    if (points.empty()) {
        return {};
    }
    Vector2 lo = points[0];
    Vector2 hi = points[0];
    for (const Vector2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool Contains(const WorldShape& shape, Vector2 point) {
    if (shape.kind == WorldShape::Kind::Circle) {
        const float r = shape.radius + kEdgeSlack;
        return (point - shape.center).sqrMagnitude() <= r * r;
    }
    return shape.bounds.Contains(point) && PolygonContains(shape.points, point);
}

bool OverlapsCircle(const WorldShape& shape, Vector2 center, float radius) {
    if (shape.kind == WorldShape::Kind::Circle) {
        const float r = shape.radius + radius + kEdgeSlack;
        return (center - shape.center).sqrMagnitude() <= r * r;
    }
    // Covers a circle wholly inside the polygon, which may be near no edge.
    if (PolygonContains(shape.points, center)) {
        return true;
    }
    const size_t n = shape.points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 closest = ClosestOnSegment(center, shape.points[i], shape.points[(i + 1) % n]);
        if ((closest - center).sqrMagnitude() <= (radius + kEdgeSlack) * (radius + kEdgeSlack)) {
            return true;
        }
    }
    return false;
}

bool OverlapsPolygon(const WorldShape& shape, std::span<const Vector2> polygon) {
    if (polygon.size() < 3) {
        return false;
    }
    if (shape.kind == WorldShape::Kind::Circle) {
        // Swaps the roles: the queried polygon becomes the shape, whose kind is Polygon by
        // default, and the circle is tested against it.
        WorldShape query;
        query.points.assign(polygon.begin(), polygon.end());
        query.bounds = BoundsOf(polygon);
        return OverlapsCircle(query, shape.center, shape.radius);
    }
    // One corner of each is enough: when no edges meet, either polygon lies wholly inside the
    // other or they are apart.
    if (PolygonContains(shape.points, polygon[0]) || PolygonContains(polygon, shape.points[0])) {
        return true;
    }
    const size_t n = shape.points.size();
    const size_t m = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t k = 0; k < m; ++k) {
            if (SegmentsCross(shape.points[i], shape.points[(i + 1) % n], polygon[k], polygon[(k + 1) % m])) {
                return true;
            }
        }
    }
    return false;
}

// Narrows the stretch of ray [tMin, tMax] to the part between the rectangle's sides, one axis at a
// time. From (0,0) along (1,0), a rectangle with x from 2 to 4 leaves [2, 4]; with maxDistance 1
// it leaves [2, 1], which is empty, so there is no hit.
bool RayMeetsRect(const Rect& rect, Vector2 origin, Vector2 direction, float maxDistance) {
    float tMin = 0.0f;
    float tMax = maxDistance;
    const float o[2] = {origin.x, origin.y};
    const float d[2] = {direction.x, direction.y};
    const float lo[2] = {rect.xMin(), rect.yMin()};
    const float hi[2] = {rect.xMax(), rect.yMax()};
    for (int axis = 0; axis < 2; ++axis) {
        // The ray runs along this pair of sides: it is between them all the way or never, and
        // dividing would be by nearly zero.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] - kEdgeSlack || o[axis] > hi[axis] + kEdgeSlack) {
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax + kEdgeSlack) {
            return false;
        }
    }
    return true;
}

std::optional<ShapeRayHit> Raycast(const WorldShape& shape, Vector2 origin, Vector2 direction,
                                   float maxDistance) {
    if (Contains(shape, origin)) {
        return ShapeRayHit{0.0f, origin, -direction};
    }
    if (shape.kind == WorldShape::Kind::Circle) {
        const Vector2 m = origin - shape.center;
        // Roots of t² + 2bt + c = 0, which needs a direction of length 1. From (-5,0) along (1,0)
        // to a circle of radius 2 at (0,0): b = -5, c = 21, the discriminant is 4 and t = 5 - 2 =
        // 3.
        const float b = Vector2::Dot(m, direction);
        const float c = m.sqrMagnitude() - shape.radius * shape.radius;
        const float discriminant = b * b - c;
        if (discriminant < 0.0f) {
            return std::nullopt;
        }
        // The origin is outside by now, so the smaller root is the entry point; a negative one
        // means the circle lies behind.
        const float t = -b - std::sqrt(discriminant);
        if (t < 0.0f || t > maxDistance) {
            return std::nullopt;
        }
        const Vector2 point = origin + direction * t;
        return ShapeRayHit{t, point, (point - shape.center).normalized()};
    }
    std::optional<ShapeRayHit> best;
    const size_t n = shape.points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = shape.points[i];
        const Vector2 b = shape.points[(i + 1) % n];
        const auto t = RayMeetsSegment(origin, direction, a, b);
        // Keeps the nearest edge; at equal distance, as at a shared corner, the earlier edge gives
        // the normal.
        if (!t || *t > maxDistance || (best && *t >= best->distance)) {
            continue;
        }
        const Vector2 edge = b - a;
        Vector2 normal = Vector2{edge.y, -edge.x}.normalized();
        // The corners may wind either way, so the perpendicular is turned to face the ray's
        // origin.
        if (Vector2::Dot(normal, direction) > 0.0f) {
            normal = -normal;
        }
        best = ShapeRayHit{*t, origin + direction * *t, normal};
    }
    return best;
}

}  // namespace engine::detail
