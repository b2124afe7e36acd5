#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace engine {

// A cell of a grid as two whole numbers: the farm's grid positions, item sizes in cells. A plain
// value.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }

    [[nodiscard]] constexpr Vector2 ToVector2() const {
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

// "(x, y)", as logs, scripts and object names show a cell.
[[nodiscard]] std::string ToString(Vector2Int cell);

}  // namespace engine
