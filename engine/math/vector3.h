#pragma once

#include <cmath>

#include "engine/math/vector2.h"

namespace engine {

// A position, scale or direction in world units, with depth. The game is drawn in 2D; z is kept
// because transforms carry it (a camera stands back along it, and depth breaks ties in drawing
// order). A plain value.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // So that 2D and 3D code mix freely: a Vector2 widens with z = 0 and a Vector3 narrows by
    // dropping z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}       // NOLINT(google-explicit-constructor)
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT(google-explicit-constructor)

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

    [[nodiscard]] float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] Vector3 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // t is clamped to 0..1.
    [[nodiscard]] static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr bool operator==(const Vector3&) const = default;
};

}  // namespace engine
