#pragma once

#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

namespace engine {

// A cell of a tilemap as three whole numbers; z picks the layer and is 0 on the flat farm. A plain
// value.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int xValue, int yValue, int zValue = 0) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)

    static constexpr Vector3Int zero() { return {0, 0, 0}; }

    [[nodiscard]] constexpr Vector2Int xy() const { return {x, y}; }
    [[nodiscard]] constexpr Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace engine
