/*
 * Steps an Animator through a simulated game world and checks which state it is in, how far that
 * state has run and which events fired. The fixture builds an awake card on the sample controller,
 * and its journal notes events with the game time of their frame. Stepping frames moves the clock
 * and the animator together, so listeners have to be bound before the frames they should see. The
 * last test needs no world: it feeds broken JSON to the controller loader and counts the warnings.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;

// Frames of a quarter second keep every time exact in binary.
constexpr double kFrame = 0.25;

class AnimatorTest : public engine::test::WorldTest {
  protected:
    // An awake animator with the sample controller, in its default state, not yet advanced.
    Animator& NewCard() {
        auto* object = engine::GameObject::Create("Card");
        auto* animator = object->AddComponent<Animator>();
        EXPECT_TRUE(animator->SetController("SampleCard"));
        // Waking it here puts the animator in its default state, so a test can read or play a
        // state before the first frame.
        world().AwakeNewObjects();
        return *animator;
    }
    // Records the events of the sample clips with the time they fired at.
    void Listen(Animator& animator) {
        for (const char* name : {"Blink", "OnAnimationPushed", "Unlock", "OnFlipped"}) {
            // The clock is read inside the callback, so an entry holds the time of the frame that
            // fired the event, not the time stored in the clip.
            receivers_.push_back(animator.BindEvent(name, [this](const AnimationEvent& e) {
                journal_.push_back(e.functionName + " at " + std::to_string(engine::Time::time()));
            }));
        }
    }
    void Frames(int n) { Step(n, kFrame); }

    std::vector<std::string> journal_;
    // Declared after the journal, so the subscriptions are destroyed before the vector their
    // callbacks write to.
    std::vector<engine::Subscription> receivers_;
};

std::string At(const char* name, double time) {
    return std::string(name) + " at " + std::to_string(time);
}

TEST_F(AnimatorTest, FiresAStatesEventsAtTheirTimesAndReportsItsClipLength) {
    Animator& card = NewCard();
    Listen(card);
    int flippedInt = 0;
    std::string flippedText;
    // A second receiver of OnFlipped beside the journal's: both have to be called, and this one
    // reads the parameters that come with the event.
    const engine::Subscription detail = card.BindEvent("OnFlipped", [&](const AnimationEvent& e) {
        flippedInt = e.intParameter;
        flippedText = e.stringParameter;
    });
    ASSERT_TRUE(card.Play("Flip"));
    EXPECT_EQ(card.GetClipLength("Flip"), 0.75f);
    EXPECT_FALSE(card.GetClipLength("Nope").has_value());

    Frames(1);
    const engine::AnimatorStateInfo info = card.GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Flip"));
    EXPECT_FLOAT_EQ(info.length, 0.75f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f / 3.0f);
    EXPECT_TRUE(journal_.empty());

    // The clock reaches 0.75 s, exactly the clip's end. An event lying on the end still has to
    // fire, although the fade back begins in the same frame.
    Frames(2);
    EXPECT_EQ(journal_, (std::vector<std::string>{At("Unlock", 0.5), At("OnFlipped", 0.75)}));
    EXPECT_EQ(flippedInt, 2);
    EXPECT_EQ(flippedText, "face");

    // At its end the state fades back to Idle over 0.25 s.
    EXPECT_TRUE(card.IsInTransition());
    EXPECT_TRUE(card.GetNextAnimatorStateInfo().IsName("Idle"));
    Frames(1);
    EXPECT_FALSE(card.IsInTransition());
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, FiresTheEventsOfALoopingStateEveryRound) {
    Animator& card = NewCard();
    Listen(card);
    Frames(10);  // 2.5 s of Idle
    EXPECT_EQ(journal_, (std::vector<std::string>{At("Blink", 0.5), At("Blink", 1.5), At("Blink", 2.5)}));
    // The normalized time counts whole rounds too: 2.5 s of a one-second loop reads 2.5, not 0.5.
    EXPECT_FLOAT_EQ(card.GetCurrentAnimatorStateInfo().normalizedTime, 2.5f);
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().loop);

    journal_.clear();
    // The step runs from 2.5 to 5.5 s and meets Blink at 3.5, 4.5 and 5.5. The one at 2.5 has
    // already fired, so a step leaves out its start and includes its end.
    card.Advance(3.0f);  // several rounds at once: each fires
    EXPECT_EQ(journal_.size(), 3u);

    // Stopping freezes the state at 5.5 rounds while the world goes on. Play starts Idle from zero
    // and also resumes playback, so two frames reach Blink at 0.5 s and add the fourth entry.
    card.StopPlayback();
    Frames(4);
    EXPECT_EQ(journal_.size(), 3u);
    EXPECT_FLOAT_EQ(card.GetCurrentAnimatorStateInfo().normalizedTime, 5.5f);
    ASSERT_TRUE(card.Play("Idle"));
    Frames(2);
    EXPECT_EQ(journal_.size(), 4u);
}

TEST_F(AnimatorTest, TakesTransitionsOnTriggersBoolsAndInts) {
    Animator& card = NewCard();
    Listen(card);
    card.SetTrigger("Flip");
    Frames(1);
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().IsName("Flip"));

    // Back in Idle the same transition is open again; a trigger that stayed set would lead to Flip
    // once more.
    ASSERT_TRUE(card.Play("Idle"));
    Frames(1);
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().IsName("Idle"));  // the trigger was used up

    // Rising needs both conditions, the bool and the index, so neither setter alone is enough.
    // Clearing the bool is enough to leave it.
    card.SetBool("HandRising", true);
    Frames(1);
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().IsName("Idle"));  // the index is still 0
    card.SetInteger("HandRisingIndex", 1);
    Frames(1);
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().IsName("Rising"));
    EXPECT_EQ(card.GetInteger("HandRisingIndex"), 1);
    card.SetBool("HandRising", false);
    Frames(1);
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().IsName("Idle"));

    EXPECT_FLOAT_EQ(card.GetFloat("Speed"), 0.5f);  // its default
    card.SetBool("Flip", true);                     // a trigger, not a bool
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no parameter 'Flip' of that type"));
    EXPECT_FALSE(card.GetBool("Nope"));
}

TEST_F(AnimatorTest, CrossFadesAndRunsOnUnscaledTimeWhenAsked) {
    Animator& card = NewCard();
    Listen(card);
    ASSERT_TRUE(card.CrossFadeInFixedTime("Flip", 0.5f));
    Frames(1);
    EXPECT_TRUE(card.IsInTransition());
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().IsName("Idle"));
    // The target state runs during the fade: when it takes over after 0.5 s, it is already 0.5 s
    // into its 0.75 s clip.
    Frames(1);
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().IsName("Flip"));
    EXPECT_FLOAT_EQ(card.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f / 0.75f);

    engine::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(card.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f / 0.75f);
    // On unscaled time the stopped game clock no longer matters. Two frames at half speed add 2 *
    // 0.25 * 0.5 = 0.25 s, which lands exactly on the end at 0.75 s.
    card.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    card.SetSpeed(0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(card.GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
    EXPECT_TRUE(card.GetNextAnimatorStateInfo().IsName("Idle"));  // its end reached: fading back
}

TEST_F(AnimatorTest, EnablingStartsTheDefaultStateUnlessAStateWasPlayed) {
    auto* object = engine::GameObject::Create("Card");
    auto* card = object->AddComponent<Animator>();
    ASSERT_TRUE(card->SetController("SampleCard"));
    ASSERT_TRUE(card->Play("Show"));  // before it wakes
    Frames(1);
    EXPECT_TRUE(card->GetCurrentAnimatorStateInfo().IsName("Show"));

    // Show was played before the object was switched off, so switching it on again drops Show and
    // starts Idle from zero. A Play made while the object is off, as further down, is kept.
    object->SetActive(false);
    Frames(1);
    object->SetActive(true);
    EXPECT_TRUE(card->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(card->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);

    object->SetActive(false);
    ASSERT_TRUE(card->Play("Show"));  // the card of the game: shown, then played
    object->SetActive(true);
    EXPECT_TRUE(card->GetCurrentAnimatorStateInfo().IsName("Show"));
}

TEST_F(AnimatorTest, LogsAMissingStateAndAnEventWithoutReceiver) {
    Animator& card = NewCard();
    EXPECT_FALSE(card.Play("Nope"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "has no state 'Nope'"));
    EXPECT_TRUE(card.GetCurrentAnimatorStateInfo().IsName("Idle"));

    // This test binds no listeners, so the event Show fires in its first quarter second finds no
    // receiver and has to be logged.
    ASSERT_TRUE(card.Play("Show"));
    Frames(1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Animation event 'OnAnimationPushed' on 'Card' has no receiver"));

    ASSERT_TRUE(card.Play("Empty"));  // a state without a clip lasts a second
    EXPECT_FLOAT_EQ(card.GetCurrentAnimatorStateInfo().length, 1.0f);
}

TEST_F(AnimatorTest, ReportsAMissingControllerAndKeepsItsOwn) {
    Animator& card = NewCard();
    std::string error;
    // A failed load names the path it tried in the error string and leaves the present controller
    // in place.
    EXPECT_FALSE(card.SetController("NoSuchController", &error));
    EXPECT_NE(error.find("animations/controllers/NoSuchController"), std::string::npos);
    EXPECT_EQ(card.controller()->name(), "SampleCard");
}

TEST(AnimatorController, MendsBadDataWithAWarningEach) {
    engine::LogCapture log;
    // Nine faults, one warning each: the negative length, the event past the clip's end, the
    // nameless clip, the unknown parameter type, the transition to an unknown state, the one with
    // neither condition nor exit time, the one on the dropped parameter, the missing clip of B and
    // the second A.
    const auto json = nlohmann::json::parse(R"({
        "clips": [
            {"name": "Short", "length": -1, "events": [{"time": 0.5, "function": "Late"}]},
            {"length": 1}
        ],
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Odd", "type": "colour"}],
        "states": [
            {"name": "A", "clip": "Short", "transitions": [
                {"to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]},
                {"to": "Nowhere", "exitTime": 1},
                {"to": "B"},
                {"to": "B", "conditions": [{"parameter": "Odd", "mode": "If"}]}
            ]},
            {"name": "B", "clip": "Missing"},
            {"name": "A"}
        ],
        "defaultState": "B"
    })");
    const auto controller = engine::AnimatorController::FromJson(json, "Broken");
    ASSERT_TRUE(controller.has_value());
    ASSERT_EQ(controller->clips().size(), 1u);
    EXPECT_FLOAT_EQ(controller->clips()[0].length, 0.0f);
    EXPECT_FLOAT_EQ(controller->clips()[0].events[0].time, 0.0f);  // moved into the clip
    EXPECT_EQ(controller->parameters().size(), 1u);
    ASSERT_EQ(controller->states().size(), 2u);
    EXPECT_EQ(controller->states()[0].transitions.size(), 1u);
    EXPECT_EQ(controller->ClipOf(1), nullptr);
    EXPECT_EQ(controller->defaultState(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 9u);
    EXPECT_TRUE(log.Contains("Animator controller 'Broken', clip 'Short': length is -1, below 0; 0 used"));

    // A top level that is not an object cannot be mended: there is no controller, and the reason
    // goes to the error string.
    std::string error;
    EXPECT_FALSE(engine::AnimatorController::FromJson(nlohmann::json::array(), "List", &error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
