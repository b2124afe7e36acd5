#pragma once

namespace engine {

// Which clock a wait or a delayed call runs on.
enum class TimeMode {
    Game,  // scaled game time: slowed by the time scale, stopped at 0
    Real,  // real time since start-up: never slowed
};

}  // namespace engine
