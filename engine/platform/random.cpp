/*
 * Turns raw 32-bit draws into uniform integers and floats. The static Random calls forward to the
 * current world's generator, so they share one sequence there: a draw by one caller shifts what
 * the next receives, and InitState restarts it.
 */
#include "engine/platform/random.h"

#include "engine/core/world.h"

namespace engine {

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened to 64 bits because the difference can exceed an int, as from INT_MIN to INT_MAX.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely; the limit is the largest multiple of span below 2^32.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw = NextUInt32();
    // For a span of 3 the limit is 4294967295, so only the highest draw is repeated; keeping it
    // would favour remainder 0.
    while (draw >= limit) {
        draw = NextUInt32();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float RandomGenerator::Value() {
    // Dividing by the largest possible draw makes 1 reachable; a double holds each 32-bit draw
    // exactly.
    return static_cast<float>(static_cast<double>(NextUInt32()) / 4294967295.0);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return World::Current().random().Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return World::Current().random().Range(minInclusive, maxInclusive);
}

float Random::value() {
    return World::Current().random().Value();
}

void Random::InitState(std::uint32_t seed) {
    World::Current().random().Seed(seed);
}

}  // namespace engine
