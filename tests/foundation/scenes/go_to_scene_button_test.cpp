/*
 * Checks that a tap on the button makes the scene loader switch to the button's target, and that
 * without a loader the request fails with a logged error. The tap test first lets the loader
 * finish its own switch, then builds the interface and steps once before tapping.
 */
#include "foundation/scenes/go_to_scene_button.h"

#include <gtest/gtest.h>

#include "engine/scenes/scene_manager.h"
#include "foundation/scenes/go_to_scene.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/loader_rig.h"

namespace {

using hayloft::testing::SceneLoader;

class GoToSceneButtonTest : public engine::test::UiTest {};

TEST_F(GoToSceneButtonTest, ATapSwitchesToItsTarget) {
    hayloft::testing::RegisterLoaderRigScenes();
    ASSERT_TRUE(LoadScene("LoaderScene"));
    // Building the interface earlier would lose it with the loader scene, and the tap would meet a
    // switch still under way.
    ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance()->IsIdle(); }));
    // The farm's own interface: the fixture's event system went with the loader scene.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = MakeCanvas("Hud");
    engine::Button* button = MakeButton("ToPuzzle", canvas->gameObject(), {540, 300}, {200, 100});
    button->gameObject().AddComponent<GoToSceneButton>()->target = "Puzzle";
    Step();

    gestures().Tap({540, 300});
    EXPECT_TRUE(log().Contains("Switching to scene: Puzzle"));
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "Puzzle"; }));
}

TEST_F(GoToSceneButtonTest, WithoutALoaderNothingSwitchesAndTheReasonIsLogged) {
    // No loader scene is loaded in this test, so the button and the plain GoToScene component both
    // have to return false.
    auto* button = engine::GameObject::Create("ToPuzzle")->AddComponent<GoToSceneButton>();
    button->target = "Puzzle";
    EXPECT_FALSE(button->Click());
    EXPECT_FALSE(engine::GameObject::Create("Go")->AddComponent<GoToScene>()->GoTo("Puzzle"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "there is no scene loader"));
}

}  // namespace
