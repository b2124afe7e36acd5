/*
 * Checks that the scene's animation component makes each controller in its list show up once the
 * objects start. The controllers are built and listed before the first Step, and the skeletons are
 * read after it.
 */
#include "foundation/scenes/loader_scene_animation.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "tests/support/loader_rig.h"

namespace {

using Animations::AnimationController;
using Animations::AnimationNames;

class LoaderSceneAnimationTest : public engine::test::WorldTest {};

TEST_F(LoaderSceneAnimationTest, EveryControllerShowsUpWhenItStarts) {
    auto* scene = engine::GameObject::Create("LoaderBackground");
    auto* animation = scene->AddComponent<LoaderSceneAnimation>();
    for (const char* name : {"Barn", "Tractor"}) {
        auto* object = engine::GameObject::Create(name, scene);
        hayloft::testing::AddLoadingSkeleton(*object);
        auto* controller = object->AddComponent<AnimationController>();
        // Idle stands first on purpose of the check: playing whatever entry comes first would
        // fail, so ShowUp has to be picked by its kind.
        controller->animations = {{AnimationNames::Idle, -1, "Idle"}, {AnimationNames::ShowUp, 0, "ShowUp"}};
        animation->animationControllers.emplace_back(controller);
    }
    Step();
    for (const auto& controller : animation->animationControllers) {
        EXPECT_EQ(controller->GetComponent<engine::SkeletonAnimation>()->AnimationName(), "ShowUp");
    }
}

}  // namespace
