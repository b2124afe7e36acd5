#pragma once

#include "engine/core/component.h"

namespace MetaWorld {

// A tutorial hand that shows the player what to do after a while without touches. Every sign of the
// player resets its idle time to the hint delay and stops the hand. The farm map holds the three
// hands as scene data and hands them out to the tutorial steps.
class TutorialHandHelper : public engine::Component {
  public:
    // A touch start, tap or touch end of the player.
    void OnPlayerActive();

    void SetHintDelay(float seconds) { hintDelay_ = seconds; }
    [[nodiscard]] float IdleTime() const { return idleTime_; }
    [[nodiscard]] bool IsHandPlaying() const { return handPlaying_; }
    void PlayHand() { handPlaying_ = true; }

  private:
    float hintDelay_ = 5.0f;  // s, game time; default 5
    float idleTime_ = 5.0f;   // s left before the hand may show
    bool handPlaying_ = false;
};

class DragNDropHandHelper final : public TutorialHandHelper {};
class DoubleTapHandHelper final : public TutorialHandHelper {};
class SingleTapHandHelper final : public TutorialHandHelper {};

}  // namespace MetaWorld
