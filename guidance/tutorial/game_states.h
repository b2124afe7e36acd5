#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MetaWorld {

// The states of the game-state machine; members beginning with T are tutorial steps. Other parts of
// the game compare the last completed step by number, and the names are stored in preferences:
// append-only, never renumber.
enum class GameStates : std::int32_t {
    Load = 0,
    Start = 1,
    Intro = 2,
    Gameplay = 3,
    MiniGameplay = 4,
    Win = 5,
    Loss = 6,
    Tutorial = 7,
    TIntroTutorial = 8,
    TMerge3 = 9,
    TDoubleTapTrash = 10,
    TMerge5 = 11,
    TMergeMore = 12,
    TMergeBaskets = 13,
    TDoubleTapHarvest = 14,
    TDoubleTapSeed = 15,
    TMergeMoreToCorn = 16,
    TRestoreDogHouse = 17,
    TDogTired = 18,
    TPlayIngame = 19,
    TTapBoxAfterInGame = 20,
    TOpenNextRegion = 21,
    TCongratulations = 22,
    TPlayFirstIngame = 23,
    TTapBoxAfterFirstInGame = 24,
    TMergeAnyBaskets = 25,
    TGrandpaTasks = 26,
    TClearThistles = 27,
};

// The member's name, or the number as text for a value that is no member.
[[nodiscard]] std::string ToString(GameStates value);
[[nodiscard]] std::optional<GameStates> ParseGameStates(std::string_view name);

}  // namespace MetaWorld
