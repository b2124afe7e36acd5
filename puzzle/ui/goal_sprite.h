#pragma once

#include <string>

#include "puzzle/board/t_cars.h"

namespace InGame {

// The picture of a special goal on the goal widget and the goal preview: cows and grain trucks drive
// off, so they show facing down as on the next-car panel; bushes, grass, broken cars and airplanes
// show as they stand on the board.
[[nodiscard]] std::string GoalSprite(TCars goal);

}  // namespace InGame
