/*
 * Runs skeleton figures through a stepped world and checks their track time, events, skins and the
 * pose written to the transforms of game objects. The first fixture loads sample skeletons by name
 * and looks at timing and look-ups. The second builds a small figure from inline JSON, with a
 * setup pose that differs from the defaults, and compares its transforms with values worked out by
 * hand. The order in each pose test is the same: set an animation, step frames or apply the pose,
 * then read the transforms. A final test counts the warnings for bad bone data.
 */
#include "engine/animation/skeleton_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"

namespace {

using engine::SkeletonAnimation;
using engine::TrackEntry;

class SkeletonAnimationTest : public engine::test::WorldTest {
  protected:
    // The animation state exists as soon as the data is set, so a test can set an animation before
    // any frame has run.
    SkeletonAnimation& NewCar() {
        auto* figure = engine::GameObject::Create("Car")->AddComponent<SkeletonAnimation>();
        std::string error;
        EXPECT_TRUE(figure->SetSkeletonData("SampleCar", &error)) << error;
        return *figure;
    }
    void Frames(int n) { Step(n, 0.25); }
};

TEST_F(SkeletonAnimationTest, AdvancesOnGameTimeWhileEnabledAndValid) {
    SkeletonAnimation& car = NewCar();
    EXPECT_EQ(car.AnimationName(), "");
    auto idle = car.state()->SetAnimation(0, "Idle", true);
    EXPECT_EQ(car.AnimationName(), "Idle");
    int blinks = 0;
    // The handle of the track entry takes its own listener, so this counts events of this one play
    // of Idle.
    idle->OnEvent([&](TrackEntry&, const engine::SkeletonEvent& e) { blinks += e.name == "Blink" ? 1 : 0; });

    Frames(2);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.5f);
    EXPECT_EQ(blinks, 1);

    // Being invalid and being disabled each stop the track on their own. The frames missed are not
    // caught up afterwards, so the time is still 0.5 s.
    car.SetValid(false);  // off screen
    Frames(2);
    car.SetValid(true);
    car.SetEnabled(false);
    Frames(2);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.5f);

    // The figure's scale and the game's multiply: 0.25 * 2 * 0.5 = 0.25 s for the frame, from 0.5
    // to 0.75.
    car.SetEnabled(true);
    car.SetTimeScale(2.0f);
    engine::Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.75f);

    engine::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.75f);
    // Unscaled time ignores the game's scale of zero but keeps the figure's own scale of 2, so one
    // frame adds 0.5 s.
    car.SetUnscaledTime(true);  // a loading screen's figure
    Frames(1);
    EXPECT_FLOAT_EQ(idle->trackTime(), 1.25f);
}

TEST_F(SkeletonAnimationTest, WearsSkinsByName) {
    SkeletonAnimation& car = NewCar();
    EXPECT_EQ(car.skeleton()->skinName(), "default");
    EXPECT_TRUE(car.skeleton()->SetSkin("TruckLeft"));
    // An unknown skin is refused and the one worn before stays on.
    EXPECT_FALSE(car.skeleton()->SetSkin("TruckUp"));
    EXPECT_EQ(car.skeleton()->skinName(), "TruckLeft");
    EXPECT_EQ(car.skeleton()->data().name(), "SampleCar");
}

TEST_F(SkeletonAnimationTest, ReportsMissingSkeletonData) {
    auto* figure = engine::GameObject::Create("Cloud")->AddComponent<SkeletonAnimation>();
    std::string error;
    EXPECT_FALSE(figure->SetSkeletonData("NoSuchSkeleton", &error));
    EXPECT_NE(error.find("animations/skeletons/NoSuchSkeleton"), std::string::npos);
    // Without data there is no animation state, so callers have to check for null before they use
    // it.
    EXPECT_EQ(figure->state(), nullptr);
    Frames(1);  // nothing to advance, nothing breaks
    EXPECT_EQ(figure->AnimationName(), "");
}

// Equal pointers show that a loaded skeleton is kept and shared by name. Going back and forth
// between two names would expose a cache that remembers just the last one.
TEST_F(SkeletonAnimationTest, EachNameGetsItsOwnSkeletonHoweverTheyAlternate) {
    auto* system = engine::AnimationSystem::Instance();
    const auto cloud = system->LoadSkeleton("Cloud");
    const auto cow = system->LoadSkeleton("Cow");
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(cow, nullptr);
    EXPECT_NE(cloud, cow);
    EXPECT_EQ(system->LoadSkeleton("Cloud"), cloud);
    EXPECT_EQ(system->LoadSkeleton("Cow"), cow);
    EXPECT_EQ(system->LoadSkeleton("NoSuchSkeleton"), nullptr);
    EXPECT_EQ(system->LoadSkeleton("Cow"), cow) << "a failed look-up forgets nothing";
}

