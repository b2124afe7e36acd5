#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

namespace MetaWorld {

// A dog house's sleep bar: while the dogs sleep it fills up to the end of the countdown, with the
// time left as hours:minutes:seconds (hours counting past a day). It shows when a countdown starts or
// resumes with some dog in a house, and hides at the end or the wake-up.
class UIBarCooldown final : public engine::Component {
  public:
    // --- Template data
    void SetParts(engine::GameObject* panelObject, engine::Image* fillerImage, engine::Text* counterText);

    // Shows the bar and follows the countdown, when some dog is in a house.
    void Show();
    // Takes the countdown's time left: the fill starts at the share already slept of the countdown's
    // whole length and runs to full over the time left.
    void Synch();
    // The fill from startValue to 1 over `time` s (game time), tinted `color` when it starts; Hide and
    // the callback at its end.
    void UpdateBar(engine::Color color, float startValue, float time, std::function<void()> callback);
    // The counter of the time left; ignored for a negative time or while one runs.
    void StartTimer(double time);
    void StopTimer();
    void Hide();
    void Visible(bool visible);
    [[nodiscard]] bool IsShown() const;
    // What the counter shows ("00:01:40"); empty without one.
    [[nodiscard]] std::string CounterText() const;

    // "{hours:00}:{minutes:00}:{seconds:00}" of the whole seconds left.
    [[nodiscard]] static std::string FormatTime(double seconds);

  private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine ShowIfPlaying();
    engine::Routine Counter(double time);
    void BreakCooldown() { Hide(); }

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> filler;
    engine::Ref<engine::Text> counter;
    engine::RoutineHandle counter_;
    engine::Tweener fill_;

    engine::Subscription onStarted_;
    engine::Subscription onEnded_;
    engine::Subscription onWakeUp_;
};

}  // namespace MetaWorld
