#pragma once

#include <cstdint>

#include "foundation/kit/i_random.h"

namespace Zeth {

// A small seeded Lehmer generator (multiplicative, modulo 2^31 - 1). The same seed gives the same
// draws everywhere; make one per choice or keep one for a repeatable series.
class FastRandom final : public IRandom {
  public:
    static constexpr std::uint64_t Modulus = 2147483647u;  // 2^31 - 1
    static constexpr std::uint64_t Multiplier = 1132489760u;
    static constexpr double ModulusReciprocal = 4.656612875245797e-10;  // 1 / Modulus

    // Seeded from the secure source.
    FastRandom();
    explicit FastRandom(int seed);

    // --- Seeding
    // Never 0 (a seed of 0 is taken as 1).
    [[nodiscard]] int Seed() const override { return seed_; }
    void NewSeed() override;
    void NewSeed(int seed) override;

    // --- Draws (each named once in its comment with the draws it takes)
    // 1 draw, strictly between 0 and 1.
    [[nodiscard]] float GetFloat() override;
    // 1 draw, spread over every 32-bit integer.
    [[nodiscard]] int GetInt() override;
    // 1 draw.
    [[nodiscard]] float Range(float min, float max) override;
    // 1 draw, truncated toward zero: Range(1, 4) gives 1, 2 or 3.
    [[nodiscard]] int Range(int min, int max) override;
    // 2 draws (x, y): a point of the square of half-side `radius` around the origin, as the name of
    // the draw has it from the kit (not only the circle inside it).
    [[nodiscard]] engine::Vector2 GetInsideCircle(float radius) override;
    // 3 draws (x, y, z): a point of the cube of half-side `radius`.
    [[nodiscard]] engine::Vector3 GetInsideSphere(float radius) override;
    // 4 draws: x, y, z of GetInsideSphere(1), then w; not normalised.
    [[nodiscard]] engine::Quaternion GetRotation() override;
    // 1 draw for w.
    [[nodiscard]] engine::Quaternion GetRotationOnSurface(engine::Vector3 surface) override;

    [[nodiscard]] std::uint64_t state() const { return next_; }

  private:
    // The draw from the current state, then the state advances.
    [[nodiscard]] double Next();
    // -1..1 times the radius.
    [[nodiscard]] float Signed(float radius) { return static_cast<float>(2.0 * Next() - 1.0) * radius; }

    int seed_ = 1;
    std::uint64_t next_ = 1;  // in 1 .. Modulus - 1
};

}  // namespace Zeth
