/*
 * Loads the game's first scene in a test world and checks when the game counts as ready and which
 * stored settings that scene applies. Both tests start with app::LoadFirstScene and run frames
 * until the returned operation is done. The first test then goes on to readiness, which comes
 * later than the end of that load.
 */
#include "app/game_run.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/render/quality_settings.h"
#include "engine/scenes/async_operation.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "farm_map/facade/map_adapter.h"
#include "foundation/scenes/ui_fader.h"

namespace {

class GameRunTest : public engine::test::WorldTest {};

TEST_F(GameRunTest, TheGameIsReadyOnceItHasArrivedOnTheFarmTheLoadingScreenHasGoneAndTheItemsAreBack) {
    const auto firstScene = app::LoadFirstScene();
    ASSERT_NE(firstScene, nullptr);
    ASSERT_TRUE(RunUntil([&] { return firstScene->isDone(); }, 10));
    EXPECT_FALSE(app::IsReady(*firstScene));  // still in the loader scene, behind the logo

    ASSERT_TRUE(app::RunUntilReady(world(), *firstScene));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MergeMainScene");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Prototype::SceneLoaderCore::Helpers::UIFader::Instance()->IsShown());
    // Asserted rather than expected, because the next line calls through this pointer.
    ASSERT_NE(MetaWorld::MapAdapter::Instance(), nullptr);
    EXPECT_TRUE(MetaWorld::MapAdapter::Instance()->IsRestored());
    // Readiness is checked every frame: not a frame is run past it.
    EXPECT_TRUE(app::IsReady(*firstScene));
}

TEST_F(GameRunTest, TheFirstSceneAppliesTheStoredGraphicsSettings) {
    engine::Preferences::SetInt("user_target_frame_rate", 30);
    engine::Preferences::SetInt("user_master_texture_limit", 2);
    const auto firstScene = app::LoadFirstScene();
    ASSERT_NE(firstScene, nullptr);
    // Loading has only been asked for here, so the default rate still stands; the 30 checked below
    // comes from the frames run in between.
    EXPECT_EQ(engine::Application::targetFrameRate(), engine::Application::kDefaultTargetFrameRate);
    ASSERT_TRUE(RunUntil([&] { return firstScene->isDone(); }, 10));
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);  // nothing stored: the default
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 2);
}

}  // namespace
