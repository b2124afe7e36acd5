#include "foundation/scenes/scene_fade_switcher.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/world_options.h"

namespace {

using Zeth::SceneFadeSwitcher;

// An open iris on its overlay, in frames of a sixteenth of a second (exact in binary), with a
// straight curve so that scales are easy to read.
class SceneFadeSwitcherTest : public engine::test::WorldTest {
  protected:
    SceneFadeSwitcherTest() : WorldTest(hayloft::testing::WithFrameTime(1.0 / 16.0)) {}

    void SetUp() override {
        auto* overlay = engine::GameObject::Create("IrisCanvas");
        canvas_ = overlay->AddComponent<engine::Canvas>();
        frame_ = &engine::RectTransform::Require(*engine::GameObject::Create("MaskFrame", overlay));
        frame_->transform().SetLocalScale({40.0f, 40.0f, 0.0f});
        iris_ = overlay->AddComponent<SceneFadeSwitcher>();
        iris_->animationCurveIn = engine::AnimationCurve::Linear(0, 0, 1, 1);
        iris_->animationCurveOut = engine::AnimationCurve::Linear(0, 0, 1, 1);
        Step();
    }

    [[nodiscard]] float Scale() const { return frame_->transform().localScale().x; }

    engine::Canvas* canvas_ = nullptr;
    engine::RectTransform* frame_ = nullptr;
    SceneFadeSwitcher* iris_ = nullptr;
};

TEST_F(SceneFadeSwitcherTest, TheClosingFadeLastsSpeedInSecondsOfGameTime) {
    iris_->speedIn = 0.5f;
    const engine::RoutineHandle closing = iris_->FadeIn();
    Step(4);
    EXPECT_NEAR(Scale(), 20.005f, 1e-3f);  // halfway
    Step(3);
    EXPECT_TRUE(iris_->IsRoutineRunning(closing));
    Step();
    EXPECT_FALSE(iris_->IsRoutineRunning(closing));
    EXPECT_EQ(frame_->transform().localScale(), SceneFadeSwitcher::FadeOutSize);

    // Stopped game time holds a fade where it is.
    iris_->FadeOut();
    Step(2);
    const float held = Scale();
    engine::Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(Scale(), held);
}

TEST_F(SceneFadeSwitcherTest, OpeningHalfwayThroughAClosingStartsFromTheCurrentScale) {
    iris_->FadeIn();
    Step(8);  // half of one second
    const float halfway = Scale();
    ASSERT_GT(halfway, 1.0f);
    iris_->FadeOut();
    EXPECT_EQ(Scale(), halfway);
    Step();
    EXPECT_GT(Scale(), halfway);

    // Unless every fade starts from its nominal size.
    iris_->discardStateOnFade = true;
    iris_->FadeIn();
    EXPECT_EQ(Scale(), 40.0f);
}

TEST_F(SceneFadeSwitcherTest, EveryFadeEndsExactlyAtItsEndScaleWhereverTheLastFrameFalls) {
    iris_->speedIn = 0.3f;  // 0.3 s in sixteenths: the last frame overshoots
    iris_->animationCurveIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    const engine::RoutineHandle closing = iris_->FadeIn();
    ASSERT_TRUE(RunUntil([&] { return !iris_->IsRoutineRunning(closing); }, 20));
    EXPECT_EQ(frame_->transform().localScale(), SceneFadeSwitcher::FadeOutSize);

    iris_->speedOut = 0.0f;  // no length: at once
    iris_->FadeOut();
    EXPECT_EQ(Scale(), 40.0f);
    EXPECT_FALSE(canvas_->enabled());
}

TEST_F(SceneFadeSwitcherTest, OnlyAFinishedOpeningSwitchesTheCanvasOffAndEveryOperationSwitchesItOn) {
    const engine::RoutineHandle opening = iris_->FadeOut();
    ASSERT_TRUE(RunUntil([&] { return !iris_->IsRoutineRunning(opening); }, 20));
    EXPECT_FALSE(canvas_->enabled());

    iris_->InstantlyFadeIn();
    EXPECT_TRUE(canvas_->enabled());
    EXPECT_EQ(frame_->transform().localScale(), SceneFadeSwitcher::FadeOutSize);
    iris_->InstantlyFadeOut();
    EXPECT_TRUE(canvas_->enabled());
    EXPECT_EQ(Scale(), 40.0f);

    // An instant operation stops the fade that runs.
    const engine::RoutineHandle closing = iris_->FadeIn();
    Step(2);
    iris_->InstantlyFadeOut();
    EXPECT_FALSE(iris_->IsRoutineRunning(closing));
    Step(20);
    EXPECT_EQ(Scale(), 40.0f);
}

}  // namespace
