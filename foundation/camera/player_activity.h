#pragma once

#include "engine/core/per_world.h"
#include "engine/events/event.h"

namespace Zeth {

// The signal that the player is active: raised at every touch start, tap and touch end. The idle
// hands of the guidance listen to it.
class PlayerActivity {
  public:
    static constexpr float LimitTime = 2.0f;  // s of frame time between throttled raises

    // Raised after the touch start, tap or touch end that caused it. No arguments.
    [[nodiscard]] static engine::EventView<> PlayerActive() { return playerActive().View(); }

    static void OnPlayerActive();
    // For callers that report activity every frame: raises at most once per LimitTime of game time,
    // the first call included.
    static void OnPlayerActiveLimit();

  private:
    static engine::Event<>& playerActive();

    static inline engine::PerWorld<float> _limitTime;  // s left before the next throttled raise
};

}  // namespace Zeth
