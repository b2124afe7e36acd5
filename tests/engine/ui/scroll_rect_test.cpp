/*
 * Checks scrolling by drag, fling, wheel and direct setting on one vertical list. The content is
 * 1000 high in a view of 400, which leaves 600 to scroll. Its anchored y runs from 0 at the top to
 * 600 at the bottom, while the normalized position runs the other way, from 1 to 0. Tests that
 * need an exact resting place turn inertia off, or the content would glide on after the release.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class ScrollRectTest : public test::UiTest {
  protected:
    // A vertical list: a 400 x 400 viewport centred at (540, 800) (y 600..1000), with a content
    // 1000 high whose top is at the viewport's top.
    void SetUp() override {
        Canvas* canvas = MakeCanvas("Canvas");
        auto* view = MakeImage("Scroll", canvas->gameObject(), {540.0f, 800.0f}, {400.0f, 400.0f});
        view->gameObject().AddComponent<RectMask2D>();
        scroll_ = view->gameObject().AddComponent<ScrollRect>();
        content_ = GameObject::Create("Content", &view->gameObject())->AddComponent<RectTransform>();
        // Anchored along the view's top edge with the pivot at its own top, the content has an
        // anchored y equal to the distance scrolled. The size delta of 0 in x makes it as wide as
        // the view.
        content_->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content_->SetPivot({0.5f, 1.0f});
        content_->SetSizeDelta({0.0f, 1000.0f});
        content_->SetAnchoredPosition(Vector2::zero());
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        changes_ = scroll_->onValueChanged().Subscribe([this](Vector2 p) { positions_.push_back(p); });
        Step();
    }

    // Drags by `dy` pixels in `frames` frames and lets go.
    void Fling(float dy, int frames = 5) {
        gestures().Drag({540.0f, 800.0f}, {540.0f, 800.0f + dy}, frames / 60.0);
    }

    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    Subscription changes_;
    std::vector<Vector2> positions_;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAlongTheScrollingAxisOnly) {
    scroll_->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);  // at the top

    gestures().Drag({540.0f, 800.0f}, {600.0f, 900.0f}, kShortDrag);

    // The pointer moved by (60, 100), but horizontal scrolling is off, so x stays 0.
    EXPECT_EQ(content_->anchoredPosition(), Vector2(0.0f, 100.0f));
    Step();
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f - 100.0f / 600.0f);
    ASSERT_FALSE(positions_.empty());
    EXPECT_FLOAT_EQ(positions_.back().y, scroll_->verticalNormalizedPosition());
}

TEST_F(ScrollRectTest, ClampedMovementStopsAtTheContentsEdges) {
    scroll_->SetMovementType(ScrollRect::MovementType::Clamped);

    Fling(-300.0f);  // pulling the top down
    EXPECT_EQ(content_->anchoredPosition().y, 0.0f);
    Fling(900.0f);
    // Gives any glide left from the fling time to end; the drag of 900 is longer than the 600
    // available.
    RunFor(2.0);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanDraggedAndSpringsBack) {
    scroll_->SetInertia(false);
    input().TouchDown(0, {540.0f, 800.0f});
    Step();
    // Pulls the top down by 400 in steps of 50, a frame for each, and holds it there so the
    // stretch can be read before the release.
    for (float y = 800.0f; y >= 400.0f; y -= 50.0f) {
        input().TouchMove(0, {540.0f, y});
        Step();
    }
    const float stretched = content_->anchoredPosition().y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -400.0f);

    input().TouchUp(0, {540.0f, 400.0f});
    Step();
    // With inertia off, the way back to 0 is the spring's work alone.
    EXPECT_TRUE(RunUntil([&] { return std::abs(content_->anchoredPosition().y) < 0.01f; }, 120));
}

TEST_F(ScrollRectTest, AFlungListGlidesOnAndSlowsDown) {
    Fling(150.0f, 3);
    const float released = content_->anchoredPosition().y;
    const float speed = scroll_->velocity().y;
    EXPECT_GT(speed, 0.0f);

    Step(10);
    EXPECT_GT(content_->anchoredPosition().y, released);
    EXPECT_LT(scroll_->velocity().y, speed);
    // The speed has to reach exactly zero, not just become small, or the glide would never count
    // as over.
    EXPECT_TRUE(RunUntil([&] { return scroll_->velocity() == Vector2::zero(); }, 600));
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContent) {
    scroll_->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 600.0f);
    scroll_->SetNormalizedPosition({0.0f, 0.5f});
    // Halfway along the 600 is 300.
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 300.0f);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.5f);

    // Content that fits the view has nowhere to go.
    content_->SetSizeDelta({0.0f, 200.0f});
    // A content of 200 in a view of 400 leaves no distance to scroll, so asking for the bottom
    // must keep it at 0.
    content_->SetAnchoredPosition(Vector2::zero());
    scroll_->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(content_->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndAnItemIsNotClickedByADrag) {
    // 150 below the content's top: at y 850 on the screen.
    Button* item = MakeButton("Item", content_->gameObject(), {200.0f, 850.0f});
    int clicks = 0;
    auto counted = item->onClick().Subscribe([&] { ++clicks; });
    scroll_->SetInertia(false);
    Step();

    gestures().Drag({540.0f, 900.0f}, {540.0f, 1000.0f}, kShortDrag);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item->isPressed());
    // The drag moved the content up by 100 and the item with it, from y 850 to 950. The click here
    // shows that the item still works after the cancelled press.
    gestures().Tap({540.0f, 950.0f});
    EXPECT_EQ(clicks, 1);

    scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
    input().SetMousePresent(true);
    // Puts the pointer over the view, so that the wheel has something to scroll.
    input().MouseMove({540.0f, 800.0f});
    input().MouseWheel({0.0f, -30.0f});  // down: the content moves up
    Step();
    // 100 from the drag plus 30 from the wheel.
    EXPECT_EQ(content_->anchoredPosition().y, 130.0f);
}

}  // namespace
}  // namespace engine
