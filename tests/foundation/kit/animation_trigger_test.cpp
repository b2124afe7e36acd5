/*
 * Plays a clip on an Animator and checks that its event runs the callbacks in one list and leaves
 * the other list alone, which a direct Trigger call then runs.
 */
#include "foundation/kit/animation_trigger.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"

namespace {

class AnimationTriggerTest : public engine::test::WorldTest {};

TEST_F(AnimationTriggerTest, TheClipsEventsReachTheBoundCallbacks) {
    auto* card = engine::GameObject::Create("Card");
    auto* animator = card->AddComponent<engine::Animator>();
    ASSERT_TRUE(animator->SetController("SampleCard"));
    auto* trigger = card->AddComponent<Zeth::AnimationTrigger>();
    int unlocked = 0;
    int triggered = 0;
    trigger->unlockTriggered.push_back([&unlocked] { ++unlocked; });
    trigger->animationTriggered.push_back([&triggered] { ++triggered; });
    Step();
    animator->Play("Flip");  // its event "Unlock" comes at 0.5 s
    // Stops 0.1 s past the event, so exactly one call is due by then.
    RunFor(0.6);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(triggered, 0);
    trigger->Trigger();
    EXPECT_EQ(triggered, 1);
}

}  // namespace
