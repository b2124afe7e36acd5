#include "foundation/kit/transform_pulsation_effect.h"

#include <gtest/gtest.h>

#include "engine/testing/world_test.h"
#include "engine/tween/tweens.h"
#include "tests/support/world_options.h"

namespace {

using engine::Vector3;

class TransformPulsationEffectTest : public engine::test::WorldTest {
  protected:
    // Frames of 1/100 s, so that each 0.2 s step ends on a frame.
    TransformPulsationEffectTest() : WorldTest(hayloft::testing::WithFrameTime(0.01)) {}

    engine::GameObject* Mark() {
        auto* mark = engine::GameObject::Create("Tip");
        return mark;
    }
};

TEST_F(TransformPulsationEffectTest, APulseDipsAndSwellsInFourStepsEndlessly) {
    auto* mark = Mark();
    mark->AddComponent<Zeth::TransformPulsationEffect>();
    Step();  // awake and enabled: the pulse begins, and advances from the next frame
    const float expected[] = {0.94f, 1.0f, 1.06f, 1.0f, 0.94f, 1.0f, 1.06f, 1.0f};
    for (float scale : expected) {
        Step(20);
        EXPECT_NEAR(mark->transform().localScale().x, scale, 1e-3f);
        EXPECT_NEAR(mark->transform().localScale().y, scale, 1e-3f);
        EXPECT_EQ(mark->transform().localScale().z, 1.0f);
    }
}

TEST_F(TransformPulsationEffectTest, DisablingStopsThePulseWhereItStands) {
    auto* mark = Mark();
    auto* pulse = mark->AddComponent<Zeth::TransformPulsationEffect>();
    Step(11);
    pulse->SetEnabled(false);
    const Vector3 held = mark->transform().localScale();
    EXPECT_LT(held.x, 1.0f);
    EXPECT_GT(held.x, 0.94f);
    RunFor(1.0);
    EXPECT_EQ(mark->transform().localScale(), held);
    EXPECT_FALSE(engine::Tweens::IsTweening(&mark->transform()));
}

TEST_F(TransformPulsationEffectTest, ARepeatingPulseRunsOneAtATimeAndStopsWhenDisabled) {
    auto* mark = Mark();
    auto* pulse = mark->AddComponent<Zeth::TransformPulsationEffect>();
    pulse->delayRangeMin = 0.3f;
    pulse->delayRangeMax = 0.5f;
    Step();
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 1);  // the first delayed call only
    RunFor(2.0);
    // A pulse and the next delayed call; earlier endless pulses do not linger beside the newest.
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 2);
    pulse->SetEnabled(false);
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
    const Vector3 held = mark->transform().localScale();
    RunFor(2.0);
    EXPECT_EQ(mark->transform().localScale(), held);

    pulse->SetEnabled(true);  // every enabling starts anew
    RunFor(2.0);
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 2);
    engine::Destroy(mark);
    Step();
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
}

}  // namespace
