#pragma once

#include <vector>

#include "puzzle/levels/level_data.h"

namespace InGame {

// What a level must be for the game to play it: every rule below that the level breaks is one
// error naming the field and, where there is one, the cell. A level with any error is refused.
//
// | rule                                                                                       |
// |--------------------------------------------------------------------------------------------|
// | the level number is at least 1 and the one its file is named after                          |
// | the inner board is 2 to 9 cells each way; moves at least 1; chestID -1 or more; crystals,    |
// | countGrass and countGrassMax 0 or more                                                      |
// | scripted cars are tractors or boosters, no more of them than moves                           |
// | tiles lie on the grid, one per cell; arrows lie on the ring (no corner, not cut out), point  |
// | into the board, one per cell, at least one                                                  |
// | pieces lie on the board and not on a cut-out cell (an airplane anywhere on the grid); cars    |
// | and turn arrows face Down, Left, Right or Up, trucks Track; boosters and wagons are not placed|
// | two pieces that hold a cell never share one; a lock or a bush lies on a car; one lock, one   |
// | decoration and one turn arrow a cell; nothing holds a road sign's cell, a rail or a landing  |
// | field (a truck stands on its own first rail)                                                |
// | a barrier closes 1 cell or more, all on the board and held by nothing else; tyre fences and  |
// | broken cars take 1 to 3 hits; a truck's track starts at its cell and runs cell by cell, no   |
// | cell twice; an airplane has a landing field of board cells                                  |
// | counters: at least one, each of a goal type, once; a counter of pieces that count themselves |
// | starts at 0; a special goal has its pieces on the board; tyre fences number at least their   |
// | counter; grass spreads from a grass piece with countGrass above 0                            |
class LevelValidator {
  public:
    [[nodiscard]] static std::vector<LevelError> Validate(const LevelData& level);
};

}  // namespace InGame
