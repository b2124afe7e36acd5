#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace InGame {

// The type of every piece of the puzzle board. Values and names reach level files: append-only.
enum class TCars : std::int32_t {
    None = 0,
    TractorBlue = 1,
    TractorGreen = 2,
    TractorRed = 3,
    TractorYellow = 4,
    Cow = 5,
    Block = 6,
    Tire = 7,
    Snow = 8,
    Blockade = 9,
    Airplane = 10,
    Truck = 11,
    TractorViolet = 12,
    ArrowSwitchDirection = 13,
    TowTruck = 14,
    MonsterTruck = 15,
    Combine = 16,
    Trailer = 17,
    Four = 18,
    BrokenCar = 19,
    Tarpaliun = 20,
    SleepCloud = 21,
    Grass = 22,
    Smog = 23,
    Barrier = 24,
    SignBlockade = 25,
};

[[nodiscard]] std::string ToString(TCars value);
[[nodiscard]] std::optional<TCars> ParseTCars(std::string_view name);
// Every member, ascending.
[[nodiscard]] std::span<const TCars> AllTCars();

}  // namespace InGame
