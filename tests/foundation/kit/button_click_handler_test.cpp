/*
 * Checks that a click handler added beside a Button centres the button's pivot without moving it
 * on screen, puts the Animator on unscaled time and receives taps through OnButtonClick.
 */
#include "foundation/kit/button_click_handler.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

class CountingButton final : public Prototype::ButtonClickHandler {
  public:
    void OnButtonClick() override { ++clicks; }
    int clicks = 0;
};

class ButtonClickHandlerTest : public engine::test::UiTest {};

TEST_F(ButtonClickHandlerTest, TheHandlerHearsItsButtonFromItsCentreWhereverItsPivotWas) {
    engine::Canvas* canvas = MakeCanvas("Hud");
    engine::Button* button = MakeButton("Play", canvas->gameObject(), {540, 300}, {200, 100});
    auto& rect = *button->GetComponent<engine::RectTransform>();
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({440, 250});  // the same place with its pivot at the lower left
    auto* animator = button->gameObject().AddComponent<engine::Animator>();
    auto* handler = button->gameObject().AddComponent<CountingButton>();
    Step();

    EXPECT_EQ(rect.pivot(), (engine::Vector2{0.5f, 0.5f}));
    // Moving the pivot to the middle of 200 x 100 shifts the anchored position by (100, 50), from
    // (440, 250) to (540, 300), where the tap below lands.
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{540, 300}));
    EXPECT_EQ(animator->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    gestures().Tap({540, 300});
    EXPECT_EQ(handler->clicks, 1);
}

}  // namespace
