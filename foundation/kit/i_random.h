#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Zeth {

// A seeded source of random numbers that a caller owns (the engine's shared ranges are another).
class IRandom {
  public:
    virtual ~IRandom() = default;

    [[nodiscard]] virtual int Seed() const = 0;
    // A fresh seed from the secure source.
    virtual void NewSeed() = 0;
    virtual void NewSeed(int seed) = 0;

    // In 0..1, neither end reached.
    [[nodiscard]] virtual float GetFloat() = 0;
    // Any 32-bit integer.
    [[nodiscard]] virtual int GetInt() = 0;
    // min..max; max is not reached.
    [[nodiscard]] virtual float Range(float min, float max) = 0;
    [[nodiscard]] virtual int Range(int min, int max) = 0;
    // A point inside the circle (or ball) of that radius around the origin.
    [[nodiscard]] virtual engine::Vector2 GetInsideCircle(float radius) = 0;
    [[nodiscard]] virtual engine::Vector3 GetInsideSphere(float radius) = 0;
    // A unit rotation.
    [[nodiscard]] virtual engine::Quaternion GetRotation() = 0;
    // (surface.x, surface.y, surface.z, a draw), as the caller composes it.
    [[nodiscard]] virtual engine::Quaternion GetRotationOnSurface(engine::Vector3 surface) = 0;
};

}  // namespace Zeth
