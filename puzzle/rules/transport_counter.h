#pragma once

#include "puzzle/board/t_cars.h"

namespace InGame {

// One goal counter of a level: how many pieces of a type are still to go.
struct TransportCounter {
    TCars name = TCars::None;
    int max = 0;             // the largest count the goal widget shows
    int count = 0;           // never below 0
    bool isSpecial = false;  // a counter of a special goal (cows, bushes, airplanes, trucks, ...)
};

}  // namespace InGame
