/*
 * Checks the tween helpers against tweens that are playing, paused, killed or were never made. A
 * table pairs each operation with a starting state and the state expected after it. Make() builds
 * the start, the operation is applied, and the handle is then asked for its activity and elapsed
 * time. Sequences go through the same calls in one chain, with repeated and late calls in between.
 */
#include "foundation/kit/tween_helper.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/world_test.h"
#include "engine/tween/tweens.h"

namespace {

// The starting states: Missing is a default handle with no tween behind it, Dead is a handle whose
// tween was killed.
enum class State { Missing, Dead, Paused, Playing };

const char* Name(State state) {
    switch (state) {
        case State::Missing:
            return "missing";
        case State::Dead:
            return "dead";
        case State::Paused:
            return "paused";
        case State::Playing:
            return "playing";
    }
    // Reached only by a value outside the enumeration; it gives every path a return value.
    return "";
}

class TweenHelperTest : public engine::test::WorldTest {
  protected:
    // A 2 s tween half a second in, in the given state.
    engine::Tween Make(State state) {
        if (state == State::Missing) {
            return {};
        }
        engine::Tween tween = engine::Tweens::Float(0.0f, 1.0f, 2.0f, [](float) {});
        // Time runs before the state is set, so all real tweens stand at 0.5 s. An operation that
        // keeps the position leaves 0.5, and a restart shows as 0.
        RunFor(0.5);
        if (state == State::Paused) {
            tween.Pause();
        } else if (state == State::Dead) {
            tween.Kill();
        }
        return tween;
    }
};

TEST_F(TweenHelperTest, EachOperationActsOnlyOnATweenInTheRightState) {
    enum class After { Gone, Paused, Playing, Restarted };
    struct Case {
        const char* operation;
        std::function<void(engine::Tween)> apply;
        State state;
        After after;
    };
    // The lambdas give the helpers one signature, so that the table can hold them as
    // std::function.
    const auto kill = [](engine::Tween t) { TweenHelper::TweenKill(t); };
    const auto pause = [](engine::Tween t) { TweenHelper::TweenPause(t); };
    const auto play = [](engine::Tween t) { TweenHelper::TweenPlay(t); };
    const auto restart = [](engine::Tween t) { TweenHelper::TweenRestart(t); };
    const Case cases[] = {
        {"kill", kill, State::Playing, After::Gone},
        {"kill", kill, State::Paused, After::Gone},
        {"kill", kill, State::Dead, After::Gone},
        {"kill", kill, State::Missing, After::Gone},
        {"pause", pause, State::Playing, After::Paused},
        {"pause", pause, State::Paused, After::Paused},
        {"play", play, State::Paused, After::Playing},
        {"play", play, State::Playing, After::Playing},
        {"play", play, State::Dead, After::Gone},
        {"restart", restart, State::Playing, After::Restarted},
        {"restart", restart, State::Paused, After::Paused},  // a paused tween is left alone
        {"restart", restart, State::Missing, After::Gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operation << ", " << Name(c.state));
        engine::Tween tween = Make(c.state);
        // The handle is passed by value; the checks below see the effect because both copies refer
        // to the same tween.
        c.apply(tween);
        switch (c.after) {
            case After::Gone:
                EXPECT_FALSE(tween.IsActive());
                break;
            case After::Paused:
                EXPECT_TRUE(tween.IsActive());
                // Active but not playing is what tells a paused tween from a killed one.
                EXPECT_FALSE(tween.IsPlaying());
                EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-3f);
                break;
            case After::Playing:
                EXPECT_TRUE(tween.IsPlaying());
                EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-3f);
                break;
            case After::Restarted:
                EXPECT_TRUE(tween.IsPlaying());
                EXPECT_NEAR(tween.Elapsed(), 0.0f, 1e-3f);
                break;
        }
        // Clears the tweens that a case left paused or playing, so that they do not run on into
        // the next case.
        engine::Tweens::KillAll();
    }
}

TEST_F(TweenHelperTest, TryRestartSaysWhetherItRestarted) {
    // Only the playing tween is restarted. A paused one gives false just as a dead or missing one
    // does, so false does not mean that the tween is gone.
    EXPECT_TRUE(TweenHelper::TryTweenRestart(Make(State::Playing)));
    EXPECT_FALSE(TweenHelper::TryTweenRestart(Make(State::Paused)));
    EXPECT_FALSE(TweenHelper::TryTweenRestart(Make(State::Dead)));
    EXPECT_FALSE(TweenHelper::TryTweenRestart(Make(State::Missing)));
}

TEST_F(TweenHelperTest, SequencesArePausedPlayedAndKilledSafely) {
    engine::Sequence sequence =
        engine::Tweens::Sequence().Append(engine::Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {}));
    Step();
    TweenHelper::SequencePause(sequence);
    // The second pause must change nothing; a toggle would set the sequence playing again.
    TweenHelper::SequencePause(sequence);
    EXPECT_FALSE(sequence.IsPlaying());
    TweenHelper::SequencePlay(sequence);
    EXPECT_TRUE(sequence.IsPlaying());
    TweenHelper::SequenceKill(sequence);
    EXPECT_FALSE(sequence.IsActive());
    // The handle now refers to a dead sequence, and the last call gets one that never existed.
    // There is no value to check: the calls just have to return without failing.
    TweenHelper::SequenceKill(sequence);
    TweenHelper::SequencePlay(sequence);
    TweenHelper::SequencePause(engine::Sequence{});
}

}  // namespace
