/*
 * Checks helpers that kill tweens, singly or as sets. A tween can go into one common set or into a
 * set under an integer key; adding hands the tween back, so a test can watch it die with its set.
 * The sets are static, so ended tweens would pile up if adding did not drop them.
 */
#include "foundation/kit/q_virtual.h"

#include <gtest/gtest.h>

#include "engine/testing/world_test.h"
#include "engine/tween/tweens.h"

namespace {

using Zeth::QVirtual;

class QVirtualTest : public engine::test::WorldTest {
  protected:
    static engine::Tweener Idle() {
        return engine::Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {});
    }
};

TEST_F(QVirtualTest, KillingWithCompletionRunsTheKillCallbackInPlaceOfTheTweensOwn) {
    int own = 0;
    int killed = 0;
    engine::Tween tween = Idle().OnComplete([&own] { ++own; });
    // With completion asked for, only the callback given here runs; the tween's own would raise
    // own to 1.
    QVirtual::KillTween(tween, true, [&killed] { ++killed; });
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(own, 0);
    EXPECT_EQ(killed, 1);

    QVirtual::KillTween(tween, true, [&killed] { ++killed; });  // dead: nothing at all
    QVirtual::KillTween({}, false, [&killed] { ++killed; });
    EXPECT_EQ(killed, 1);

    float value = 0.0f;
    engine::Tween halfway = engine::Tweens::Float(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })
                                .SetEase(engine::Ease::Linear)
                                .OnComplete([&own] { ++own; });
    RunFor(0.5);
    // Half of the 1 s has passed. Without completion the value stays near 0.5 instead of jumping
    // to 1, and the callback still runs.
    QVirtual::KillTween(halfway, false, [&killed] { ++killed; });
    EXPECT_NEAR(value, 0.5f, 0.02f);  // killed where it stood
    EXPECT_EQ(own, 0);
    EXPECT_EQ(killed, 2);
}

TEST_F(QVirtualTest, SetsAreKilledTogetherAndKeepOnlyLiveTweens) {
    engine::Tween kept = QVirtual::AddToQueue(Idle());
    engine::Tween keyed = QVirtual::AddToQueueT(3, Idle());
    engine::Tween other = QVirtual::AddToQueueT(4, Idle());
    QVirtual::KillQueueT(99);  // never used: nothing
    EXPECT_TRUE(keyed.IsActive());

    QVirtual::KillQueueT(3);
    EXPECT_FALSE(keyed.IsActive());
    EXPECT_FALSE(QVirtual::TweenQueueT().contains(3));
    EXPECT_TRUE(other.IsActive());

    QVirtual::KillAll();
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(other.IsActive());
    // KillAll empties the keyed set but keeps its key, whereas KillQueueT(3) removed the key as
    // well.
    ASSERT_TRUE(QVirtual::TweenQueueT().contains(4));
    EXPECT_TRUE(QVirtual::TweenQueueT().at(4).empty());
    EXPECT_TRUE(QVirtual::TweenQueue().empty());

    // Tweens that ended on their own leave the set when the next is added.
    for (int i = 0; i < 10; ++i) {
        (void)QVirtual::AddToQueue(engine::Tweens::DelayedCall(0.01f, [] {}));
        // Each delayed call is over after 0.01 s, so all ten have ended before the last add.
        RunFor(0.1);
    }
    (void)QVirtual::AddToQueue(Idle());
    EXPECT_EQ(QVirtual::TweenQueue().size(), 1u);
}

}  // namespace
