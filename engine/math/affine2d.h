#pragma once

#include <cmath>
#include <numbers>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// A placement in the plane (turn, scale, shear and move) with z carried along by its own scale and
// offset: what a chain of transforms makes of a point, computed once and applied to many points.
//     x' = a x + b y + tx,   y' = c x + d y + ty,   z' = sz z + tz
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;
    float sz = 1.0f, tz = 0.0f;

    // Move after turn (degrees about z, counter-clockwise) after scale, as a transform places its
    // children.
    [[nodiscard]] static Affine2D TRS(Vector3 position, float degrees, Vector3 scale) {
        float cs = 1.0f, sn = 0.0f;
        if (degrees != 0.0f) {
            const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
            cs = static_cast<float>(std::cos(radians));
            sn = static_cast<float>(std::sin(radians));
        }
        return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y,
                position.x,   position.y,    scale.z,      position.z};
    }

    [[nodiscard]] constexpr Vector2 MultiplyPoint(Vector2 p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty};
    }
    [[nodiscard]] constexpr Vector3 MultiplyPoint3(Vector3 p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz};
    }
    [[nodiscard]] constexpr Vector2 MultiplyVector(Vector2 v) const {
        return {a * v.x + b * v.y, c * v.x + d * v.y};
    }

    // This after `o`: (this * o)(p) = this(o(p)).
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + b * o.c,        a * o.b + b * o.d,        c * o.a + d * o.c, c * o.b + d * o.d,
                a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty, sz * o.sz,         sz * o.tz + tz};
    }

    [[nodiscard]] constexpr float determinant() const { return a * d - b * c; }
};

}  // namespace engine
