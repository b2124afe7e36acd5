#include "farm_map/puzzle_handoff/puzzle_verifier_state.h"

#include <array>
#include <utility>

namespace MetaWorld::PuzzleToMeta {

namespace {

constexpr std::array<std::pair<PuzzleVerifierState, std::string_view>, 7> kNames{{
    {PuzzleVerifierState::None, "None"},
    {PuzzleVerifierState::Start, "Start"},
    {PuzzleVerifierState::Won, "Won"},
    {PuzzleVerifierState::Lost, "Lost"},
    {PuzzleVerifierState::RewardCurrency, "RewardCurrency"},
    {PuzzleVerifierState::RewardSelectable, "RewardSelectable"},
    {PuzzleVerifierState::Complete, "Complete"},
}};

}  // namespace

std::string ToString(PuzzleVerifierState value) {
    for (const auto& [member, name] : kNames) {
        if (member == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

std::optional<PuzzleVerifierState> ParsePuzzleVerifierState(std::string_view name) {
    for (const auto& [member, memberName] : kNames) {
        if (memberName == name) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace MetaWorld::PuzzleToMeta
