/*
 * Converts puzzle states to their stored names and back through one shared table, so that writing
 * and reading agree.
 */
#include "farm_map/puzzle_handoff/puzzle_verifier_state.h"

#include "engine/serial/enum_names.h"

namespace MetaWorld::PuzzleToMeta {
namespace {

// Stored by name in "puzzle_verifier_state".
constexpr auto kNames = engine::MakeEnumNames<PuzzleVerifierState>({
    {PuzzleVerifierState::None, "None"},
    {PuzzleVerifierState::Start, "Start"},
    {PuzzleVerifierState::Won, "Won"},
    {PuzzleVerifierState::Lost, "Lost"},
    {PuzzleVerifierState::RewardCurrency, "RewardCurrency"},
    {PuzzleVerifierState::RewardSelectable, "RewardSelectable"},
    {PuzzleVerifierState::Complete, "Complete"},
});

}  // namespace

std::string ToString(PuzzleVerifierState value) {
    return kNames.NameOrNumber(value);
}

// Saved text depends on these names: after a renaming, GetLevelState would log the old name as
// unknown and report None.
std::optional<PuzzleVerifierState> ParsePuzzleVerifierState(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace MetaWorld::PuzzleToMeta
