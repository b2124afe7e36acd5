/*
 * Loads the farm scene and checks which windows it opens with: gameplay and top bar visible,
 * settings hidden. The top bar's contents depend on a stored preference, so the test reads them
 * twice, before and after marking the tutorial complete.
 */
#include "scenes/merge_main_scene.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "foundation/ui/game_ui_manager.h"
#include "foundation/ui/top_bars_window.h"
#include "scenes/scene_list.h"

namespace {

using GUIManager::GameUIManager;
using GUIManager::WindowType;

class MergeMainSceneTest : public engine::test::WorldTest {
  protected:
    MergeMainSceneTest() { scenes::RegisterAll(); }
};

TEST_F(MergeMainSceneTest, TheFarmShowsItsPlayScreenAndTopBarWithBarsAfterTheTutorial) {
    ASSERT_TRUE(LoadScene("MergeMainScene"));
    Step();
    ASSERT_NE(GameUIManager::GetWindow(WindowType::Gameplay), nullptr);
    EXPECT_TRUE(GameUIManager::GetWindow(WindowType::Gameplay)->IsVisible());
    ASSERT_NE(GameUIManager::GetWindow(WindowType::Settings), nullptr);
    EXPECT_FALSE(GameUIManager::GetWindow(WindowType::Settings)->IsVisible());
    // GetWindow's result is cast to reach the bars; a missing window and one of another class both
    // end as null here.
    auto* topBar = dynamic_cast<GUIManager::TopBarsWindow*>(GameUIManager::GetWindow(WindowType::TopBar));
    ASSERT_NE(topBar, nullptr);
    EXPECT_TRUE(topBar->IsVisible());
    EXPECT_FALSE(topBar->coinsBar->enabled());  // the tutorial is not complete yet

    engine::Preferences::SetInt("tutorial_complete", 1);
    // Shown again after the preference changes, as the bars are expected to follow it from this
    // call on, with no frame stepped.
    GameUIManager::Show(WindowType::TopBar);
    EXPECT_TRUE(topBar->coinsBar->enabled());
    EXPECT_TRUE(topBar->settingsButton->gameObject().activeSelf());
}

}  // namespace
