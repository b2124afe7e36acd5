/*
 * Follows tweens from creation to death: timing, easing, delays, loops, relative and reversed
 * runs, paths, getters and setters, and callbacks. A test takes a fresh transform, configures a
 * tween by chained calls, lets frames pass and compares the value with one worked out by hand.
 * Linear easing is chosen where the number should follow directly from the elapsed time. Callbacks
 * made with Note() write into one journal, so comparing it checks their order as well as their
 * number.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweener;
using engine::Tweens;
using engine::Vector3;

// Frames of a quarter second keep every time exact in binary.
constexpr double kFrame = 0.25;

// Compares axis by axis, so a failure names the axis that is off. The default tolerance only
// absorbs float rounding.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public engine::test::WorldTest {
  protected:
    void Frames(int n) { Step(n, kFrame); }

    // Each call creates a separate object, so a tween on one transform leaves the others alone.
    // The reference is good only while that object exists.
    engine::Transform& NewTransform(const char* name = "Mover") {
        return engine::GameObject::Create(name)->transform();
    }

    std::vector<std::string> journal_;
    // The closure owns its text but reaches the journal through this, so it must not run after the
    // fixture is gone. A call copies the text, so one callback can record several times.
    auto Note(std::string what) {
        return [this, what = std::move(what)] { journal_.push_back(what); };
    }
};

TEST_F(TweenTest, MovesToItsTargetOverItsDurationAndEnds) {
    engine::Transform& t = NewTransform();
    Tweener move = Tweens::Move(t, {4.0f, 0.0f, 0.0f}, 1.0f)
                       .SetEase(Ease::Linear)
                       .OnStart(Note("start"))
                       .OnComplete(Note("complete"))
                       .OnKill(Note("kill"));
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(move.IsPlaying());

    Frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 2.0f);
    EXPECT_FLOAT_EQ(move.Elapsed(), 0.5f);
    EXPECT_EQ(journal_, std::vector<std::string>{"start"});

    Frames(2);
    EXPECT_EQ(t.position(), Vector3(4.0f, 0.0f, 0.0f));
    // Completion is reported before the kill, and the handle goes dead in the same frame that
    // reaches the target.
    EXPECT_EQ(journal_, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
}

TEST_F(TweenTest, EasesTheWayAndOvershootsWithBack) {
    engine::Transform& t = NewTransform();
    (void)Tweens::MoveX(t, 1.0f, 1.0f);  // the default ease is OutQuad
    engine::Transform& back = NewTransform();
    (void)Tweens::Scale(back, 2.0f, 1.0f).SetEase(Ease::OutBack);

    Frames(2);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(t.position().x, 0.75f);
    // OutBack at half time gives 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975, so a scale
    // going from 1 to 2 is already past 2.
    EXPECT_NEAR(back.localScale().x, 1.0f + 1.0876975f, 1e-5f);
    Frames(2);
    EXPECT_FLOAT_EQ(back.localScale().y, 2.0f);
}

TEST_F(TweenTest, TakesItsStartValueWhenItStartsAfterItsDelay) {
    engine::Transform& t = NewTransform();
    Tweener move = Tweens::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    Frames(1);
    EXPECT_TRUE(journal_.empty());
    t.SetPosition({6.0f, 0.0f, 0.0f});  // moved while the tween waits
    Frames(1);
    EXPECT_EQ(journal_, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(t.position().x, 6.0f);
    EXPECT_FLOAT_EQ(move.ElapsedDelay(), 0.5f);
    // Half a second after the delay the object is halfway from 6 to 10. A start value taken at
    // creation would give 5 instead.
    Frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 8.0f);
}

TEST_F(TweenTest, KillsWithOrWithoutCompleting) {
    engine::Transform& a = NewTransform("A");
    engine::Transform& b = NewTransform("B");
    Tweener kept = Tweens::MoveX(a, 8.0f, 1.0f)
                       .SetEase(Ease::Linear)
                       .OnComplete(Note("a complete"))
                       .OnKill(Note("a kill"));
    Tweener completed = Tweens::MoveX(b, 8.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .OnComplete(Note("b complete"))
                            .OnKill(Note("b kill"));
    Frames(1);

    kept.Kill();
    EXPECT_FLOAT_EQ(a.position().x, 2.0f);  // stays where it stood
    completed.Kill(true);
    EXPECT_FLOAT_EQ(b.position().x, 8.0f);  // jumps to the end
    // No "a complete" appears, because a plain Kill() skips completion, while Kill(true) completes
    // first and then kills.
    EXPECT_EQ(journal_, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(completed.IsActive());

    // Four more frames would be enough to reach 8 if the killed tween still ran.
    Frames(4);
    EXPECT_FLOAT_EQ(a.position().x, 2.0f);
}

TEST_F(TweenTest, AnyTweenKeptAsTweenTakesNewCallbacks) {
    engine::Transform& t = NewTransform();
    engine::Tween kept = Tweens::MoveX(t, 8.0f, 1.0f).OnComplete(Note("old complete"));
    engine::Tween sequence = Tweens::Sequence().AppendInterval(1.0f);
    Frames(1);
    // Setting a callback replaces the earlier one, so "old complete" does not reach the journal.
    kept.OnComplete(Note("replaced")).Kill(true);
    sequence.OnKill(Note("sequence kill")).Kill();
    EXPECT_EQ(journal_, (std::vector<std::string>{"replaced", "sequence kill"}));
    EXPECT_FLOAT_EQ(t.position().x, 8.0f);
}

TEST_F(TweenTest, HandleToADeadTweenIgnoresEveryCall) {
    engine::Transform& t = NewTransform();
    Tweener move = Tweens::MoveX(t, 1.0f, 0.25f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1);
    ASSERT_FALSE(move.IsActive());
    journal_.clear();
    // The tween would have ended at 1, so a write through the dead handle would show against this
    // 5.
    t.SetPosition({5.0f, 0.0f, 0.0f});

    move.Kill(true);
    move.Pause();
    move.Play();
    move.Restart();
    move.Complete();
    move.Goto(0.1f, true);
    move.SetEase(Ease::InBack).OnComplete(Note("again"));
    Frames(2);
    EXPECT_TRUE(journal_.empty());
    EXPECT_FLOAT_EQ(t.position().x, 5.0f);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FLOAT_EQ(move.Elapsed(), 0.0f);

    const Tweener empty;
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, PausesPlaysRestartsAndGoes) {
    engine::Transform& t = NewTransform();
    Tweener move = Tweens::MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f).OnPlay(Note("play"));
    Frames(2);  // the delay, then a quarter
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);

    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);
    move.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(t.position().x, 2.0f);

    move.Restart();  // back to the start, its delay again
    EXPECT_FLOAT_EQ(t.position().x, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(t.position().x, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);

    // Goto() counts from the end of the delay: 0.75 s of a one-second way to 4 gives 3.
    move.Goto(0.75f);  // and pauses there
    EXPECT_FLOAT_EQ(t.position().x, 3.0f);
    EXPECT_FALSE(move.IsPlaying());
    move.Goto(0.5f, true);
    EXPECT_FLOAT_EQ(t.position().x, 2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 4.0f);
    EXPECT_FALSE(move.IsActive());
    // Restart() adds no entry, since the tween was already playing when it was called.
    EXPECT_EQ(journal_, (std::vector<std::string>{"play", "play", "play"}));  // start, Play, Goto and play
}

TEST_F(TweenTest, StaysCompleteWithoutAutoKillAndRestarts) {
    engine::Transform& t = NewTransform();
    Tweener move = Tweens::MoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(3);
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FALSE(move.IsPlaying());
    // Runs again from the remembered start value of 0, not from the 2 where the object now stands.
    move.Restart();
    EXPECT_FLOAT_EQ(t.position().x, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoOrIncrement) {
    struct Case {
        LoopType type;
        float afterOneAndAQuarter;  // two rounds of 1 s from 0 to 2
        float atEnd;
    };
    // After 1.25 s the second round is a quarter done: Restart gives 0.25 * 2 = 0.5, Yoyo has come
    // back from 2 to 1.5, and Incremental adds 0.5 to the 2 already gained.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 2.0f},
        {LoopType::Yoyo, 1.5f, 0.0f},
        {LoopType::Incremental, 2.5f, 4.0f},
    };
    for (const Case& c : cases) {
        engine::Transform& t = NewTransform();
        // Captured by reference, which holds because eight frames end the tween within this pass
        // of the loop.
        int steps = 0;
        (void)Tweens::MoveX(t, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&steps] {
            ++steps;
        });
        Frames(5);
        EXPECT_FLOAT_EQ(t.position().x, c.afterOneAndAQuarter) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        Frames(3);
        EXPECT_FLOAT_EQ(t.position().x, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenTest, CompletesAnEndlessLoopAtTheEndOfItsRound) {
    engine::Transform& t = NewTransform();
    Tweener pulse = Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(6);  // in the backward round
    EXPECT_TRUE(std::isinf(pulse.Duration()));
    EXPECT_EQ(pulse.CompletedLoops(), 1);
    // There is no last round to jump to, so the running one is finished. A backward yoyo round
    // ends at the start value, here 0.
    pulse.Complete();
    EXPECT_FLOAT_EQ(t.position().x, 0.0f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, RunsRelativeOrFromAnotherValue) {
    engine::Transform& a = NewTransform("A");
    a.SetPosition({1.0f, 1.0f, 0.0f});
    (void)Tweens::Move(a, {2.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetRelative();

    engine::Transform& b = NewTransform("B");
    b.SetPosition({5.0f, 0.0f, 0.0f});
    (void)Tweens::MoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(b.position().x, 1.0f);  // jumps to the from value at once

    engine::Transform& c = NewTransform("C");
    (void)Tweens::Scale(c, 3.0f, 1.0f).SetEase(Ease::Linear).From(Vector3(1.0f, 1.0f, 1.0f) * 2.0f);

    Frames(2);
    // A relative target is added to the start: (1, 1, 0) plus (2, 0, 0) ends at (3, 1, 0), so half
    // the way is (2, 1, 0).
    EXPECT_EQ(a.position(), Vector3(2.0f, 1.0f, 0.0f));
    // From() without a value swaps the ends: the tween runs from 1 to the 5 where the object
    // stood, with 3 at half time.
    EXPECT_FLOAT_EQ(b.position().x, 3.0f);
    // From() with a value replaces the start and keeps the target: from 2 to 3, with 2.5 at half
    // time.
    EXPECT_FLOAT_EQ(c.localScale().x, 2.5f);
    Frames(2);
    EXPECT_EQ(a.position(), Vector3(3.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(b.position().x, 5.0f);
    EXPECT_FLOAT_EQ(c.localScale().z, 3.0f);
}

TEST_F(TweenTest, FollowsAPathAtEvenSpeedAndReportsWaypoints) {
    engine::Transform& t = NewTransform();
    std::vector<int> reached;
    // 3 units along x, then 1 up: 4 units at 2 per second.
    Tweener path = Tweens::Path(t, {{3.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.0f}}, 2.0f)
                       .SetEase(Ease::Linear)
                       .SetSpeedBased()
                       .OnWaypointChange([&reached](int index) { reached.push_back(index); });
    Frames(1);
    // SetSpeedBased() turns the 2 given to Path() into a speed, so 4 units take 2 s.
    EXPECT_FLOAT_EQ(path.Duration(), 2.0f);
    ExpectNear(t.position(), {0.5f, 0.0f, 0.0f});
    // Index 0 stands for the starting point, so the two given waypoints report as 1 and 2.
    EXPECT_EQ(reached, std::vector<int>{0});
    Frames(6);
    // Seven frames are 1.75 s, or 3.5 units: 3 along x and 0.5 up.
    ExpectNear(t.position(), {3.0f, 0.5f, 0.0f});
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    Frames(1);
    ExpectNear(t.position(), {3.0f, 1.0f, 0.0f});
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenTest, SmoothPathPassesThroughItsWaypoints) {
    engine::Transform& t = NewTransform();
    // Filled with the position read inside the callback, so the checks below need a frame's
    // position to be written before its waypoint is reported.
    std::vector<Vector3> at;
    (void)Tweens::Path(t, {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, 1.0f, engine::PathType::CatmullRom)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int) { at.push_back(t.position()); });
    // 64 steps cover the whole second. The cap of 80 ends the loop even if a waypoint is not
    // reported, and the size check then fails.
    for (int i = 0; i < 80 && at.size() < 3; ++i) {
        Step(1, 1.0 / 64.0);
    }
    ASSERT_EQ(at.size(), 3u);
    ExpectNear(at[1], {1.0f, 1.0f, 0.0f}, 0.1f);  // within a frame's way past the waypoint
    ExpectNear(at[2], {2.0f, 0.0f, 0.0f});
}

TEST_F(TweenTest, UsesADesignersCurveInPlaceOfTheEase) {
    engine::Transform& t = NewTransform();
    (void)Tweens::MoveX(t, 8.0f, 1.0f).SetEase(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    Frames(1);
    // At a quarter of the time the curve gives 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_FLOAT_EQ(t.position().x, 8.0f * 0.15625f);
}

TEST_F(TweenTest, DrivesAnyValueThroughAGetterAndSetter) {
    engine::Color color = engine::Color::white();
    engine::Color tint(1.0f, 0.5f, 0.0f, 1.0f);
    engine::Vector2 point;
    // Float() takes its start as an argument and has no getter, so this -1 plays no part in the
    // result.
    float number = -1.0f;
    (void)Tweens::To([&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color::clear(), 1.0f)
        .SetEase(Ease::Linear);
    (void)Tweens::ToAlpha([&] { return tint; }, [&](engine::Color c) { tint = c; }, 0.0f, 1.0f);
    (void)Tweens::To([&] { return point; }, [&](engine::Vector2 p) { point = p; },
                     engine::Vector2(2.0f, -2.0f), 1.0f)
        .SetEase(Ease::Linear);
    (void)Tweens::Float(10.0f, 20.0f, 1.0f, [&](float v) { number = v; }).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_EQ(point, engine::Vector2(1.0f, -1.0f));
    EXPECT_FLOAT_EQ(number, 15.0f);
    // The tweens write to locals by reference, so they have to be over before the test returns;
    // these frames complete the full second.
    Frames(2);
    EXPECT_EQ(color, engine::Color::clear());
    EXPECT_EQ(tint, engine::Color(1.0f, 0.5f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(number, 20.0f);
}

TEST_F(TweenTest, StartsAdvancingInTheFrameAfterItIsMade) {
    engine::Transform& t = NewTransform();
    class Starter final : public engine::Component {
      public:
        explicit Starter(engine::Transform& target) : target_(&target) {}

      private:
        void Update() override {
            // Matches a single frame, so one tween is made although Update() runs again later.
            if (engine::Time::frameCount() == 2) {
                (void)Tweens::MoveX(*target_, 1.0f, 0.5f).SetEase(Ease::Linear);
            }
        }
        engine::Transform* target_;
    };
    engine::GameObject::Create("Starter")->AddComponent<Starter>(t);
    Frames(2);  // made in the Update of frame 2: not advanced yet
    EXPECT_FLOAT_EQ(t.position().x, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(t.position().x, 0.5f);
}

TEST_F(TweenTest, LogsAThrowingCallbackAndGoesOn) {
    engine::Transform& a = NewTransform("A");
    engine::Transform& b = NewTransform("B");
    (void)Tweens::MoveX(a, 1.0f, 0.25f).OnComplete([] { throw std::runtime_error("broken callback"); });
    (void)Tweens::MoveX(b, 1.0f, 0.5f).SetEase(Ease::Linear);
    // The first callback throws in frame 1 and b needs frame 2 to arrive, so b at 1 shows that
    // updates went on. The tween that threw is still ended, which brings the active count to 0.
    Frames(2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "broken callback"));
    EXPECT_FLOAT_EQ(b.position().x, 1.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

}  // namespace
