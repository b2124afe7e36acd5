#pragma once

#include "engine/math/vector2.h"

namespace engine {

// An axis-aligned rectangle from its lower-left corner (x, y) and its size, in whatever units its
// user gives it (world units, interface or screen pixels). A plain value. A negative size extends
// to the left or down; the edges count as inside.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    [[nodiscard]] static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    [[nodiscard]] constexpr float xMin() const { return width >= 0.0f ? x : x + width; }
    [[nodiscard]] constexpr float yMin() const { return height >= 0.0f ? y : y + height; }
    [[nodiscard]] constexpr float xMax() const { return width >= 0.0f ? x + width : x; }
    [[nodiscard]] constexpr float yMax() const { return height >= 0.0f ? y + height : y; }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] constexpr Vector2 min() const { return {xMin(), yMin()}; }
    [[nodiscard]] constexpr Vector2 max() const { return {xMax(), yMax()}; }

    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax();
    }
    // True when the two share any point, edges included.
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        return o.xMin() <= xMax() && o.xMax() >= xMin() && o.yMin() <= yMax() && o.yMax() >= yMin();
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
