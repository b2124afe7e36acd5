#pragma once

#include "farm_map/services/boosters.h"

namespace MetaWorld {

// How many of a puzzle booster a recycled booster grants.
struct RecycledBoosterSettings {
    Services::Boosters name = Services::Boosters::None;
    int count = 0;

    bool operator==(const RecycledBoosterSettings&) const = default;
};

}  // namespace MetaWorld
