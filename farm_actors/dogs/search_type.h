#pragma once

#include <cstdint>

namespace MetaWorld {

// What the last dispatch of the dogs' search cycle was; it sets the next delay.
enum class SearchType : std::int32_t { Auto = 0, InGame = 1, WakeUp = 2, Command = 3 };

}  // namespace MetaWorld
