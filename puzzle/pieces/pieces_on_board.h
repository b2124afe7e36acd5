#pragma once

#include <string>
#include <vector>

#include "puzzle/board/directions.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/board/t_cars.h"

namespace InGame {

// A piece of the running board as the scripts and tests list it.
struct PieceOnBoard {
    TCars type = TCars::None;
    IntVector2 cell;
    Directions direction = Directions::None;  // a moving piece's or a turn arrow's; None for the rest

    bool operator==(const PieceOnBoard&) const = default;
};

// Every piece still on the board (none that is going, and no rail or landing field), by cell: rows from the
// top, left to right within a row, then by type name.
[[nodiscard]] std::vector<PieceOnBoard> PiecesOnBoard();

}  // namespace InGame
