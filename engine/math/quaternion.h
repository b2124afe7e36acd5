#pragma once

#include <cmath>

namespace engine {

// A rotation as a quaternion (x, y, z, w); the identity is (0, 0, 0, 1).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    [[nodiscard]] float magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }
    // Unit length; the identity when the length is 0.
    [[nodiscard]] Quaternion normalized() const {
        const float m = magnitude();
        if (m <= 0.0f) {
            return identity();
        }
        return {x / m, y / m, z / m, w / m};
    }

    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace engine
