#include "guidance/tutorial/game_states.h"

#include <array>

namespace MetaWorld {
namespace {

constexpr std::array<std::string_view, 28> kNames = {
    "Load",
    "Start",
    "Intro",
    "Gameplay",
    "MiniGameplay",
    "Win",
    "Loss",
    "Tutorial",
    "TIntroTutorial",
    "TMerge3",
    "TDoubleTapTrash",
    "TMerge5",
    "TMergeMore",
    "TMergeBaskets",
    "TDoubleTapHarvest",
    "TDoubleTapSeed",
    "TMergeMoreToCorn",
    "TRestoreDogHouse",
    "TDogTired",
    "TPlayIngame",
    "TTapBoxAfterInGame",
    "TOpenNextRegion",
    "TCongratulations",
    "TPlayFirstIngame",
    "TTapBoxAfterFirstInGame",
    "TMergeAnyBaskets",
    "TGrandpaTasks",
    "TClearThistles",
};

}  // namespace

std::string ToString(GameStates value) {
    const auto index = static_cast<std::int64_t>(value);
    if (index >= 0 && index < static_cast<std::int64_t>(kNames.size())) {
        return std::string(kNames[static_cast<size_t>(index)]);
    }
    return std::to_string(index);
}

std::optional<GameStates> ParseGameStates(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<GameStates>(i);
        }
    }
    return std::nullopt;
}

}  // namespace MetaWorld
