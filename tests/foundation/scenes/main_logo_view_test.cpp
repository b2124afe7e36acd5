/*
 * Checks that each skeleton in the view's list shows up at the start and changes to a looping idle
 * once the start duration has passed. Stopping the time scale in between tells game time from real
 * time.
 */
#include "foundation/scenes/main_logo_view.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "tests/support/loader_rig.h"

namespace {

class MainLogoViewTest : public engine::test::WorldTest {};

TEST_F(MainLogoViewTest, EveryViewShowsUpThenIdlesForEverAfterItsStartDurationOfGameTime) {
    auto* screen = engine::GameObject::Create("MainLogoScreen");
    auto* logo = hayloft::testing::AddLoadingSkeleton(*engine::GameObject::Create("Logo", screen));
    auto* title = hayloft::testing::AddLoadingSkeleton(*engine::GameObject::Create("Title", screen));
    auto* view = screen->AddComponent<MainLogoView>();
    view->_views = {logo, title};
    view->_startAnimationDuration = 2.0f;
    Step();
    EXPECT_EQ(logo->AnimationName(), "ShowUp");
    EXPECT_EQ(title->AnimationName(), "ShowUp");

    // Game time: stopped time holds the idle back.
    engine::Time::SetTimeScale(0.0f);
    // Three seconds exceed the 2.0 s duration, so a timer on real time would already have reached
    // Idle.
    RunFor(3.0);
    EXPECT_EQ(logo->AnimationName(), "ShowUp");
    engine::Time::SetTimeScale(1.0f);
    // Covers the full 2.0 s with a margin, whatever was counted before the stop.
    RunFor(2.1);
    EXPECT_EQ(logo->AnimationName(), "Idle");
    EXPECT_EQ(title->AnimationName(), "Idle");
    EXPECT_TRUE(title->state()->GetCurrent(0)->loop());
}

}  // namespace
