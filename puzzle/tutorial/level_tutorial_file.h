#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "farm_map/services/boosters.h"
#include "puzzle/board/int_vector2.h"

namespace Puzzle {

// The kinds of tutorial steps a level's tutorial lists.
enum class StepKind { Step, LoopStep, UIStep, NewStep };

// One step as "Puzzle/Tutorials" lists it.
struct TutorialStepData {
    StepKind kind = StepKind::Step;
    std::optional<InGame::IntVector2> arrow;  // arrow steps: the arrow's cell in the ring
    MetaWorld::Services::Boosters booster = MetaWorld::Services::Boosters::None;  // booster steps
    std::string text;  // what the step tells the player
    bool isWaitingTickComplete = false;
    bool isStartGame = false;
    bool isNeedShowAnimation = true;
};

// The tutorial of one level: which controller reports it, and its steps in order.
struct LevelTutorialData {
    int level = 0;
    std::string controller = "TutorialController";  // or Level1TutorialController, Level2TutorialController
    std::vector<TutorialStepData> steps;
};

// The in-level tutorials, the data asset "Puzzle/Tutorials" (data/README.md). A tutorial with a bad
// step is refused whole, with a warning naming the level and the step: a half tutorial could close
// the arrows and never open them.
class LevelTutorialFile {
  public:
    // The tutorial of `level`; none when the level has none or its tutorial is refused.
    [[nodiscard]] static std::optional<LevelTutorialData> Of(int level);
    // Every usable tutorial of a parsed asset; `errors` gets one line per refused tutorial.
    [[nodiscard]] static std::vector<LevelTutorialData> Parse(const nlohmann::json& asset,
                                                              std::vector<std::string>& errors);
};

}  // namespace Puzzle
