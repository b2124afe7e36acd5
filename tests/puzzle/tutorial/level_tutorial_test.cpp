// The in-level tutorial: level 1's steps as the game ships them (the red from the right, then the
// blue from below), and the checks of the tutorials' data.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/spawn_controller.h"
#include "puzzle/tutorial/level_tutorial_file.h"
#include "puzzle/tutorial/loop_step_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "scenes/scene_list.h"
#include "tests/support/analytics_rig.h"

namespace {

using hayloft::testing::AnalyticsRig;
using InGame::ArrowController;
using InGame::GameController;
using InGame::TCars;

// The ring cells whose arrows take taps now.
std::vector<std::pair<int, int>> OpenArrows() {
    // Cells are visited by x, then by y, and the expected lists compare in that order. The loops
    // cover the whole 9 by 9 square, inner cells included, so a cell without an arrow is skipped
    // by the null test.
    std::vector<std::pair<int, int>> open;
    for (int x = 0; x <= 8; ++x) {
        for (int y = 0; y <= 8; ++y) {
            const ArrowController* arrow = ArrowController::At({x, y});
            // An arrow counts as open by its collider alone; whether its object is shown plays no
            // part.
            if (arrow != nullptr && arrow->_collider->enabled()) {
                open.emplace_back(x, y);
            }
        }
    }
    return open;
}

// Keeps the values as strings in the order they were recorded, so a comparison with the whole list
// also catches a repeated, extra or misplaced report.
std::vector<std::string> TutorialSteps() {
    std::vector<std::string> steps;
    for (const engine::RecordedEvent& event : AnalyticsRig::appsFlyer().events()) {
        if (event.name == "tutorial") {
            for (const auto& [key, value] : event.values) {
                if (key == "step") {
                    steps.push_back(value);
                }
            }
        }
    }
    return steps;
}

class LevelTutorialTest : public engine::test::WorldTest {
  protected:
    // True once a shot can be made: no car is out and the spawner holds one. The test on game
    // comes first and short-circuits the rest, so polling can begin before the controller exists.
    static bool Ready() {
        const GameController* game = GameController::Instance();
        const InGame::SpawnController* spawner = InGame::SpawnController::Instance();
        return game != nullptr && !game->IsSpawned && spawner->currentCar != TCars::None;
    }
};

TEST_F(LevelTutorialTest, LevelOneOpensOnlyItsStepsArrowUntilTheStartStepAndReportsItsSteps) {
    scenes::RegisterAll();
    // The analytics providers, kept across the scene load.
    AnalyticsRig().Build();
    for (const char* name : {"Services", "AppsFlyerProvider", "ByteBrewProvider", "GAProvider"}) {
        // The visit is by component, so an object is marked once for each component it has. This
        // has to come before LoadScene, which would otherwise take the objects and their recorded
        // events with it.
        engine::World::Current().ForEachComponent<engine::Component>([name](engine::Component& c) {
            if (c.gameObject().name() == name) {
                engine::DontDestroyOnLoad(&c.gameObject());
            }
        });
    }
    Step();
    // Stored before the load so that the scene starts with level 1 already chosen.
    engine::Preferences::SetInt("CurrentLevel", 1);
    ASSERT_TRUE(LoadScene("SampleScene"));
    ASSERT_TRUE(RunUntil(Ready, 300));
    const auto* tutorial = engine::FindObjectOfType<Puzzle::TutorialController>();
    ASSERT_NE(tutorial, nullptr);
    // A fatal check, because steps[0] and steps[1] are indexed below.
    ASSERT_EQ(tutorial->steps.size(), 2u);
    GameController* game = GameController::Instance();
    InGame::SpawnController* spawner = InGame::SpawnController::Instance();

    // The first step: only the arrow on the right opens, with the hand on it; no swap.
    EXPECT_EQ(tutorial->step, 0);
    EXPECT_TRUE(game->IsTutorialActived);
    EXPECT_EQ(OpenArrows(), (std::vector<std::pair<int, int>>{{8, 4}}));
    EXPECT_TRUE(tutorial->steps[0]->GOStep->activeSelf());
    // The swap is tried while the tutorial holds the game: red staying current shows that the call
    // was ignored.
    spawner->SwitchCurrentAndNextCars();
    EXPECT_EQ(spawner->currentCar, TCars::TractorRed);

    ArrowController::At({8, 4})->OnTap();
    // It starts the game: every arrow is open and the cars can be swapped.
    EXPECT_FALSE(game->IsTutorialActived);
    // Compared with the number of arrows in the scene, so the check holds for any ring size.
    EXPECT_EQ(OpenArrows().size(), engine::FindObjectsOfType<ArrowController>().size());
    EXPECT_FALSE(tutorial->steps[0]->GOStep->activeSelf());
    // The next step waits for the board to settle, and its hand for 5 s without a shot.
    EXPECT_EQ(tutorial->step, 1);
    // isActivated is read through the derived type; a null result means the second step is of
    // another kind.
    const auto* second = dynamic_cast<const Puzzle::LoopStepController*>(tutorial->steps[1].Get());
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isActivated);
    ASSERT_TRUE(RunUntil([second] { return second->isActivated; }, 300));
    EXPECT_FALSE(second->GOStep->activeSelf());
    // Just past the 5 s, counted from the activation seen above; the hand was still hidden at that
    // point.
    RunFor(5.1);
    EXPECT_TRUE(second->GOStep->activeSelf());

