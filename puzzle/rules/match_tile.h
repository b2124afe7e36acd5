#pragma once

#include "engine/core/ref.h"
#include "puzzle/board/t_cars.h"

namespace InGame {

class TileController;

// What a match took on one cell: the car's type, or the lock's type when the car was locked.
struct MatchTile {
    TCars name = TCars::None;
    engine::Ref<TileController> tile;
};

}  // namespace InGame
