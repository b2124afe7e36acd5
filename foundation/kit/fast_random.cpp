#include "foundation/kit/fast_random.h"

#include <cmath>

#include "foundation/kit/random_seed.h"

namespace Zeth {
FastRandom::FastRandom() {
    NewSeed();
}

FastRandom::FastRandom(int seed) {
    NewSeed(seed);
}

void FastRandom::NewSeed() {
    NewSeed(RandomSeed::Crypto());
}

void FastRandom::NewSeed(int seed) {
    if (seed == 0) {
        seed = 1;
    }
    seed_ = seed;
    // Sign-extended to 64 bits, taken as unsigned: -1 becomes 2^64 - 1, whose remainder is 3.
    next_ = static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)) % Modulus;
    // A state of 0 would stay 0 for ever (every draw 0): the seeds that land there start at 1.
    if (next_ == 0) {
        next_ = 1;
    }
}

double FastRandom::Next() {
    const double u = static_cast<double>(next_) * ModulusReciprocal;
    next_ = (next_ * Multiplier) % Modulus;  // both below 2^31: the product fits in 64 bits
    return u;
}

float FastRandom::GetFloat() {
    return static_cast<float>(Next());
}

int FastRandom::GetInt() {
    // The draw scaled over the 2^32 integers from the smallest up.
    const double scaled = std::floor(Next() * 4294967296.0) - 2147483648.0;
    return static_cast<int>(static_cast<std::int64_t>(scaled));
}

float FastRandom::Range(float min, float max) {
    const float span = max - min;
    return static_cast<float>(Next() * static_cast<double>(span) + static_cast<double>(min));
}

int FastRandom::Range(int min, int max) {
    const double value =
        Next() * (static_cast<double>(max) - static_cast<double>(min)) + static_cast<double>(min);
    return static_cast<int>(std::trunc(value));
}

engine::Vector2 FastRandom::GetInsideCircle(float radius) {
    const float x = Signed(radius);
    return {x, Signed(radius)};
}

engine::Vector3 FastRandom::GetInsideSphere(float radius) {
    const float x = Signed(radius);
    const float y = Signed(radius);
    return {x, y, Signed(radius)};
}

engine::Quaternion FastRandom::GetRotation() {
    const engine::Vector3 axis = GetInsideSphere(1.0f);
    return {axis.x, axis.y, axis.z, GetFloat()};
}

engine::Quaternion FastRandom::GetRotationOnSurface(engine::Vector3 surface) {
    return {surface.x, surface.y, surface.z, GetFloat()};
}

}  // namespace Zeth
