/*
 * Checks that a follower ends up at its target's position plus a fixed offset after the target has
 * moved.
 */
#include "farm_map/cells/follow_transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"

namespace MetaWorld {
namespace {

class FollowTransformTest : public engine::test::WorldTest {};

TEST_F(FollowTransformTest, KeepsItsOffsetFromTheTargetAtEachFixedStep) {
    auto* target = engine::GameObject::Create("Dog");
    auto* follower = engine::GameObject::Create("Bubble")->AddComponent<FollowTransform>();
    follower->offset = {0.0f, 1.5f, -1.0f};
    follower->target = target;
    Step();
    target->transform().SetPosition({2.0f, 3.0f, 0.0f});
    // Long enough to take in a fixed step; (2, 3, 0) plus (0, 1.5, -1) gives (2, 4.5, -1).
    RunFor(0.05);
    EXPECT_EQ(follower->gameObject().transform().position(), (engine::Vector3{2.0f, 4.5f, -1.0f}));
}

}  // namespace
}  // namespace MetaWorld
