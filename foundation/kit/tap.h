#pragma once

#include "engine/core/component.h"
#include "engine/events/event.h"

// Single and double taps on the 2D collider of its object, on the game's scaled time:
//
//   frame                                   raised
//   press, none pending                     - (a tap is pending from now)
//   press within clickDelta of the pending  DoubleTapEvent (nothing pending)
//   clickDelta passed since the pending     SingleTapEvent (nothing pending)
//
// So a single tap is reported clickDelta after it, and two presses within clickDelta are one
// double tap with no single tap.
class Tap final : public engine::Component {
  public:
    [[nodiscard]] engine::EventView<> SingleTapEvent() { return singleTap_.View(); }
    [[nodiscard]] engine::EventView<> DoubleTapEvent() { return doubleTap_.View(); }

    void SetClickDelta(float seconds) { clickDelta_ = seconds; }
    // A press on the object at the current game time (the frame's own presses call it).
    void OnPointerPressed();

  private:
    void Update() override;

    float clickDelta_ = 0.35f;  // s, game time; default 0.35
    bool click_ = false;        // a first tap is pending
    float clickTime_ = 0.0f;    // s, game time of the pending tap
    engine::Event<> singleTap_{"SingleTapEvent"};
    engine::Event<> doubleTap_{"DoubleTapEvent"};
};
