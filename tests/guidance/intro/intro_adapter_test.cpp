/*
 * Checks that an adapter holds an intro one step after its creation while nothing is stored under
 * intro_3d, and none once a value is.
 */
#include "guidance/intro/intro_adapter.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"

namespace {

class IntroAdapterTest : public engine::test::WorldTest {
  protected:
    IntroAdapterTest() {
        engine::Resources::RegisterTemplate("IntroContent", [](engine::GameObject&) {});
    }
    // Each call adds another adapter and steps the world before its Intro() is looked at.
    MetaWorld::IntroAdapter& Start() {
        auto* adapter = engine::GameObject::Create("Intro")->AddComponent<MetaWorld::IntroAdapter>();
        Step();
        return *adapter;
    }
};

TEST_F(IntroAdapterTest, PlaysTheIntroOnlyWhileNoneWasSeen) {
    EXPECT_NE(Start().Intro(), nullptr);
    engine::Preferences::SetInt("intro_3d", 0);  // skipped or seen: any stored value
    EXPECT_EQ(Start().Intro(), nullptr);
}

}  // namespace
