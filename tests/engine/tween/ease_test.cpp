/*
 * Checks EaseValue in three ways: against a table of known results, at the ends of the progress
 * range for the whole run of eases, and with changed options. The table calls leave the options
 * out, so they also pin the default overshoot and elastic period; changing a default would break
 * those rows.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ease;
using engine::EaseValue;

// One row of the table below; the name serves the failure message.
struct Point {
    Ease ease;
    const char* name;
    float t;
    float expected;
};

// Values of the standard easing functions at known points.
constexpr Point kPoints[] = {
    {Ease::Linear, "Linear", 0.3f, 0.3f},
    {Ease::InSine, "InSine", 0.5f, 0.29289322f},
    {Ease::OutSine, "OutSine", 0.5f, 0.70710678f},
    {Ease::InOutSine, "InOutSine", 0.25f, 0.14644661f},
    {Ease::InQuad, "InQuad", 0.5f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f},
    {Ease::InOutQuad, "InOutQuad", 0.75f, 0.875f},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.25f, 0.0625f},
    {Ease::InQuart, "InQuart", 0.5f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.5f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.75f, 0.96875f},
    {Ease::InQuint, "InQuint", 0.5f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.5f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.25f, 0.015625f},
    {Ease::InExpo, "InExpo", 0.5f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.5f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.25f, 0.015625f},
    {Ease::InCirc, "InCirc", 0.5f, 0.13397460f},
    {Ease::OutCirc, "OutCirc", 0.5f, 0.86602540f},
    {Ease::InOutCirc, "InOutCirc", 0.25f, 0.066987298f},
    {Ease::InBack, "InBack", 0.5f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.5f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.25f, -0.09968184f},
    {Ease::InElastic, "InElastic", 0.5f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.5f, 1.015625f},
    {Ease::OutElastic, "OutElastic", 0.1f, 1.25f},
    {Ease::InOutElastic, "InOutElastic", 0.25f, 0.011969444f},
    {Ease::InBounce, "InBounce", 0.5f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.5f, 0.765625f},
    {Ease::OutBounce, "OutBounce", 0.25f, 0.47265625f},
    {Ease::InOutBounce, "InOutBounce", 0.25f, 0.1171875f},
};

// The InOut eases are probed at 0.25 or 0.75, since by symmetry they all give 0.5 in the middle,
// which would tell nothing apart. At 0.25 InOutQuad has done half of InQuad at 0.5: 0.25 / 2 =
// 0.125.
TEST(Ease, GivesTheStandardValuesAtKnownPoints) {
    for (const Point& p : kPoints) {
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << p.name << " at " << p.t;
    }
}

TEST(Ease, StartsAtZeroEndsAtOneAndClampsProgress) {
    // Walks the enum by number, so it relies on values without gaps between these two; an ease
    // placed after InOutBounce would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(EaseValue(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.0f), 1.0f) << e;
        // Progress is clamped, not the result: OutBack in the table still goes above 1.
        EXPECT_FLOAT_EQ(EaseValue(ease, -2.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(EaseValue(ease, 3.0f), 1.0f) << e;
    }
}

TEST(Ease, TakesTheOvershootOfBackAndTheShapeOfElastic) {
    engine::EaseOptions none;
    none.overshoot = 0.0f;  // a plain cubic
    // InBack is t * t * ((s + 1) * t - s) for overshoot s; with s = 0 that leaves t cubed, 0.125
    // at 0.5.
    EXPECT_FLOAT_EQ(EaseValue(Ease::InBack, 0.5f, none), 0.125f);

    engine::EaseOptions wide;
    wide.period = 0.4f;  // one ring of 0.4: at t = 0.1 + 0.4 / 4 the out-ease peaks
    // The decay at 0.2 is 2^(-10 * 0.2) = 0.25 and the sine is at its top there, so the value
    // stands 0.25 above the end.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.2f, wide), 1.0f + 0.25f, 1e-5f);
}

}  // namespace
