#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Map2DragNDrop {

// The cells an item covers, from its main cell (x, y): One (x, y); TwoHorizontal adds (x+1, y);
// TwoVertical (x, y-1); ThreeHorizontal (x+1, y), (x+1, y-1); ThreeVertical (x, y-1), (x+1, y-1);
// Four (x+1, y), (x+1, y-1), (x, y-1); None (animals) only (x, y). Append-only.
enum class DragSize : std::int32_t {
    One = 0,
    TwoHorizontal = 1,
    TwoVertical = 2,
    ThreeHorizontal = 3,
    ThreeVertical = 4,
    Four = 5,
    None = 6,
};

[[nodiscard]] std::optional<DragSize> ParseDragSize(std::string_view name);

}  // namespace Map2DragNDrop
