/*
 * Builds a small skeleton from JSON and drives it through AnimationController, then tests the
 * SpineHelpers functions on the same skeleton. A subscription to the skeleton's start signal
 * writes down track and name of each animation that begins, and the tests compare that text after
 * letting time run. The controller's rows say how many rounds an animation plays, and a second
 * list says what follows it. Animation lengths and event times in the JSON are the base of the
 * durations and numbers expected further down.
 */
#include "foundation/kit/animation_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/world_test.h"
#include "foundation/kit/spine_helpers.h"
#include "tests/support/world_options.h"

namespace {

using Animations::AnimationController;
using Animations::AnimationNames;
using GameHelpers::SpineHelpers;

constexpr const char* kChest = R"({
  "name": "Chest",
  "skins": ["default", "Gold"],
  "animations": [
    {"name": "idle", "duration": 1.0},
    {"name": "appear", "duration": 0.5, "events": [{"name": "Land", "time": 0.25}]},
    {"name": "bounce", "duration": 0.5},
    {"name": "fly", "duration": 2.0, "events": [{"name": "Open", "time": 1.5}]}
  ]
})";

// A chest on screen with its driver, in frames of an eighth of a second. Every animation that
// starts is noted as "<track>:<animation>".
class AnimationControllerTest : public engine::test::WorldTest {
  protected:
    // An eighth of a second is exact in binary, and the animation lengths and event times above
    // are whole multiples of it.
    AnimationControllerTest() : WorldTest(hayloft::testing::WithFrameTime(0.125)) {}

    void SetUp() override {
        // Whether the skeleton runs depends on being seen, so the scene needs a main camera that
        // has the chest in view.
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>();

        auto* farm = engine::GameObject::Create("Farm");
        chest_ = engine::GameObject::Create("Chest", farm);
        chest_->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite("chest"));
        skeleton_ = chest_->AddComponent<engine::SkeletonAnimation>();
        auto data = engine::SkeletonData::FromJson(nlohmann::json::parse(kChest), "Chest");
        ASSERT_TRUE(data.has_value());
        skeleton_->SetSkeletonData(std::make_shared<const engine::SkeletonData>(*data));
        // Subscribed before the controller is added, so that even its first animation is noted.
        started_ = skeleton_->state()->OnStart().Subscribe([this](engine::TrackEntry& entry) {
            if (!starts_.empty()) {
                starts_ += ' ';
            }
            starts_ += std::to_string(entry.trackIndex()) + ":" + entry.animationName();
        });
        controller_ = chest_->AddComponent<AnimationController>();
        // The number in each row is the count of rounds: -1 loops, 0 plays once, 3 and 2 play that
        // many times.
        controller_->animations = {{AnimationNames::Idle, -1, "idle"},
                                   {AnimationNames::ShowUp, 0, "appear"},
                                   {AnimationNames::Bounce, 3, "bounce"},
                                   {AnimationNames::Fly, 2, "fly"}};
        // Pairs an animation with the one that follows its last round. None lets the track end,
        // and Idle needs no pair because it loops.
        controller_->completeAnimationsListAnimations = {{AnimationNames::ShowUp, AnimationNames::Idle},
                                                         {AnimationNames::Bounce, AnimationNames::Idle},
                                                         {AnimationNames::Fly, AnimationNames::None}};
    }

    // The starts since the last call.
    std::string Starts() { return std::exchange(starts_, {}); }

    engine::GameObject* chest_ = nullptr;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    AnimationController* controller_ = nullptr;
    std::string starts_;
    // Declared after starts_, so it is destroyed first and its callback cannot write to a string
    // that is already gone.
    engine::Subscription started_;
};

TEST_F(AnimationControllerTest, TheDefaultPlaysOnceWhenNothingPlaysAndTheSkeletonRunsOnlyWhileSeen) {
    Step();
    EXPECT_TRUE(skeleton_->enabled());  // seen at the first rendering step
    Step();
    EXPECT_EQ(Starts(), "0:idle");
    controller_->SetDefaultAnimation();  // something plays: nothing changes
    Step();
    EXPECT_EQ(Starts(), "");

    // Far outside the camera's view; one rendering step is enough to switch the skeleton off, and
    // one to switch it on again.
    chest_->transform().SetPosition({100, 0, 0});
    Step();
    EXPECT_FALSE(skeleton_->enabled());
    chest_->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(skeleton_->enabled());
}

