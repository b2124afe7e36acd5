#pragma once

#include <string>

#include "puzzle/levels/level_data.h"

namespace InGame {

// A level's board as text, for `hayloft-level show`: the grid from the top row down, one character
// a cell, then one line a piece.
//
//   '.' a board cell, ' ' a cut-out cell or a ring cell without an arrow, 'v' '<' '>' '^' a launch
//   arrow (the way it shoots), otherwise the top piece of the cell (LevelText::Symbol); a cell with
//   several pieces shows the one that holds it.
class LevelText {
  public:
    [[nodiscard]] static std::string Board(const LevelData& level);
    // One character per piece type: tractors by colour (B G R Y V), C a cow, # a block, ...
    [[nodiscard]] static char Symbol(TCars type);
};

}  // namespace InGame
