/*
 * Plays the sample skeleton's animations through the track state and checks which callbacks run,
 * in what order and at what time. The fixture loads the skeleton, hooks callbacks onto the entries
 * and moves its own clock together with the state in quarter-second steps, so most tests compare a
 * whole journal of lines. Entries have to be hooked before the next update, since that is when
 * their start is heard. The last test needs no fixture and reads damaged skeleton data instead.
 */
#include "engine/animation/animation_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/testing/world_test.h"

namespace {

using engine::AnimationState;
using engine::SkeletonEvent;
using engine::TrackEntry;

// Idle 1 s (event Blink at 0.5), ShowUp 0.5 s (Land at 0.25), Move 0.75 s, Destroy 0.5 s (Poof at
// its end); Idle to Move fades over 0.25 s.
class AnimationStateTest : public engine::test::WorldTest {
  protected:
    // A failed load is reported with EXPECT because ASSERT returns from the function, which a
    // constructor does not allow.
    AnimationStateTest() {
        std::string error;
        data_ = engine::AnimationSystem::Instance()->LoadSkeleton("SampleCar", &error);
        EXPECT_TRUE(data_) << error;
        state_ = std::make_unique<AnimationState>(data_);
    }

    // Notes every callback of the entry as "<time> <kind> <animation>", the time being that of the
    // update that ran it.
    std::shared_ptr<TrackEntry> Watch(std::shared_ptr<TrackEntry> entry) {
        EXPECT_TRUE(entry);
        entry->OnStart([this](TrackEntry& e) { Note("start " + e.animationName()); })
            .OnInterrupt([this](TrackEntry& e) { Note("interrupt " + e.animationName()); })
            .OnEnd([this](TrackEntry& e) { Note("end " + e.animationName()); })
            .OnComplete([this](TrackEntry& e) { Note("complete " + e.animationName()); })
            .OnEvent([this](TrackEntry&, const SkeletonEvent& e) { Note("event " + e.name); });
        // Handed back so that the call can wrap SetAnimation or AddAnimation and the test still
        // gets the entry.
        return entry;
    }
    // Times become text with six decimals, as in "0.250000". Quarter seconds are exact in binary,
    // so the sums carry no rounding error and the strings can be compared.
    void Note(const std::string& what) { journal_.push_back(std::to_string(clock_) + " " + what); }
    // Updates in steps of a quarter second.
    void Run(double seconds) {
        // The small margin guards against an extra step from rounding. A length that is no
        // multiple of a quarter is rounded up: 0.3 gives two steps.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.25) {
            // The clock moves before the update, so callbacks are noted with the time at the end
            // of their step.
            clock_ += 0.25;
            state_->Update(0.25f);
        }
    }
    // Must format the time exactly as Note does, or no expected line would match.
    std::string At(double time, const std::string& what) { return std::to_string(time) + " " + what; }

    std::shared_ptr<const engine::SkeletonData> data_;
    std::unique_ptr<AnimationState> state_;
    std::vector<std::string> journal_;
    double clock_ = 0.0;
};

TEST_F(AnimationStateTest, PlaysASetAnimationThenTheQueuedOneWithCallbacksAtTheirTimes) {
    Watch(state_->SetAnimation(0, "ShowUp", false));
    auto idle = Watch(state_->AddAnimation(0, "Idle", true));
    EXPECT_FLOAT_EQ(idle->delay(), 0.5f);  // when ShowUp completes
    Run(2.0);
    // Idle takes over at 0.5, so its Blink falls at 0.5 + 0.5 = 1.0 and again at 2.0, and its
    // first round ends at 1.5. There is no fade here, so ShowUp ends before Idle starts.
    EXPECT_EQ(journal_, (std::vector<std::string>{
                            At(0.25, "start ShowUp"),  // heard in the first update
                            At(0.25, "event Land"),
                            At(0.5, "complete ShowUp"),
                            At(0.5, "interrupt ShowUp"),
                            At(0.5, "end ShowUp"),
                            At(0.5, "start Idle"),
                            At(1.0, "event Blink"),
                            At(1.5, "complete Idle"),
                            At(2.0, "event Blink"),
                        }));
    EXPECT_EQ(state_->GetCurrent(0), idle);
    // 2.0 s run less the 0.5 s of ShowUp gives 1.5 on the track; with rounds of 1 s that is 0.5
    // into the second.
    EXPECT_FLOAT_EQ(idle->trackTime(), 1.5f);
    EXPECT_FLOAT_EQ(idle->animationTime(), 0.5f);
}

