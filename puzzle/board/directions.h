#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/board/int_vector2.h"

namespace InGame {

// Where a piece drives or points. Values and names reach level files: append-only.
enum class Directions : std::int32_t {
    Down = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    None = 4,
    Fly = 5,
    Track = 6,
};

// The phases of one pass of the tick. A phase and a direction belong together when their names are
// equal (Down, Left, Up, Right); the numbers differ between the two enumerations.
enum class DirectionsCars : std::int32_t {
    None = 0,
    Down = 1,
    Left = 2,
    Up = 3,
    Right = 4,
    Fly = 5,
    Track = 6,
    End = 7,
    Complete = 8,  // never reached
};

[[nodiscard]] std::string ToString(Directions value);
[[nodiscard]] std::optional<Directions> ParseDirections(std::string_view name);
[[nodiscard]] std::string ToString(DirectionsCars value);

// The grid step of a direction: Down (0, -1), Left (-1, 0), Right (1, 0), Up (0, 1), any other (0, 0).
[[nodiscard]] IntVector2 StepOf(Directions direction);
// Whether the phase carries the pieces of that direction (their names are equal).
[[nodiscard]] bool IsPhaseOf(DirectionsCars phase, Directions direction);

}  // namespace InGame
