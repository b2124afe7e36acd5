#pragma once

#include <cstdint>
#include <string>

namespace InGame {

// A cell of the puzzle grid: (0, 0) is the lower-left corner of the outer ring, x grows to the right
// and y upwards.
struct IntVector2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr bool operator==(const IntVector2&) const = default;
    constexpr IntVector2 operator+(IntVector2 other) const { return {x + other.x, y + other.y}; }
};

// "(x, y)", as level errors and logs name a cell.
[[nodiscard]] inline std::string ToString(IntVector2 cell) {
    std::string text(1, '(');
    text += std::to_string(cell.x);
    text += ", ";
    text += std::to_string(cell.y);
    text += ')';
    return text;
}

// The size of the grid or of its inner board, in cells.
struct Size {
    std::int32_t width = 0;
    std::int32_t hight = 0;

    void Set(std::int32_t w, std::int32_t h) {
        width = w;
        hight = h;
    }
    constexpr bool operator==(const Size&) const = default;
};

}  // namespace InGame
