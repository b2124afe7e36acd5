/*
 * Checks a panel that moves between a shown and a hidden position, both worked out from its place,
 * direction and distance. With a RectTransform the panel hides by its own size plus the distance;
 * without one, by the distance alone. Show and Hide change the reported visibility at once, then
 * run a tween and call back at its end. A quick Hide does all of this before it returns.
 */
#include "foundation/kit/panel_visible_jump.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Zeth::Direction;
using Zeth::Panels::PanelVisibleJump;

class PanelVisibleJumpTest : public engine::test::WorldTest {
  protected:
    // An interface panel 300 x 200 at the anchored position (0, -50), hiding to that side.
    PanelVisibleJump* RectPanel(Direction direction, Vector2 size = {0, 20}) {
        auto* object = engine::GameObject::Create("QuickActions");
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({300, 200});
        rect->SetAnchoredPosition({0, -50});
        // The direction and distance are set after the component is added but before the first
        // Step, and the positions still follow them.
        auto* panel = object->AddComponent<PanelVisibleJump>();
        panel->hideDirection = direction;
        panel->size = size;
        return panel;
    }
};

TEST_F(PanelVisibleJumpTest, AnInterfacePanelHidesByItsSizeAndTheExtraDistance) {
    struct Case {
        Direction direction;
        Vector3 hidden;
    };
    // Up gives -50 + 200 + 20 = 170 and Left gives 0 - 300 - 10 = -310. None stays put, and Center
    // is the fixed point (0, 0), not a distance from the shown place.
    const Case cases[] = {
        {Direction::None, {0, -50, 0}},    {Direction::Up, {0, 170, 0}},      {Direction::Down, {0, -270, 0}},
        {Direction::Left, {-310, -50, 0}}, {Direction::Right, {310, -50, 0}}, {Direction::Center, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        PanelVisibleJump* panel = RectPanel(c.direction, {10, 20});
        Step();
        EXPECT_EQ(panel->GetPositions(), std::make_pair(Vector3{0, -50, 0}, c.hidden));
        EXPECT_EQ(panel->RectPanel()->anchoredPosition(), (Vector2{0, -50}));  // not moved
    }
}

TEST_F(PanelVisibleJumpTest, APlainPanelHidesBySizeAloneAndStartsHidden) {
    auto* object = engine::GameObject::Create("Board");
    object->transform().SetLocalPosition({1, 2, 3});
    auto* panel = object->AddComponent<PanelVisibleJump>();
    panel->hideDirection = Direction::Left;
    panel->size = {4, 0};
    Step();
    // In x, 1 - 4 = -3; the hidden position has z 0, while the shown one keeps its 3.
    EXPECT_EQ(panel->GetPositions(), std::make_pair(Vector3{1, 2, 3}, Vector3{-3, 2, 0}));
    EXPECT_EQ(object->transform().localPosition(), (Vector3{-3, 2, 0}));
    panel->Show();
    RunFor(1.0);
    EXPECT_EQ(object->transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(panel->IsVisible());
}

TEST_F(PanelVisibleJumpTest, AShowDuringAHideEndsTheHideFirst) {
    PanelVisibleJump* panel = RectPanel(Direction::Up);
    Step();
    std::string order;
    panel->Hide([&] { order += "hidden "; });
    EXPECT_FALSE(panel->IsVisible());
    RunFor(0.2);
    // The hide is still running: Show first completes it, callback included, and only then starts
    // its own tween, so the callbacks keep their order.
    engine::Tween show = panel->Show([&] { order += "shown"; });
    EXPECT_EQ(order, "hidden ");
    EXPECT_EQ(panel->RectPanel()->anchoredPosition(), (Vector2{0, 170}));  // the show starts from there
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(show.IsActive());
    RunFor(1.0);
    EXPECT_EQ(order, "hidden shown");
    EXPECT_EQ(panel->RectPanel()->anchoredPosition(), (Vector2{0, -50}));
}

TEST_F(PanelVisibleJumpTest, AQuickHideJumpsAndCallsBackAtOnce) {
    PanelVisibleJump* panel = RectPanel(Direction::Down);
    Step();
    bool called = false;
    const engine::Tween none = panel->Hide([&called] { called = true; }, true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(called);
    EXPECT_EQ(panel->RectPanel()->anchoredPosition(), (Vector2{0, -270}));
    // The panel is hidden, so the toggle shows it again.
    panel->ChangeVisible();
    RunFor(1.0);
    EXPECT_EQ(panel->RectPanel()->anchoredPosition(), (Vector2{0, -50}));
}

TEST_F(PanelVisibleJumpTest, TestModeShowsAndHidesOnUnscaledTime) {
    PanelVisibleJump* panel = RectPanel(Direction::Up);
    panel->quickHideOnStart = true;
    panel->testMode = true;
    engine::Time::SetTimeScale(0.5f);
    Step();
    EXPECT_FALSE(panel->IsVisible());
    RunFor(2.1);
    EXPECT_TRUE(panel->IsVisible());
    // This run ends 2.1 + 3.7 = 5.8 s in, just past a 2 s wait, the 1.6 s show and a second 2 s
    // wait, 5.6 s together. The time scale stretches the tween but not the waits.
    RunFor(2.0 + 2.0 * 0.8 + 0.1);  // the show takes 1.6 s at half speed
    EXPECT_FALSE(panel->IsVisible());
}

}  // namespace
