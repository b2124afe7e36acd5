/*
 * Runs sequences of tweens frame by frame and checks where the target stands and in which order
 * the callbacks fire. The tests build a sequence from tweens, pauses and callbacks, advance the
 * world with Step, and read the transform. Callbacks made by Note write into a journal shared
 * within the test, so one comparison shows both what ran and when. Frames of 0.25 s with linear
 * easing keep the expected positions simple fractions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tweener;
using engine::Tweens;
using engine::Vector3;

class SequenceTest : public engine::test::WorldTest {
  protected:
    engine::Transform& NewTransform(const char* name) {
        return engine::GameObject::Create(name)->transform();
    }

    // Makes a callback that adds the text to the journal when it runs. It owns its copy of the
    // text but points to the fixture, so it must not run after the test has ended.
    auto Note(std::string what) {
        return [this, what = std::move(what)] { journal_.push_back(what); };
    }
    // Linear easing makes the value at a given time easy to work out, and both ends of the tween
    // are noted under its name.
    Tweener Part(Tweener tween, const std::string& name) {
        return tween.SetEase(Ease::Linear)
            .OnStart(Note(name + " start"))
            .OnComplete(Note(name + " complete"));
    }

    // What the callbacks noted, in the order they ran; only a test that needs a fresh start clears
    // it.
    std::vector<std::string> journal_;
};

TEST_F(SequenceTest, PlaysAppendedJoinedAndInsertedPartsAndCallbacksInTimeOrder) {
    const std::vector<std::string> expected = {
        "A start",    "B start",       "D start", "B complete", "callback at 0.5",   "D complete",
        "A complete", "callback at 1", "C start", "C complete", "sequence complete",
    };
    // In small frames, and all in one frame: the same order.
    for (const double frame : {0.25, 4.0}) {
        journal_.clear();
        // A: 0..1, B: 0..0.5 (joined), callback at 1, C: 1..1.5, D: 0.25..0.75 (inserted), callback
        // at 0.5 (inserted), then a pause to 2.
        engine::Transform& t = NewTransform("Mover");
        // Built on a new transform in each round, because the previous round left its own at the
        // end values.
        Sequence sequence = Tweens::Sequence()
                                .Append(Part(Tweens::MoveX(t, 1.0f, 1.0f), "A"))
                                .Join(Part(Tweens::Scale(t, 2.0f, 0.5f), "B"))
                                .AppendCallback(Note("callback at 1"))
                                .Append(Part(Tweens::MoveY(t, 1.0f, 0.5f), "C"))
                                .Insert(0.25f, Part(Tweens::Rotate(t, 90.0f, 0.5f), "D"))
                                .InsertCallback(0.5f, Note("callback at 0.5"))
                                .AppendInterval(0.5f)
                                .OnComplete(Note("sequence complete"));
        // A takes 1, C 0.5 and the pause 0.5. B and D run beside A and end before it, so they add
        // nothing.
        EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
        if (frame < 1.0) {
            Step(1, frame);
            // After 0.25 s A is a quarter through and B half through, scaling from 1 towards 2, so
            // 1.5; D is only just starting, so there is no rotation yet.
            EXPECT_FLOAT_EQ(t.position().x, 0.25f);
            EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
            EXPECT_FLOAT_EQ(t.rotation(), 0.0f);
        }
        // The limit turns a sequence that never ends into a failure instead of a hang; 20 frames
        // of 0.25 s are 5 s, well past the 2 s needed.
        for (int i = 0; i < 20 && sequence.IsActive(); ++i) {
            Step(1, frame);
        }
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_EQ(journal_, expected) << frame;
        EXPECT_EQ(t.position(), Vector3(1.0f, 1.0f, 0.0f));
        EXPECT_FLOAT_EQ(t.rotation(), 90.0f);
    }
}

TEST_F(SequenceTest, LoopsItsTimelineAndRunsItsCallbacksEachRound) {
    // The pulse of an attention mark: down, back, up, back, 0.2 s each, for ever.
    engine::Transform& t = NewTransform("Mark");
    const Vector3 base = Vector3::one();
    const Vector3 pulse(0.06f, 0.06f, 0.0f);
    int rounds = 0;
    Sequence sequence = Tweens::Sequence()
                            .Append(Tweens::Scale(t, base - pulse, 0.25f).SetEase(Ease::Linear))
                            .Append(Tweens::Scale(t, base, 0.25f).SetEase(Ease::Linear))
                            .Append(Tweens::Scale(t, base + pulse, 0.25f).SetEase(Ease::Linear))
                            .Append(Tweens::Scale(t, base, 0.25f).SetEase(Ease::Linear))
                            .AppendCallback([&rounds] { ++rounds; })
                            .SetLoops(-1);
    // Each part lasts 0.25 s, so every frame lands on the end of a part; four values make a round,
    // and the ninth is the first of the third round.
    const float expected[] = {0.94f, 1.0f, 1.06f, 1.0f, 0.94f, 1.0f, 1.06f, 1.0f, 0.94f};
    for (const float x : expected) {
        Step(1, 0.25);
        EXPECT_NEAR(t.localScale().x, x, 1e-5f);
    }
    // The callback sits at the end of a round of 1 s, and 2.25 s have passed, so it ran after the
    // fourth and the eighth frame.
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(sequence.IsPlaying());

    sequence.Kill();
    // Had the sequence gone on, this frame would have brought the scale back to 1.
    Step(1, 0.25);
    EXPECT_NEAR(t.localScale().x, 0.94f, 1e-5f);  // left where it stood
}

TEST_F(SequenceTest, YoyoRunsTheTimelineBackwards) {
    engine::Transform& t = NewTransform("Mover");
    (void)Tweens::Sequence()
        .Append(Tweens::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // One second plays both parts forwards, which ends the first of the two loops.
    Step(4, 0.25);
    EXPECT_EQ(t.position(), Vector3(1.0f, 1.0f, 0.0f));
    Step(1, 0.25);
    // The way back begins with the last part: half of the y move is undone while x still stands at
    // 1.
    EXPECT_EQ(t.position(), Vector3(1.0f, 0.5f, 0.0f));
    // The remaining 0.75 s undo the rest of y, then the whole of x.
    Step(3, 0.25);
    EXPECT_EQ(t.position(), Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(SequenceTest, CompletesRestartsAndKillsWhatItHolds) {
    engine::Transform& t = NewTransform("Mover");
    Tweener inner = Tweens::MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).OnKill(Note("inner kill"));
    // Without auto-kill the sequence stays usable after completing, which the Restart below
    // depends on.
    Sequence sequence = Tweens::Sequence()
                            .Append(inner)
                            .AppendCallback(Note("callback"))
                            .OnComplete(Note("complete"))
                            .SetAutoKill(false);
    Step(1, 0.25);

    inner.Kill();  // driven by the sequence: refused
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "controlled through its sequence"));

    sequence.Complete();  // inner callbacks skipped unless asked
    EXPECT_FLOAT_EQ(t.position().x, 4.0f);
    EXPECT_EQ(journal_, std::vector<std::string>{"complete"});

    sequence.Restart();
    EXPECT_FLOAT_EQ(t.position().x, 0.0f);
    // Half of the 1 s move to 4, hence 2.
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(t.position().x, 2.0f);
    sequence.Complete(true);
    // The first "complete" is from the earlier call, as the journal was not cleared. This time the
    // callback inside the sequence ran too, before the sequence's own.
    EXPECT_EQ(journal_, (std::vector<std::string>{"complete", "callback", "complete"}));

    // Killing the sequence also kills the tween it holds, and its OnKill fires now, not at the
    // refused call above.
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(journal_.back(), "inner kill");
}

TEST_F(SequenceTest, RefusesPartsOnceStartedAndTweensThatRan) {
    engine::Transform& t = NewTransform("Mover");
    Tweener running = Tweens::MoveX(t, 1.0f, 1.0f);
    Sequence sequence = Tweens::Sequence().AppendInterval(1.0f);
    // One frame starts both the free tween and the sequence, which sets up the two refusals below.
    Step(1, 0.25);

    sequence.Append(Tweens::MoveY(t, 1.0f, 1.0f));
    // Had the part been accepted, the length would be 2.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "cannot take more once it has started"));

    Sequence fresh = Tweens::Sequence().Append(running);
    // The refused tween adds no time, so the new sequence stays empty.
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);
    EXPECT_TRUE(running.IsPlaying());  // still on its own
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Only a tween that has not started"));
}

}  // namespace
