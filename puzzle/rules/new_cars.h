#pragma once

#include "puzzle/board/t_cars.h"

namespace InGame {

// The car the next shot fires and the one after it.
struct NewCars {
    TCars currentCar = TCars::None;
    TCars nextCar = TCars::None;
};

}  // namespace InGame