// A figure whose root moves, grows and whose arm turns, in the frames of a quarter second.
constexpr const char* kFigure = R"({
  "name": "Figure",
  "bones": ["root", "Arm"],
  "mixes": [{"from": "Wave", "to": "Grow", "duration": 0.5}],
  "animations": [
    {"name": "Wave", "duration": 1.0, "bones": {
      "root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 1, "y": 0}],
               "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 1}]},
      "Arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 0.5, "angle": 90}]}
    }},
    {"name": "Grow", "duration": 1.0, "bones": {
      "root": {"scale": [{"time": 0, "x": 3, "y": 3}]}
    }},
    {"name": "Still", "duration": 1.0}
  ]
})";

// The setup pose is position (1, 2), scale 2 and an arm turned by 10 degrees. Being neither zero
// nor one, these values show whether a key is added, multiplied or written over the setup.
class SkeletonPoseTest : public SkeletonAnimationTest {
  protected:
    void SetUp() override {
        figure_ = engine::GameObject::Create("Figure");
        figure_->transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        figure_->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        // The child carries the name of the bone that turns it, while the root bone moves the
        // figure's own object.
        arm_ = engine::GameObject::Create("Arm", figure_);
        arm_->transform().SetLocalRotation(10.0f);
        skeleton_ = figure_->AddComponent<SkeletonAnimation>();
        auto data = engine::SkeletonData::FromJson(nlohmann::json::parse(kFigure), "Figure");
        ASSERT_TRUE(data.has_value());
        // The component shares ownership of the data, so the local copy may go out of scope when
        // SetUp ends.
        skeleton_->SetSkeletonData(std::make_shared<const engine::SkeletonData>(*data));
    }
    [[nodiscard]] engine::Vector3 Position() const { return figure_->transform().localPosition(); }
    [[nodiscard]] engine::Vector3 Scale() const { return figure_->transform().localScale(); }
    [[nodiscard]] float ArmTurn() const { return arm_->transform().localRotation(); }

    engine::GameObject* figure_ = nullptr;
    engine::GameObject* arm_ = nullptr;
    SkeletonAnimation* skeleton_ = nullptr;
};

