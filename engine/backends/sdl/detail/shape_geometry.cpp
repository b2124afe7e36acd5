/*
 * Produces the corner points of each sprite shape, going round counter-clockwise from half extents
 * about the origin. Straight-sided shapes are written out directly, while circles and rounded
 * corners are sampled by Arc with a step count from SegmentsFor. The screen size affects only how
 * many points a curve gets, never where the curve runs.
 */
#include "engine/backends/sdl/detail/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

constexpr float kRoundedCorner = 0.2f;  // corner radius over the shorter side

// Segments for a whole turn of a curve of that size on the screen: about one per 4 pixels of arc.
int SegmentsFor(float pixels) {
    // A curve 40 pixels across gets 31 segments. The limits keep tiny ones recognisably round and
    // stop huge ones from growing without bound.
    return std::clamp(static_cast<int>(pixels * std::numbers::pi_v<float> / 4.0f), 12, 96);
}

void Arc(Vector2 center, Vector2 radius, float fromRadians, int segments, float turn,
         std::vector<Vector2>& out) {
    // Both ends are included, so n segments append n + 1 points.
    for (int i = 0; i <= segments; ++i) {
        const float a = fromRadians + turn * static_cast<float>(i) / static_cast<float>(segments);
        out.emplace_back(center.x + radius.x * std::cos(a), center.y + radius.y * std::sin(a));
    }
}

}  // namespace

void ShapeOutline(SpriteShape shape, Vector2 size, float pixels, std::vector<Vector2>& out) {
    out.clear();
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (shape) {
        case SpriteShape::Rect:
            out = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
            return;
        case SpriteShape::Diamond:
            out = {{0.0f, -hy}, {hx, 0.0f}, {0.0f, hy}, {-hx, 0.0f}};
            return;
        case SpriteShape::Triangle:
            out = {{-hx, -hy}, {hx, -hy}, {0.0f, hy}};
            return;
        case SpriteShape::Hexagon:
            out = {{-hx * 0.5f, -hy}, {hx * 0.5f, -hy}, {hx, 0.0f},
                   {hx * 0.5f, hy},   {-hx * 0.5f, hy}, {-hx, 0.0f}};
            return;
        case SpriteShape::Circle:
            // Separate radii for x and y make this an ellipse when the rectangle is not square.
            Arc({0.0f, 0.0f}, {hx, hy}, 0.0f, SegmentsFor(pixels), 2.0f * kPi, out);
            out.pop_back();  // the last point repeats the first
            return;
        case SpriteShape::RoundedRect: {
            // The shorter side sets the radius for both directions, so corners stay circular: 10 x
            // 5 gives a radius of 1.
            const float r = kRoundedCorner * std::min(size.x, size.y);
            // At 100 pixels the corner curve gets 15 segments a turn, hence 3 for each quarter.
            const int quarter = std::max(3, SegmentsFor(pixels * kRoundedCorner) / 4);
            // The corners run from bottom right to top right, top left and bottom left, each
            // starting at the angle where the one before ended. The straight sides need no points
            // of their own: they join the last point of one arc to the first of the next.
            Arc({hx - r, -hy + r}, {r, r}, -0.5f * kPi, quarter, 0.5f * kPi, out);
            Arc({hx - r, hy - r}, {r, r}, 0.0f, quarter, 0.5f * kPi, out);
            Arc({-hx + r, hy - r}, {r, r}, 0.5f * kPi, quarter, 0.5f * kPi, out);
            Arc({-hx + r, -hy + r}, {r, r}, kPi, quarter, 0.5f * kPi, out);
            return;
        }
    }
}

}  // namespace engine::detail
