#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "farm_map/fwd.h"

namespace MetaWorld {

class UIBarCooldown;
class WakeUpButtonController;

// A dog house's interface: its wake-up button shows while the house is focused and the dogs sleep,
// once the tutorial is complete, and hides when the focus leaves, at the sleep's end and when the
// houses ask. Through the tutorial (up to step 16) it follows nothing.
class UIPanels final : public engine::Component {
  public:
    void SetParts(UIBarCooldown* bar, WakeUpButtonController* wakeUpButton, AreaItemFocus* focus);

    // The button, only once the tutorial is complete.
    void Show();
    void Hide();
    // Applies the focus state taken over last.
    void Visible();

  private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    [[nodiscard]] static bool PastDogSteps();
    [[nodiscard]] static bool IsPlaying();

    engine::Ref<UIBarCooldown> uiBarCooldown;
    engine::Ref<WakeUpButtonController> wakeUp;
    engine::Ref<AreaItemFocus> areaItemFocus;
    bool isFocused = false;
    bool isShowed = false;  // not read

    engine::Subscription onStartCooldown_;
    engine::Subscription onUIVisible_;
    engine::Subscription onEndedCooldown_;
};

}  // namespace MetaWorld
