#pragma once

#include <optional>

#include "farm_map/save/object_data.h"

namespace MetaWorld {

// Places up to `count` weeds in the middle of the screen through the map's front door, stopping at the
// first for which the map has no room (no tip; the rest is not carried over). The number placed.
int PlaceWeeds(const SaveSystem::ObjectData& weed, int count);

// Seconds from the stamp stored under `key` to now; none (logged) when the stamp is missing or does not
// read as a date and time.
[[nodiscard]] std::optional<long long> SecondsSinceStamp(const char* key);

}  // namespace MetaWorld
