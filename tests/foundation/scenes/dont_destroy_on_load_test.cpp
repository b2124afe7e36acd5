/*
 * Checks that the component, placed on a child, keeps its whole hierarchy alive through a scene
 * load while an unrelated object is destroyed. Ref handles make this observable: Get() yields null
 * once the object has gone.
 */
#include "foundation/scenes/dont_destroy_on_load.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/scenes/scene_manager.h"
#include "engine/testing/world_test.h"

namespace {

class DontDestroyOnLoadTest : public engine::test::WorldTest {};

TEST_F(DontDestroyOnLoadTest, TheWholeHierarchyOfItsObjectOutlivesASceneLoad) {
    engine::SceneManager::RegisterScene("Next", [] {});
    auto* root = engine::GameObject::Create("Music");
    auto* child = engine::GameObject::Create("Player", root);
    // It sits on the child, so the root survives only if the component acts on the top of its
    // hierarchy.
    child->AddComponent<Tovrel::DontDestroyOnLoad>();
    const engine::Ref<engine::GameObject> kept(root);
    const engine::Ref<engine::GameObject> other(engine::GameObject::Create("Scenery"));
    Step();

    ASSERT_TRUE(LoadScene("Next"));
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_EQ(kept->sceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(other.Get(), nullptr);
}

}  // namespace
