// "SampleScene" as the game loads it: the level that "CurrentLevel" names, drawn around the middle
// of the screen with every piece in its picture once the cars have shown up.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/draw_command.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/ui/event_system.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"
#include "foundation/scenes/go_to_scene_button.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/rules/game_controller.h"
#include "scenes/scene_list.h"

namespace {

class SampleSceneTest : public engine::test::WorldTest {};

TEST_F(SampleSceneTest, TheLevelIsDrawnInTheMiddleWithItsCarsOnceTheyShowUp) {
    scenes::RegisterAll();
    engine::Preferences::SetInt("CurrentLevel", 2);
    ASSERT_TRUE(LoadScene("SampleScene"));
    ASSERT_NE(InGame::GameController::Instance(), nullptr);
    Step();
    // Before they show up the cars are not seen.
    EXPECT_EQ(renderBackend().Find("CowUp"), nullptr);
    // The level starts after its goal preview (the cows, 1 s + 2 s).
    ASSERT_TRUE(
        RunUntil([] { return engine::Preferences::GetString("puzzle_verifier_state") == "Start"; }, 360));
    RunFor(1.0);  // the last car's show-up

    for (const char* sprite : {"CowUp", "TractorYellowDown", "TractorYellowRight", "TractorRedUp",
                               "TractorRedDown", "TractorBlueRight", "ArrowSwitchDirectionDown",
                               "ArrowSwitchDirectionLeft", "LaunchArrow", "PuzzleTile"}) {
        const engine::DrawCommand* drawn = renderBackend().Find(sprite);
        ASSERT_NE(drawn, nullptr) << sprite;
        EXPECT_GT(drawn->center.x, 0.0f) << sprite;
        EXPECT_LT(drawn->center.x, static_cast<float>(engine::Screen::width())) << sprite;
    }
    // The cow at (4, 4) is the board's middle cell of a 7 x 7 level: the middle of the screen.
    const engine::DrawCommand* cow = renderBackend().Find("CowUp");
    EXPECT_NEAR(cow->center.x, static_cast<float>(engine::Screen::width()) / 2.0f, 1.0f);
    EXPECT_NEAR(cow->center.y, static_cast<float>(engine::Screen::height()) / 2.0f, 1.0f);
    // The whole grid with its ring is on the screen.
    const InGame::TileManager* tiles = InGame::TileManager::Instance();
    ASSERT_NE(tiles, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    for (const InGame::IntVector2 corner : {InGame::IntVector2{0, 0}, InGame::IntVector2{8, 8}}) {
        const engine::Vector3 screen =
            camera->WorldToScreenPoint(tiles->GetTile(corner)->transform().position());
        EXPECT_GT(screen.x, 0.0f);
        EXPECT_LT(screen.x, static_cast<float>(engine::Screen::width()));
    }
}

TEST_F(SampleSceneTest, AfterTheLastLevelIsWonTheSceneBuildsLevel30Again) {
    scenes::RegisterAll();
    engine::Preferences::SetInt("CurrentLevel", 45);
    MetaWorld::MergePuzzleUtility::AdvancePuzzleLevel();
    ASSERT_TRUE(LoadScene("SampleScene"));
    const InGame::GameController* game = InGame::GameController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->levels.size(), 45u);
    EXPECT_EQ(game->currentLevel, 30);
    ASSERT_NE(game->level.Get(), nullptr);
    EXPECT_EQ(game->level->name(), "Level_030");
}

TEST_F(SampleSceneTest, ThePuzzleMenuHasItsWayBackToTheFarm) {
    scenes::RegisterAll();
    ASSERT_TRUE(LoadScene("MainMenu"));
    const auto* back = engine::FindObjectOfType<GoToSceneButton>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->target, "MergeMainScene");
    EXPECT_NE(engine::EventSystem::current(), nullptr);
}

}  // namespace
