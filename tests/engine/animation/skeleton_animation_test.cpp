#include "engine/animation/skeleton_animation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"

namespace {

using engine::SkeletonAnimation;
using engine::TrackEntry;

class SkeletonAnimationTest : public engine::test::WorldTest {
  protected:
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
    idle->OnEvent([&](TrackEntry&, const engine::SkeletonEvent& e) { blinks += e.name == "Blink" ? 1 : 0; });

    Frames(2);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.5f);
    EXPECT_EQ(blinks, 1);

    car.SetValid(false);  // off screen
    Frames(2);
    car.SetValid(true);
    car.SetEnabled(false);
    Frames(2);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.5f);

    car.SetEnabled(true);
    car.SetTimeScale(2.0f);
    engine::Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.75f);

    engine::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.75f);
    car.SetUnscaledTime(true);  // a loading screen's figure
    Frames(1);
    EXPECT_FLOAT_EQ(idle->trackTime(), 1.25f);
}

TEST_F(SkeletonAnimationTest, WearsSkinsByName) {
    SkeletonAnimation& car = NewCar();
    EXPECT_EQ(car.skeleton()->skinName(), "default");
    EXPECT_TRUE(car.skeleton()->SetSkin("TruckLeft"));
    EXPECT_FALSE(car.skeleton()->SetSkin("TruckUp"));
    EXPECT_EQ(car.skeleton()->skinName(), "TruckLeft");
    EXPECT_EQ(car.skeleton()->data().name(), "SampleCar");
}

TEST_F(SkeletonAnimationTest, ReportsMissingSkeletonData) {
    auto* figure = engine::GameObject::Create("Cloud")->AddComponent<SkeletonAnimation>();
    std::string error;
    EXPECT_FALSE(figure->SetSkeletonData("NoSuchSkeleton", &error));
    EXPECT_NE(error.find("animations/skeletons/NoSuchSkeleton"), std::string::npos);
    EXPECT_EQ(figure->state(), nullptr);
    Frames(1);  // nothing to advance, nothing breaks
    EXPECT_EQ(figure->AnimationName(), "");
}

}  // namespace