    // The first shot has to be over and a new car loaded before the second tap can shoot.
    ASSERT_TRUE(RunUntil(Ready, 60));
    ArrowController::At({4, 0})->OnTap();
    // Equal to the number of steps, so the tutorial has run past its last one.
    EXPECT_EQ(tutorial->step, 2);
    // A step after the start step leaves its arrow open.
    EXPECT_EQ(OpenArrows().size(), engine::FindObjectsOfType<ArrowController>().size());
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"8", "9", "10"}));
}

TEST(LevelTutorialFileTest, ATutorialWithABadStepOrNoStartIsLeftOutWhole) {
    using nlohmann::json;
    struct Case {
        const char* steps;
        const char* error;  // empty: kept
    };
    for (const Case& c : {
             // A step without a kind is accepted when it has an arrow; the rejected cases each
             // break one rule.
             Case{R"([{"arrow": [8, 4], "isStartGame": true}])", ""},
             Case{R"([{"kind": "UIStep", "booster": "TowTruck", "isStartGame": true}])", ""},
             Case{R"([{"arrow": [8, 4]}])", "no step starts the game"},
             Case{R"([{"kind": "Jump", "arrow": [8, 4], "isStartGame": true}])", "kind \"Jump\""},
             Case{R"([{"kind": "LoopStep", "isStartGame": true}])", "an arrow step needs"},
             Case{R"([{"kind": "UIStep", "booster": "Rocket", "isStartGame": true}])",
                  "a booster step needs"},
             Case{R"([{"arrow": [8, 4], "isStartGame": "yes"}])", "isStartGame is not true or false"},
             Case{R"([])", "has no steps"},
         }) {
        SCOPED_TRACE(c.steps);
        // The explicit array keeps the braces from being read as an object: the result is one
        // tutorial for level 4, {"tutorials": [{"level": 4, "steps": [...]}]}.
        const json asset = {{"tutorials", json::array({{{"level", 4}, {"steps", json::parse(c.steps)}}})}};
        std::vector<std::string> errors;
        const std::vector<Puzzle::LevelTutorialData> kept = Puzzle::LevelTutorialFile::Parse(asset, errors);
        if (std::string(c.error).empty()) {
            EXPECT_EQ(kept.size(), 1u);
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_TRUE(kept.empty());
            // One bad tutorial gives exactly one error, and the check is fatal because errors[0]
            // is read next. The expected text needs only to occur somewhere in it.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        }
    }
}

}  // namespace
