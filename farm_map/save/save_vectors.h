#pragma once

#include <cstdint>

// The 2D vectors the records hand to game code.
namespace SaveSystem {

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Vector2Int&) const = default;
};

struct Vector2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vector2&) const = default;
};

}  // namespace SaveSystem
