/*
 * Follows a game start that passes through a logo scene: the loader switches to it, and the script
 * created there asks for the farm after one second of real time. Each wait continues where the
 * last one ended, so the order of the steps matters.
 */
#include "foundation/scenes/logo_script.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scenes/scene_manager.h"
#include "engine/testing/world_test.h"
#include "tests/support/loader_rig.h"

namespace {

using hayloft::testing::TLoadingScreen;
using hayloft::testing::UIFader;

class LogoScriptTest : public engine::test::WorldTest {
  protected:
    LogoScriptTest() {
        hayloft::testing::RegisterLoaderRigScenes("Farm", "Logo");
        // Gives the logo scene its only object, whose script starts the second switch.
        engine::SceneManager::RegisterScene(
            "Logo", [] { engine::GameObject::Create("Logo")->AddComponent<LogoScript>(); });
    }
};

TEST_F(LogoScriptTest, TheLogoSceneComesFirstAndMovesOnAfterASecondOfRealTime) {
    ASSERT_TRUE(LoadScene("LoaderScene"));
    EXPECT_TRUE(log().Contains("Switching to scene: Logo"));
    EXPECT_EQ(UIFader::Instance()->currentLoadingScreen(), TLoadingScreen::MainLogo);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "Logo"; }));

    // Most of the first half second stands still for game time; the logo's second does not.
    RunFor(0.9);
    // The two runs straddle the one-second mark: 0.9 s is too early, 0.9 + 0.2 = 1.1 s is late
    // enough.
    EXPECT_FALSE(log().Contains("Switching to scene: Farm"));
    RunFor(0.2);
    EXPECT_TRUE(log().Contains("Switching to scene: Farm"));
    EXPECT_EQ(UIFader::Instance()->currentLoadingScreen(), TLoadingScreen::Dynamic);
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "Farm"; }));
}

}  // namespace
