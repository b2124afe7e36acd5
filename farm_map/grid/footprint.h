#pragma once

#include <span>

#include "engine/math/vector2_int.h"
#include "farm_map/drag/drag_size.h"

namespace Map2DragNDrop {

// The grid offsets of the cells an item of that size covers from its main cell (x, y), main cell
// first. Grid y grows downwards on the map, so y - 1 is the row above:
//
// | size            | cells                                  |
// |-----------------|----------------------------------------|
// | One, None       | (x, y)                                 |
// | TwoHorizontal   | (x, y), (x+1, y)                       |
// | TwoVertical     | (x, y), (x, y-1)                       |
// | ThreeHorizontal | (x, y), (x+1, y), (x+1, y-1)           |
// | ThreeVertical   | (x, y), (x, y-1), (x+1, y-1)           |
// | Four            | (x, y), (x+1, y), (x+1, y-1), (x, y-1) |
//
// A value outside the enumeration covers its main cell only.
[[nodiscard]] std::span<const engine::Vector2Int> FootprintOffsets(DragSize size);

}  // namespace Map2DragNDrop
