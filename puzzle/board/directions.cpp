/*
 * Names the drive directions and tick phases, and links the two enumerations. Text goes through
 * one table for each enumeration, while grid steps and phase matches are decided by switches over
 * the direction.
 */
#include "puzzle/board/directions.h"

#include "engine/serial/enum_names.h"

namespace InGame {
namespace {

// Level files use these names, so renaming an entry stops existing files from parsing.
constexpr auto kDirections = engine::MakeEnumNames<Directions>({
    {Directions::Down, "Down"},
    {Directions::Left, "Left"},
    {Directions::Right, "Right"},
    {Directions::Up, "Up"},
    {Directions::None, "None"},
    {Directions::Fly, "Fly"},
    {Directions::Track, "Track"},
});

// Phases are only turned into text here, not parsed back.
constexpr auto kPhases = engine::MakeEnumNames<DirectionsCars>({
    {DirectionsCars::None, "None"},
    {DirectionsCars::Down, "Down"},
    {DirectionsCars::Left, "Left"},
    {DirectionsCars::Up, "Up"},
    {DirectionsCars::Right, "Right"},
    {DirectionsCars::Fly, "Fly"},
    {DirectionsCars::Track, "Track"},
    {DirectionsCars::End, "End"},
    {DirectionsCars::Complete, "Complete"},
});

}  // namespace

std::string ToString(Directions value) {
    return kDirections.NameOrNumber(value);
}

std::optional<Directions> ParseDirections(std::string_view name) {
    return kDirections.Parse(name);
}

std::string ToString(DirectionsCars value) {
    return kPhases.NameOrNumber(value);
}

IntVector2 StepOf(Directions direction) {
    switch (direction) {
        case Directions::Down:
            return {0, -1};
        case Directions::Left:
            return {-1, 0};
        case Directions::Right:
            return {1, 0};
        case Directions::Up:
            return {0, 1};
        // None, Fly and Track have no fixed step, so adding the result leaves a cell where it is;
        // Up takes (3, 2) to (3, 3).
        default:
            return {0, 0};
    }
}

// Matching by case replaces a cast, which would mix members up: Right is 2 as a direction, but 2
// as a phase is Left. End and Complete match no direction.
bool IsPhaseOf(DirectionsCars phase, Directions direction) {
    switch (direction) {
        case Directions::Down:
            return phase == DirectionsCars::Down;
        case Directions::Left:
            return phase == DirectionsCars::Left;
        case Directions::Right:
            return phase == DirectionsCars::Right;
        case Directions::Up:
            return phase == DirectionsCars::Up;
        case Directions::Fly:
            return phase == DirectionsCars::Fly;
        case Directions::Track:
            return phase == DirectionsCars::Track;
        case Directions::None:
            return phase == DirectionsCars::None;
    }
    // Reached only by a number that is no member of Directions.
    return false;
}

}  // namespace InGame
