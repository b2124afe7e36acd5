#pragma once

#include <cmath>

namespace engine {

// A point or a direction on the plane: world units for positions, pixels for the interface and the
// screen. A plain value; a normalised vector shorter than 1e-5 comes back as zero.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    [[nodiscard]] float magnitude() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    [[nodiscard]] static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is clamped to 0..1.
    [[nodiscard]] static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr bool operator==(const Vector2&) const = default;
};

}  // namespace engine
