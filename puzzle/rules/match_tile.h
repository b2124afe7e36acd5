#pragma once

#include <vector>

#include "puzzle/board/int_vector2.h"

#include "engine/core/ref.h"
#include "puzzle/board/t_cars.h"

namespace InGame {

class TileController;

// What a match took on one cell: the car's type, or the lock's type when the car was locked.
struct MatchTile {
    TCars name = TCars::None;
    engine::Ref<TileController> tile;
};

// Whether a matched cell lies within `reach` steps (|dx| + |dy|) of the cell.
[[nodiscard]] bool Touches(const std::vector<MatchTile>& tiles, IntVector2 cell, int reach);

}  // namespace InGame
