/*
 * Drives the loading screen's figure through its show, idle and hide animations, and its
 * background through a fade. One test leaves the timing to the view; the other takes it away with
 * SetUpdate(false) and advances the figure by hand.
 */
#include "foundation/scenes/dynamic_loading_screen_view.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "tests/support/loader_rig.h"

namespace {

class DynamicLoadingScreenViewTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        auto* screen = engine::GameObject::Create("DynamicScreen");
        view_ = screen->AddComponent<DynamicLoadingScreenView>();
        figure_ = hayloft::testing::AddLoadingSkeleton(*engine::GameObject::Create("Figure", screen));
        view_->_mainView = figure_;
        view_->_bgView = engine::GameObject::Create("Background", screen)->AddComponent<engine::Image>();
        Step();
    }

    [[nodiscard]] float Played() const { return figure_->state()->GetCurrent(0)->trackTime(); }

    DynamicLoadingScreenView* view_ = nullptr;
    engine::SkeletonAnimation* figure_ = nullptr;
};

TEST_F(DynamicLoadingScreenViewTest, TheIdleFollowsTheStartOnlyWhenAskedAndHidingCancelsIt) {
    view_->_startAnimationTime = 0.5f;
    view_->ShowAnimation();
    // One second is well past the 0.5 s start time, so only the unset idle flag keeps ShowUp in
    // place.
    RunFor(1.0);
    EXPECT_EQ(figure_->AnimationName(), "ShowUp");

    view_->_isNeedIdleAnimation = true;
    view_->ShowAnimation();
    RunFor(0.6);
    EXPECT_EQ(figure_->AnimationName(), "Idle");

    view_->ShowAnimation();
    // Hiding comes while the idle is still pending; a surviving idle would replace Hide within the
    // next second.
    view_->HideAnimation();
    RunFor(1.0);
    EXPECT_EQ(figure_->AnimationName(), "Hide");
}

TEST_F(DynamicLoadingScreenViewTest, WhileTheFaderDrivesItTheFigureMovesOnlyAsFarAsItIsAdvanced) {
    view_->ShowAnimation();
    view_->SetUpdate(false);
    RunFor(0.25);
    EXPECT_EQ(Played(), 0.0f);
    // Seconds to advance come first, then the background's alpha. Both values are exact in binary,
    // so exact comparison works.
    view_->UpdateFadeAnimation(0.125f, 0.5f);
    EXPECT_EQ(Played(), 0.125f);
    EXPECT_EQ(view_->_bgView->color().a, 0.5f);

    // By itself it runs on unscaled time, whatever the time scale.
    view_->SetUpdate(true);
    engine::Time::SetTimeScale(0.0f);
    // Six frames add 0.1 s to the 0.125 already played.
    Step(6);
    EXPECT_NEAR(Played(), 0.225f, 1e-4f);
}

}  // namespace
