/*
 * Checks the menu's handlers: two that give the scene loader a new target and two that write or
 * remove the intro preference. SetUp loads the loader scene first, because the play test reads the
 * target from the loader's instance.
 */
#include "foundation/scenes/loader_scene_button.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "tests/support/loader_rig.h"

namespace {

using hayloft::testing::SceneLoader;

class LoaderSceneButtonTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        hayloft::testing::RegisterLoaderRigScenes();
        for (const char* name : {"MergeMainScene", "SampleScene"}) {
            engine::SceneManager::RegisterScene(name, [] {});
        }
        ASSERT_TRUE(LoadScene("LoaderScene"));
        button_ = engine::GameObject::Create("Menu")->AddComponent<LoaderSceneButton>();
    }

    LoaderSceneButton* button_ = nullptr;
};

TEST_F(LoaderSceneButtonTest, PlayGoesToTheFarmOrThePuzzles) {
    button_->PlayGame();
    EXPECT_EQ(SceneLoader::Instance()->GetTargetScene(), "MergeMainScene");
    // No frame passes between the two requests, so the second replaces the target while the first
    // switch is still under way.
    button_->PlayInGame();
    EXPECT_EQ(SceneLoader::Instance()->GetTargetScene(), "SampleScene");
}

TEST_F(LoaderSceneButtonTest, OffSkipsTheIntroAndOnPlaysItAgain) {
    button_->OffIntro();
    // The fallback of -1 tells an absent key from a stored 0 or 1.
    EXPECT_EQ(engine::Preferences::GetInt("intro_3d", -1), 1);
    button_->OnIntro();
    // The intro reads an absent key as never seen.
    EXPECT_EQ(engine::Preferences::GetInt("intro_3d", -1), -1);
}

}  // namespace
