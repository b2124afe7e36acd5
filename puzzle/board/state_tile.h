#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace InGame {

// The state of a cell. No piece ever stores Block or Rotate; the board's own states are Used, Free,
// Blockade (a road-sign cell that cars enter) and Hide (a cell cut out of the board).
enum class StateTile : std::int32_t {
    None = 0,  // outside the board
    Used = 1,
    Free = 2,
    Block = 3,
    Blockade = 4,
    Rotate = 5,
    Hide = 6,
};

// Whether a cut-out tile of a level hides its cell. Names reach level files.
enum class TileVisible : std::int32_t { Show = 0, Hide = 1 };

[[nodiscard]] std::string ToString(StateTile value);
[[nodiscard]] std::string ToString(TileVisible value);
[[nodiscard]] std::optional<TileVisible> ParseTileVisible(std::string_view name);

}  // namespace InGame