TEST_F(SkeletonPoseTest, MovesItsBonesRelativeToTheirSetupAndHoldsTheLastFrame) {
    ASSERT_TRUE(skeleton_->state()->SetAnimation(0, "Wave", false));
    skeleton_->ApplyPose();  // the first frame at once
    EXPECT_FLOAT_EQ(Position().x, 1.0f);
    EXPECT_FLOAT_EQ(ArmTurn(), 10.0f);

    // Expected values after each quarter second. Offsets and angles are added to the setup and
    // scales multiply it: at 0.5 s x is 1 + 0.5, the scale 2 * 1.5 and the arm 10 + 90. The fifth
    // row lies past the end and repeats the fourth.
    struct Row {
        float x, scaleX, armTurn;
    };
    // Linear keys move evenly; the stepped arm waits for its next key.
    const Row rows[] = {{1.25f, 2.5f, 10.0f},
                        {1.5f, 3.0f, 100.0f},
                        {1.75f, 3.5f, 100.0f},
                        {2.0f, 4.0f, 100.0f},
                        {2.0f, 4.0f, 100.0f}};
    for (const Row& row : rows) {
        Frames(1);
        EXPECT_FLOAT_EQ(Position().x, row.x);
        EXPECT_FLOAT_EQ(Position().y, 2.0f);
        EXPECT_FLOAT_EQ(Scale().x, row.scaleX);
        EXPECT_FLOAT_EQ(Scale().y, 2.0f);
        EXPECT_FLOAT_EQ(ArmTurn(), row.armTurn);
    }
    EXPECT_TRUE(skeleton_->state()->GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonPoseTest, WhatNoAnimationMovesGoesBackToItsSetupOnceAndIsLeftToOthers) {
    ASSERT_TRUE(skeleton_->state()->SetAnimation(0, "Wave", false));
    Frames(4);
    // The data gives no mix from Wave to Still, so there is no fade: one frame is enough to bring
    // everything back to the setup.
    ASSERT_TRUE(skeleton_->state()->SetAnimation(0, "Still", true));
    Frames(1);
    EXPECT_FLOAT_EQ(Position().x, 1.0f);
    EXPECT_FLOAT_EQ(Scale().x, 2.0f);
    EXPECT_FLOAT_EQ(ArmTurn(), 10.0f);

    figure_->transform().SetLocalPosition({5.0f, 5.0f, 0.0f});  // a drag, say
    // Still keeps looping but moves no bone. Writing the setup in each frame would undo the drag;
    // it has to be written just once, when Wave lets go.
    Frames(2);
    EXPECT_FLOAT_EQ(Position().x, 5.0f);
}

TEST_F(SkeletonPoseTest, OnceItsAnimationHasPlayedThroughItRestsUntilTheNextIsSet) {
    const auto wave = skeleton_->state()->SetAnimation(0, "Wave", false);
    ASSERT_TRUE(wave);
    EXPECT_FALSE(skeleton_->state()->settled());
    Frames(4);  // played through: its last frame is posed
    EXPECT_TRUE(skeleton_->state()->settled());
    EXPECT_FLOAT_EQ(Position().x, 2.0f);

    // At rest it is not advanced: the engine drops it from its list, its bones are left to others,
    // and its time stands still; a change of its state puts it back.
    EXPECT_EQ(engine::AnimationSystem::Instance()->advancedSkeletons(), 0u);
    const float time = wave->trackTime();
    figure_->transform().SetLocalPosition({7.0f, 2.0f, 0.0f});  // a drag, say
    Frames(2);
    EXPECT_FLOAT_EQ(Position().x, 7.0f);
    EXPECT_FLOAT_EQ(wave->trackTime(), time);
    // Rewound, the finished entry plays again from its setup.
    wave->SetTrackTime(0.0f);
    // Moving the track time counts as a change of state, so the figure is back in the list before
    // any frame has run.
    EXPECT_EQ(engine::AnimationSystem::Instance()->advancedSkeletons(), 1u);
    Frames(1);
    // The keys are added to the setup x of 1, not to the dragged x of 7, so the drag leaves no
    // trace in the pose.
    EXPECT_FLOAT_EQ(Position().x, 1.25f);
    Frames(4);
    EXPECT_TRUE(skeleton_->state()->settled());

    // A new animation moves them again from their setup, posed at once as the game's driver does;
    // clearing it puts them back there once.
    ASSERT_TRUE(skeleton_->state()->SetAnimation(0, "Wave", false));
    skeleton_->ApplyPose();
    Frames(1);
    EXPECT_FLOAT_EQ(Position().x, 1.25f);
    skeleton_->state()->ClearTrack(0);
    EXPECT_FALSE(skeleton_->state()->settled()) << "its end is still to be told";
    int ended = 0;
    // Subscribed after the track was cleared and still called once: the end is told in the next
    // frame, not inside ClearTrack. Until then the state must not settle, or the figure would be
    // dropped before telling it.
    auto listener = skeleton_->state()->OnEnd().Subscribe([&](TrackEntry&) { ++ended; });
    Frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(skeleton_->state()->settled());
    EXPECT_FLOAT_EQ(Position().x, 1.0f);
    EXPECT_FLOAT_EQ(Scale().x, 2.0f);
    EXPECT_FLOAT_EQ(ArmTurn(), 10.0f);

    // A looping animation never rests.
    ASSERT_TRUE(skeleton_->state()->SetAnimation(0, "Still", true));
    // Eight frames are two full rounds of the one-second animation, so passing its end does not
    // settle a loop.
    Frames(8);
    EXPECT_FALSE(skeleton_->state()->settled());
}

TEST_F(SkeletonPoseTest, FadesFromOnePoseToTheNextOverTheMixTime) {
    ASSERT_TRUE(skeleton_->state()->SetAnimation(0, "Wave", false));
    Frames(2);  // at 0.5 s: x offset 0.5, scale x 1.5, y 1
    ASSERT_TRUE(skeleton_->state()->SetAnimation(0, "Grow", true));
    Frames(1);  // a quarter second of the half-second fade
    // Wave's pose is held at the moment of the switch. Halfway through the fade x is 2 * (1.5 +
    // 1.5 * 0.5) = 4.5; had Wave run on to 0.75 s, its share would be 1.75 and the result 4.75.
    EXPECT_FLOAT_EQ(Scale().x, 2.0f * (1.5f + (3.0f - 1.5f) * 0.5f));
    EXPECT_FLOAT_EQ(Scale().y, 2.0f * (1.0f + (3.0f - 1.0f) * 0.5f));
    EXPECT_FLOAT_EQ(Position().x, 1.0f + 0.5f * 0.5f);  // Grow does not move it: back to the setup
    Frames(1);
    EXPECT_FLOAT_EQ(Scale().x, 6.0f);
    EXPECT_FLOAT_EQ(Position().x, 1.0f);
}

TEST(SkeletonBones, BadBonesAndCurvesAreDroppedWithAWarningEach) {
    engine::LogCapture log;
    // Six faults, one warning each: the repeated root, the bone that is no string, the unknown
    // curve, the key at 4 s in a one-second animation, the unknown property "spin" and the bone
    // "Tail" that is not in the list.
    const auto json = nlohmann::json::parse(R"({
        "bones": ["root", "root", 3],
        "animations": [{"name": "Hop", "duration": 1, "bones": {
            "root": {"translate": [{"time": 0, "y": 1, "curve": "wobbly"}, {"time": 4}], "spin": []},
            "Tail": {"rotate": [{"time": 0, "angle": 5}]}
        }}]
    })");
    const auto data = engine::SkeletonData::FromJson(json, "Broken");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->bones(), std::vector<std::string>{"root"});
    const auto& timelines = data->animations()[0].timelines;
    ASSERT_EQ(timelines.size(), 1u);
    EXPECT_EQ(timelines[0].property, engine::BoneProperty::Translate);
    EXPECT_FLOAT_EQ(timelines[0].keys[1].time, 1.0f);    // moved into the animation
    // The second key has no y and reads as 0, so halfway between 1 and 0 the sample is 0.5.
    EXPECT_FLOAT_EQ(timelines[0].Sample(0.5f).y, 0.5f);  // linear, the bad curve mended
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 6u);
    EXPECT_TRUE(log.Contains("the curve 'wobbly' is not linear, stepped or an ease; linear used"));
}

}  // namespace
