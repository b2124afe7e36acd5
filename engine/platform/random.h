#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A seedable generator of uniform ranges. Its draws are the same on every platform for one seed.
class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint32_t seed = 5489u) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    [[nodiscard]] std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(engine_()); }
    // minInclusive..maxExclusive-1; returns minInclusive when the range is empty.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive);
    // minInclusive..maxInclusive, both ends reachable.
    [[nodiscard]] float Range(float minInclusive, float maxInclusive);
    // 0..1, both ends reachable.
    [[nodiscard]] float Value();

  private:
    std::mt19937 engine_;
};

// The game's uniform random ranges, drawn from the current world's generator (seeded by tests).
class Random {
  public:
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    [[nodiscard]] static float value();
    static void InitState(std::uint32_t seed);
};

}  // namespace engine
