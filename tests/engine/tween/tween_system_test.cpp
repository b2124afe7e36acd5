/*
 * Checks how tweens live and die inside a running world: what ends them, which clock drives them
 * and how their slots are reused. A test builds game objects, starts tweens through Tweens, runs
 * quarter-second frames and then reads the tweened values and the returned handles. A handle can
 * outlive its tween, so the tests ask IsActive() instead of taking it for granted. Destruction
 * takes effect at the end of a frame, so a Destroy() is followed by another frame before its
 * results are read.
 */
#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace {

using engine::Ease;
using engine::Tweener;
using engine::Tweens;

// Stands in for a sprite renderer or a filled image.
class Tinted final : public engine::Component {
  public:
    [[nodiscard]] engine::Color color() const { return color_; }
    void SetColor(engine::Color c) { color_ = c; }
    [[nodiscard]] float fillAmount() const { return fill_; }
    void SetFillAmount(float f) { fill_ = f; }

  private:
    // White has an alpha of 1 and the fill starts at 0, so a linear fade to 0 and a fill to 1 both
    // stand at 0.5 halfway.
    engine::Color color_ = engine::Color::white();
    float fill_ = 0.0f;
};

// Stands in for a canvas group.
struct Group {
    [[nodiscard]] float alpha() const { return value; }
    void SetAlpha(float a) { value = a; }
    float value = 1.0f;
};

class TweenSystemTest : public engine::test::WorldTest {
  protected:
    // Runs n frames of a quarter second, so a tween of 1 s needs four of them.
    void Frames(int n) { Step(n, 0.25); }
};

