#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MetaWorld::PuzzleToMeta {

// How far the last puzzle level has got, stored by member name in "puzzle_verifier_state".
enum class PuzzleVerifierState : std::int32_t {
    None = 0,              // nothing pending
    Start = 1,             // a level is being played
    Won = 2,               // won, nothing paid yet
    Lost = 3,              // lost
    RewardCurrency = 4,    // the level's coins and crystals have been credited
    RewardSelectable = 5,  // never written; treated like RewardCurrency
    Complete = 6,          // the reward flow finished
};

// The member's name, or the number as text for a value that is no member.
[[nodiscard]] std::string ToString(PuzzleVerifierState value);
// The member of that name, or nothing.
[[nodiscard]] std::optional<PuzzleVerifierState> ParsePuzzleVerifierState(std::string_view name);

}  // namespace MetaWorld::PuzzleToMeta