TEST_F(AnimationStateTest, LoopsCompleteEveryRoundEvenWithinOneUpdate) {
    int completes = 0;
    std::vector<float> blinks;
    auto idle = state_->SetAnimation(0, "Idle", true);
    idle->OnComplete([&](TrackEntry&) { ++completes; }).OnEvent([&](TrackEntry& e, const SkeletonEvent&) {
        blinks.push_back(e.trackTime());
    });
    state_->Update(3.25f);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(blinks.size(), 3u);  // at 0.5, 1.5 and 2.5
    // For a loop, complete means that at least one round is over, although it plays on.
    EXPECT_TRUE(idle->IsComplete());

    // Queued behind a loop, an animation waits for the end of the round in progress.
    auto move = state_->AddAnimation(0, "Move", false);
    // At 3.25 the round in progress ends at 4.0. The fade is taken off, so Move comes in at 3.75
    // and the fade is over just as the round is.
    EXPECT_FLOAT_EQ(move->delay(), 4.0f - move->mixDuration());
    EXPECT_FLOAT_EQ(move->mixDuration(), 0.25f);  // from the skeleton's mixes
}

TEST_F(AnimationStateTest, ARowPlayedThreeTimesCompletesAfterEachPlay) {
    // As the game plays an animation a set number of times: set once, queue the repeats.
    std::vector<float> completes;
    // Subscribed on the state and not on an entry, so one handler hears all three plays.
    const engine::Subscription counted =
        state_->OnComplete().Subscribe([&](TrackEntry& e) { completes.push_back(e.trackTime()); });
    (void)state_->SetAnimation(0, "Destroy", false);
    (void)state_->AddAnimation(0, "Destroy", false);
    (void)state_->AddAnimation(0, "Destroy", false);
    Run(2.0);
    // Each play is an entry with its own track time, hence 0.5 three times and not 0.5, 1.0, 1.5.
    EXPECT_EQ(completes, (std::vector<float>{0.5f, 0.5f, 0.5f}));
    // With nothing queued behind it, the last play stays current after it has completed.
    EXPECT_TRUE(state_->GetCurrent(0)->IsComplete());
}

TEST_F(AnimationStateTest, QueuesWithADelayAndWaitsOnAnEmptyTrack) {
    Watch(state_->SetAnimation(0, "ShowUp", false));
    Watch(state_->AddAnimation(0, "Move", false, 0.25f));  // 0.25 s after ShowUp completes
    Watch(state_->AddAnimation(1, "Destroy", false, 0.5f));
    Run(1.25);
    // ShowUp completes at 0.5 but keeps the track until Move is due at 0.5 + 0.25 = 0.75. On the
    // empty track Destroy is current at once, so its start is heard in the first update, yet its
    // time waits for the delay: 0.5 + 0.5 puts its end at 1.0.
    EXPECT_EQ(journal_, (std::vector<std::string>{
                            At(0.25, "start ShowUp"),
                            At(0.25, "start Destroy"),
                            At(0.25, "event Land"),
                            At(0.5, "complete ShowUp"),
                            At(0.75, "interrupt ShowUp"),
                            At(0.75, "end ShowUp"),
                            At(0.75, "start Move"),
                            At(1.0, "event Poof"),
                            At(1.0, "complete Destroy"),
                        }));
}

TEST_F(AnimationStateTest, SettingReplacesFadesAndDropsTheQueue) {
    Watch(state_->SetAnimation(0, "Idle", true));
    Watch(state_->AddAnimation(0, "ShowUp", false));
    Run(0.25);
    Watch(state_->SetAnimation(0, "Move", false));  // Idle to Move fades over 0.25 s
    Run(0.5);
    // With a fade the old entry ends after the new one has started, the reverse of the order
    // without one. The fade runs from 0.25 to 0.5, so both fall in the same update here.
    EXPECT_EQ(journal_,
              (std::vector<std::string>{
                  At(0.25, "start Idle"), At(0.5, "interrupt Idle"),  // set at 0.25, heard in the next update
                  At(0.5, "start Move"), At(0.5, "end Idle"),         // the fade is done
              }));

    journal_.clear();
    // The track is empty at once, but the end callback waits for the next update: the clock stands
    // at 0.75, so it is noted at 1.0.
    state_->ClearTrack(0);
    EXPECT_FALSE(state_->GetCurrent(0));
    Run(1.0);
    EXPECT_EQ(journal_, std::vector<std::string>{At(1.0, "end Move")});  // the dropped ShowUp never starts
}

