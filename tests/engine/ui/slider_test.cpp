/*
 * Checks a slider's value from three sides: set by code, set by a pointer, and shown by its fill
 * and handle. Changes are collected in values_, so a test can also tell when nothing was reported.
 * The pointer tests turn a place on the 500-wide track into a fraction of the range, which the
 * direction may reverse.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class SliderTest : public test::UiTest {
  protected:
    // A 500 x 50 slider centred at (540, 400): its track runs from x 290 to 790.
    void SetUp() override {
        Canvas* canvas = MakeCanvas("Canvas");
        slider_ = MakeImage("Volume", canvas->gameObject(), {540.0f, 400.0f}, {500.0f, 50.0f})
                      ->gameObject()
                      .AddComponent<Slider>();
        changes_ = slider_->onValueChanged().Subscribe([this](float v) { values_.push_back(v); });
        Step();
    }

    Slider* slider_ = nullptr;
    Subscription changes_;
    std::vector<float> values_;
};

TEST_F(SliderTest, TheValueStaysInTheRangeAndReportsOnlyChanges) {
    slider_->SetMaxValue(10.0f);
    const struct {
        float set;
        float value;
    } cases[] = {{5.5f, 5.5f}, {-3.0f, 0.0f}, {12.0f, 10.0f}, {12.0f, 10.0f}};
    for (const auto& c : cases) {
        slider_->SetValue(c.set);
        EXPECT_EQ(slider_->value(), c.value) << c.set;
    }
    // Four calls give three reports: the second 12 is clamped to 10 again, which is no change.
    EXPECT_EQ(values_, (std::vector<float>{5.5f, 0.0f, 10.0f}));

    slider_->SetWholeNumbers(true);
    slider_->SetValue(3.6f);
    // 3.6 is rounded to the nearest whole number, not cut to 3; 4 of 10 is then 0.4.
    EXPECT_EQ(slider_->value(), 4.0f);
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.4f);

    // A new range clamps the value again and says so.
    slider_->SetMaxValue(2.0f);
    EXPECT_EQ(values_.back(), 2.0f);
    slider_->SetValueWithoutNotify(1.0f);
    EXPECT_EQ(slider_->value(), 1.0f);
    EXPECT_EQ(values_.back(), 2.0f);
}

TEST_F(SliderTest, APressAndDragSetTheValueUnderThePointer) {
    slider_->SetMaxValue(485.0f);

    input().TouchDown(0, {290.0f + 125.0f, 400.0f});
    Step();
    // The press alone sets the value, before any move: 125 of 500 is 0.25.
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.25f);
    input().TouchMove(0, {900.0f, 420.0f});  // past the end
    Step();
    // x 900 lies beyond the track's end at 790, so the value stops at the maximum.
    EXPECT_EQ(slider_->value(), 485.0f);
    input().TouchUp(0, {900.0f, 420.0f});
    Step();

    slider_->SetDirection(Slider::Direction::RightToLeft);
    gestures().Tap({290.0f + 100.0f, 400.0f});
    // 100 of 500 from the left is 0.2, which counts as 0.8 from the right.
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.8f);

    slider_->SetInteractable(false);
    // This place would give 0.2, so an unchanged 0.8 shows that the tap was ignored.
    gestures().Tap({290.0f + 400.0f, 400.0f});
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.8f);
}

TEST_F(SliderTest, TheFillAndTheHandleShowTheValueInItsDirection) {
    auto* fill = MakeRect("Fill", slider_->gameObject(), Vector2::zero(), Vector2::zero());
    auto* area = MakeRect("HandleArea", slider_->gameObject(), Vector2::zero(), Vector2::zero());
    auto* handle = MakeRect("Handle", area->gameObject(), Vector2::zero(), {20.0f, 20.0f});
    slider_->SetFillRect(fill);
    slider_->SetHandleRect(handle);
    slider_->SetValue(0.25f);

    // The reversed directions fill from 1 - 0.25 = 0.75 up to 1, which keeps the lower anchor
    // below the upper one.
    const struct {
        Slider::Direction direction;
        Vector2 fillMin, fillMax, handleAnchor;
    } cases[] = {
        {Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}},
        {Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}},
        {Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}},
        {Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}},
    };
    // The same fill and handle pass through all four directions, so an anchor left over from the
    // previous axis would show up. Changing the direction must place them at once, with no new
    // value and no step.
    for (const auto& c : cases) {
        slider_->SetDirection(c.direction);
        EXPECT_EQ(fill->anchorMin(), c.fillMin);
        EXPECT_EQ(fill->anchorMax(), c.fillMax);
        EXPECT_EQ(handle->anchorMin(), c.handleAnchor);
    }
}

}  // namespace
}  // namespace engine
