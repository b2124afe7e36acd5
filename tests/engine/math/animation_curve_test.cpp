#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteBetweenKeysFromValuesAndTangents) {
    const AnimationCurve easeInOut = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.25f), 0.15625f);  // smoothstep: flat tangents

    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 2.5f);

    // Leaving the first key with slope 2, arriving flat: h10 * dt * 2 + h01 = 0.25 + 0.5.
    const AnimationCurve steep{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
    EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 0.75f);
}

TEST(AnimationCurve, ClampsOutsideItsKeysAndStepsOnInfiniteTangents) {
    const AnimationCurve curve{Keyframe(1.0f, 3.0f), Keyframe(0.0f, 1.0f)};  // sorted on the way in
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 3.0f);

    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped{Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 5.0f)};
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 5.0f);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve one;
    EXPECT_EQ(one.AddKey(Keyframe(0.5f, 7.0f)), 0);
    EXPECT_EQ(one.AddKey(Keyframe(0.5f, 8.0f)), -1);  // that time is taken
    EXPECT_FLOAT_EQ(one.Evaluate(0.0f), 7.0f);
}

// Copies share their keys (every map item keeps the same easings) but a key added to one is the
// other's no more.
TEST(AnimationCurve, ACopyKeepsItsKeysWhenTheOriginalChanges) {
    AnimationCurve original = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve copy = original;
    EXPECT_EQ(original.AddKey(Keyframe(0.5f, 0.9f)), 1);
    EXPECT_EQ(original.length(), 3u);
    EXPECT_FLOAT_EQ(original.Evaluate(0.5f), 0.9f);
    EXPECT_EQ(copy.length(), 2u);
    EXPECT_FLOAT_EQ(copy.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(copy.AddKey(Keyframe(1.0f, 2.0f)), -1);  // refused: nothing changes
    EXPECT_FLOAT_EQ(copy.Evaluate(1.0f), 1.0f);
    EXPECT_TRUE(AnimationCurve().keys().empty());
}

}  // namespace