TEST_F(AnimationStateTest, ACallbackMayChainTheNextAnimation) {
    // The game's driver plays Idle when ShowUp completes.
    const engine::Subscription chain = state_->OnComplete().Subscribe([this](TrackEntry& e) {
        // Without the name check, Idle's own completion would set Idle again after each round.
        if (e.animationName() == "ShowUp") {
            Watch(state_->SetAnimation(0, "Idle", true));
        }
    });
    Watch(state_->SetAnimation(0, "ShowUp", false));
    Run(1.0);
    // The journal reads as if Idle had been queued: an animation set from inside a callback still
    // starts in the same update.
    EXPECT_EQ(journal_, (std::vector<std::string>{
                            At(0.25, "start ShowUp"),
                            At(0.25, "event Land"),
                            At(0.5, "complete ShowUp"),
                            At(0.5, "interrupt ShowUp"),
                            At(0.5, "end ShowUp"),
                            At(0.5, "start Idle"),
                            At(1.0, "event Blink"),
                        }));
}

TEST_F(AnimationStateTest, ScalesTimeAndJumpsWithoutFiringWhatItSkips) {
    auto showUp = Watch(state_->SetAnimation(0, "ShowUp", false));
    state_->SetTimeScale(0.5f);
    showUp->SetTimeScale(2.0f);
    Run(0.25);
    // The two scales multiply: 0.5 x 2 = 1, so ShowUp moves at normal speed.
    EXPECT_FLOAT_EQ(showUp->trackTime(), 0.25f);

    auto destroy = Watch(state_->SetAnimation(1, "Destroy", false));
    destroy->SetTrackTime(0.5f);  // straight to the end: its event and completion are due there
    // Drops the start and Land of ShowUp noted at 0.25, leaving what the next update brings.
    journal_.clear();
    Run(0.25);
    // The start of Destroy was pending since it was set, so it comes ahead of what this update
    // reaches on track 0.
    EXPECT_EQ(journal_, (std::vector<std::string>{At(0.5, "start Destroy"), At(0.5, "complete ShowUp"),
                                                  At(0.5, "event Poof"), At(0.5, "complete Destroy")}));
    // An unknown name or a negative track gives null and leaves the entry on track 0 as it was.
    EXPECT_FALSE(state_->SetAnimation(0, "Nope", true));
    EXPECT_FALSE(state_->AddAnimation(-1, "Idle", true));
    EXPECT_EQ(state_->GetCurrent(0), showUp);
}

TEST(SkeletonData, MendsBadDataWithAWarningEach) {
    // Must exist before the data is read, so that it hears the warnings.
    engine::LogCapture log;
    const auto json = nlohmann::json::parse(R"({
        "skins": ["default", "default", 7],
        "animations": [
            {"name": "Walk", "duration": "long", "events": [{"name": "Step", "time": 2}, {"time": 0}]},
            {"duration": 1}
        ],
        "mixes": [{"from": "Walk", "to": "Run", "duration": 1}]
    })");
    const auto data = engine::SkeletonData::FromJson(json, "Broken");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->skins(), std::vector<std::string>{"default"});
    ASSERT_EQ(data->animations().size(), 1u);
    EXPECT_FLOAT_EQ(data->animations()[0].duration, 0.0f);
    ASSERT_EQ(data->animations()[0].events.size(), 1u);
    // The duration is mended to 0 first, and the event's time of 2 is then pulled back to that
    // end.
    EXPECT_FLOAT_EQ(data->animations()[0].events[0].time, 0.0f);
    // The seven are the repeated skin, the skin that is a number, the duration as text, the event
    // past the end, the event without a name, the animation without a name and the mix to the
    // unknown Run.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 7u);
    EXPECT_TRUE(
        log.Contains("Skeleton 'Broken', animation 'Walk': duration is \"long\", not a number; 0 used"));
}

}  // namespace
