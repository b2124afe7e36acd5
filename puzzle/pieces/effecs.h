#pragma once

namespace InGame {

// The effects a car shows: smoke while it drives, a burst when a match takes it, the burst of a
// special vehicle's act.
enum class Effecs {
    None = 0,
    Smoke = 1,
    Merge = 2,
    Action = 3,
    Projectile = 4,
};

}  // namespace InGame
