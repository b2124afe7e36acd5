#pragma once

#include <cstdint>

#include "engine/math/vector2.h"

// The 2D vectors the records hand to game code: world positions as the engine's, cells as pairs of
// whole numbers.
namespace SaveSystem {

using Vector2 = engine::Vector2;

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Vector2Int&) const = default;
};

}  // namespace SaveSystem
