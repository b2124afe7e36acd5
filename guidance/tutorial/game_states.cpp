/*
 * Translates game states to and from the text kept in preferences, through one compile-time table
 * that both functions share. Because writing and reading use the same entries, a state stored by
 * name comes back as the same state. Changing a spelling in the table would make progress stored
 * under the old name unreadable.
 */
#include "guidance/tutorial/game_states.h"

#include "engine/serial/enum_names.h"

namespace MetaWorld {
namespace {

// Stored by name in the tutorial's preferences.
constexpr auto kNames = engine::MakeEnumNames<GameStates>({
    {GameStates::Load, "Load"},
    {GameStates::Start, "Start"},
    {GameStates::Intro, "Intro"},
    {GameStates::Gameplay, "Gameplay"},
    {GameStates::MiniGameplay, "MiniGameplay"},
    {GameStates::Win, "Win"},
    {GameStates::Loss, "Loss"},
    {GameStates::Tutorial, "Tutorial"},
    {GameStates::TIntroTutorial, "TIntroTutorial"},
    {GameStates::TMerge3, "TMerge3"},
    {GameStates::TDoubleTapTrash, "TDoubleTapTrash"},
    {GameStates::TMerge5, "TMerge5"},
    {GameStates::TMergeMore, "TMergeMore"},
    {GameStates::TMergeBaskets, "TMergeBaskets"},
    {GameStates::TDoubleTapHarvest, "TDoubleTapHarvest"},
    {GameStates::TDoubleTapSeed, "TDoubleTapSeed"},
    {GameStates::TMergeMoreToCorn, "TMergeMoreToCorn"},
    {GameStates::TRestoreDogHouse, "TRestoreDogHouse"},
    {GameStates::TDogTired, "TDogTired"},
    {GameStates::TPlayIngame, "TPlayIngame"},
    {GameStates::TTapBoxAfterInGame, "TTapBoxAfterInGame"},
    {GameStates::TOpenNextRegion, "TOpenNextRegion"},
    {GameStates::TCongratulations, "TCongratulations"},
    {GameStates::TPlayFirstIngame, "TPlayFirstIngame"},
    {GameStates::TTapBoxAfterFirstInGame, "TTapBoxAfterFirstInGame"},
    {GameStates::TMergeAnyBaskets, "TMergeAnyBaskets"},
    {GameStates::TGrandpaTasks, "TGrandpaTasks"},
    {GameStates::TClearThistles, "TClearThistles"},
});

}  // namespace

// A value without an entry still yields text, so 28 becomes "28"; this keeps logs usable.
std::string ToString(GameStates value) {
    return kNames.NameOrNumber(value);
}

// An empty result means the name is unknown; TutorialUtility::ReadState then logs a warning and
// uses its fallback.
std::optional<GameStates> ParseGameStates(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace MetaWorld
