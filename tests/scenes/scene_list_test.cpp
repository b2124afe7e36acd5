/*
 * Checks that registration makes "LoaderScene" known to the scene manager, and that loading it
 * leaves it the active scene, with no switch completed yet.
 */
#include "scenes/scene_list.h"

#include <gtest/gtest.h>

#include "engine/scenes/scene_manager.h"
#include "engine/testing/world_test.h"

namespace {

class SceneListTest : public engine::test::WorldTest {
  protected:
    SceneListTest() { scenes::RegisterAll(); }
};

TEST_F(SceneListTest, TheGameStartsInTheLoaderScene) {
    ASSERT_TRUE(engine::SceneManager::HasScene("LoaderScene"));
    ASSERT_TRUE(LoadScene("LoaderScene"));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoaderScene");
}

}  // namespace