TEST_F(TweenSystemTest, ATweenDiesWithTheObjectItIsBoundTo) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child", parent);
    int kills = 0;
    Tweener own =
        Tweens::MoveX(parent->transform(), 5.0f, 1.0f).SetEase(Ease::Linear).OnKill([&] { ++kills; });
    Tweener below = Tweens::Scale(child->transform(), 3.0f, 1.0f).OnKill([&] { ++kills; });
    float seen = 0.0f;
    Tweener bound = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { seen = v; }).SetLink(child);
    Frames(1);

    engine::Destroy(parent);
    EXPECT_TRUE(own.IsActive());  // until the end of the frame
    Frames(1);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(below.IsActive());
    EXPECT_FALSE(bound.IsActive());
    // The bound tween dies too but has no OnKill, so the count is two and not three.
    EXPECT_EQ(kills, 2);
    // Had the callback tween outlived its link, the next two frames would have moved seen on from
    // this value.
    const float last = seen;
    Frames(2);
    EXPECT_FLOAT_EQ(seen, last);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenSystemTest, ComponentTweensDieWithTheComponent) {
    auto* object = engine::GameObject::Create("Sprite");
    auto* tinted = object->AddComponent<Tinted>();
    Tweener fade = Tweens::Fade(*tinted, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweener fill = Tweens::FillAmount(*tinted, 1.0f, 1.0f).SetEase(Ease::Linear);
    // Aims at red 0 and is killed before the first frame, so the red of 1 checked below would drop
    // if it still ran.
    Tweener color = Tweens::Color(*tinted, engine::Color(0.0f, 0.0f, 1.0f, 0.0f), 1.0f);
    color.Kill();
    Frames(2);
    EXPECT_FLOAT_EQ(tinted->color().a, 0.5f);
    EXPECT_FLOAT_EQ(tinted->color().r, 1.0f);  // fading leaves the colour alone
    EXPECT_FLOAT_EQ(tinted->fillAmount(), 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(tinted));

    engine::Destroy(tinted);
    Frames(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(tinted));

    Group group;  // not a component: keyed by it, not bound
    (void)Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(group.value, 0.5f);
    // Kill() returns the number of tweens it ended, and it stops this one before the local it
    // writes to goes out of scope.
    EXPECT_EQ(Tweens::Kill(&group), 1);
}

TEST_F(TweenSystemTest, AnInnerTweenOfADestroyedObjectLeavesItsSequenceRunning) {
    auto* gone = engine::GameObject::Create("Gone");
    auto* kept = engine::GameObject::Create("Kept");
    bool completed = false;
    // Both moves span the same half second, so two frames finish the sequence although one target
    // is destroyed after the first.
    engine::Sequence sequence = Tweens::Sequence()
                                    .Append(Tweens::MoveX(gone->transform(), 1.0f, 0.5f))
                                    .Join(Tweens::MoveX(kept->transform(), 1.0f, 0.5f).SetEase(Ease::Linear))
                                    .OnComplete([&] { completed = true; });
    Frames(1);
    engine::Destroy(gone);
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(kept->transform().position().x, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSystemTest, UnscaledTweensRunAtTimeScaleZero) {
    auto* object = engine::GameObject::Create("Panel");
    Tweener unscaled = Tweens::MoveX(object->transform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Tweener scaled = Tweens::MoveY(object->transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    std::vector<std::string> calls;
    (void)Tweens::DelayedCall(
        0.5f, [&] { calls.push_back("real"); }, engine::TimeMode::Real);
    (void)Tweens::DelayedCall(0.5f, [&] { calls.push_back("game"); });
    // Set before any frame has run, so game time stands at 0 while real time moves on.
    engine::Time::SetTimeScale(0.0f);

    Frames(2);
    EXPECT_FLOAT_EQ(object->transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(object->transform().position().y, 0.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    EXPECT_TRUE(scaled.IsPlaying());

    // One frame now adds 0.5 s of game time but still 0.25 s of real time: x goes from 0.5 to
    // 0.75, y from 0 to 0.5, and the game call falls due.
    engine::Time::SetTimeScale(2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(object->transform().position().x, 0.75f);
    EXPECT_FLOAT_EQ(object->transform().position().y, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "game"}));
    EXPECT_TRUE(unscaled.IsActive());
}

TEST_F(TweenSystemTest, KillsEveryTweenOfATarget) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    (void)Tweens::MoveX(a->transform(), 4.0f, 1.0f);
    (void)Tweens::Scale(a->transform(), 2.0f, 1.0f);
    Tweener other = Tweens::MoveX(b->transform(), 4.0f, 1.0f);
    Frames(1);

    EXPECT_TRUE(Tweens::IsTweening(&a->transform()));
    EXPECT_EQ(Tweens::Kill(&a->transform(), true), 2);
    EXPECT_FLOAT_EQ(a->transform().position().x, 4.0f);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 2.0f);
    EXPECT_FALSE(Tweens::IsTweening(&a->transform()));
    EXPECT_TRUE(other.IsActive());
    // The tween of b is still alive here, so a null target has to match nothing, not everything.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);

    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenSystemTest, AHandleFromAnEarlierWorldFindsNothing) {
    auto* object = engine::GameObject::Create("Mover");
    Tweener old = Tweens::MoveX(object->transform(), 1.0f, 10.0f);
    Restart();
    auto* fresh = engine::GameObject::Create("Mover");
    Tweener now = Tweens::MoveX(fresh->transform(), 1.0f, 10.0f);
    // The index alone cannot tell the two tweens apart, so killing through the old handle must
    // leave the new tween in that slot running.
    EXPECT_EQ(old.id().index, now.id().index);  // the same slot
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_TRUE(now.IsActive());
}

TEST_F(TweenSystemTest, ReusesTheSlotsOfDeadTweens) {
    auto* object = engine::GameObject::Create("Mover");
    // Each tween lasts exactly one frame, so its slot is free before the next one is made. Without
    // reuse the last index would be 100.
    for (int i = 0; i < 100; ++i) {
        (void)Tweens::MoveX(object->transform(), 1.0f, 0.25f);
        Frames(1);
    }
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    Tweener last = Tweens::MoveX(object->transform(), 1.0f, 0.25f);
    EXPECT_EQ(last.id().index, 0u);
}

}  // namespace