TEST_F(AnimationControllerTest, RowsPlayTheirRoundsAndFollowUpsOnTheTrackTheyWereGiven) {
    Step(2);
    Starts();
    struct Case {
        int track;
        AnimationNames name;
        double seconds;
        const char* starts;
    };
    // The times run a little past the last change. Fly takes 2 * 2.0 = 4 s, and the remaining 0.5
    // s shows that nothing follows. Bounce takes 3 * 0.5 = 1.5 s, so idle has begun by 2 s. Idle
    // lasts 1 s, yet 3 s of looping give a single start.
    const Case cases[] = {
        {1, AnimationNames::Fly, 4.5, "1:fly 1:fly"},         // two rounds, then nothing
        {2, AnimationNames::ShowUp, 1.0, "2:appear 2:idle"},  // its follow-up
        {1, AnimationNames::Bounce, 2.0,
         "1:bounce 1:bounce 1:bounce 1:idle"},     // three rounds, then the follow-up
        {3, AnimationNames::Idle, 3.0, "3:idle"},  // loops, queues nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "track " << c.track << " " << Animations::ToString(c.name));
        controller_->SetAnimation(c.track, c.name);
        RunFor(c.seconds);
        EXPECT_EQ(Starts(), c.starts);
        // Stops the looping idle as well, so no animation of this row is left on a track when the
        // next begins.
        skeleton_->state()->ClearTracks();
    }
}

TEST_F(AnimationControllerTest, ANameWithoutARowIsLoggedAndChangesNothing) {
    Step(2);
    Starts();
    controller_->SetAnimation(0, AnimationNames::Merge);
    Step();
    // The message names the parent object, Farm, and not the chest that carries the controller.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Animation  'Merge' - 404 Not Found -> Farm"));
    EXPECT_EQ(Starts(), "");
    EXPECT_EQ(skeleton_->AnimationName(), "idle");
}

TEST_F(AnimationControllerTest, TheStartAnimationFollowsTheDefaultAndEventsReachEveryListener) {
    controller_->useStartAnimation = true;
    controller_->startAnimation.name = AnimationNames::ShowUp;
    std::string heard;
    // The event is reached through the class and not through controller_, so the listener needs no
    // pointer to the one that plays.
    auto listening = Animations::BaseAnimationController::OnEventInvoke().Subscribe(
        [&heard](engine::TrackEntry&, const engine::SkeletonEvent& e) { heard += e.name; });
    RunFor(1.0);
    // Appear lasts 0.5 s and then hands over to its follow-up, which accounts for the second idle.
    // Its Land event at 0.25 s falls within the run and is heard once.
    EXPECT_EQ(Starts(), "0:idle 0:appear 0:idle");  // the default, replaced at once by the start animation
    EXPECT_EQ(heard, "Land");

    controller_->SetSkin("Gold");
    EXPECT_EQ(skeleton_->skeleton()->skinName(), "Gold");
    // The skeleton has no skin of this name, so the one set before stays.
    controller_->SetSkin("Rusty");
    EXPECT_EQ(skeleton_->skeleton()->skinName(), "Gold");
    controller_->SetValid(false);
    EXPECT_FALSE(skeleton_->valid());
}

TEST_F(AnimationControllerTest, TheHelpersStartPartWayAndFindDurationsAndEvents) {
    Step();
    engine::AnimationState& state = *skeleton_->state();
    // The last argument is a share of the length and not a time: 0.5 of fly's 2.0 s starts the
    // track at 1.0.
    EXPECT_FLOAT_EQ(SpineHelpers::SetAnimationWithDuration(state, 0, "fly", false, 0.5f)->trackTime(), 1.0f);
    const float random = SpineHelpers::SetAnimationAtRandomFrame(state, 0, "fly", true)->trackTime();
    // The start is random, so only its bounds can be checked: anywhere from 0 to fly's full 2 s.
    EXPECT_GE(random, 0.0f);
    EXPECT_LE(random, 2.0f);
    // An animation the skeleton lacks gives a null entry, so callers must check before using the
    // result.
    EXPECT_EQ(SpineHelpers::SetAnimationWithDuration(state, 0, "swim", false, 0.5f), nullptr);

    const engine::Skeleton& skeleton = *skeleton_->skeleton();
    EXPECT_EQ(SpineHelpers::GetAnimationDuration(skeleton, "fly"), 2.0f);
    EXPECT_EQ(SpineHelpers::GetAnimationEventTime(skeleton, "Open"), 1.5f);
    // A missing animation or event returns 0 and logs an error, so 0 alone does not tell a missing
    // event from one at the very start.
    EXPECT_EQ(SpineHelpers::GetAnimationDuration(skeleton, "swim"), 0.0f);
    EXPECT_EQ(SpineHelpers::GetAnimationEventTime(skeleton, "Close"), 0.0f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "The skeleton Chest does not have the required animation: swim"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "The skeleton Chest does not have the required event: Close"));
}

}  // namespace
