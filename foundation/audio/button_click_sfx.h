#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/ui/button.h"

namespace Audio {

// Plays the click sound at every click of the button on its own object, while enabled.
class ButtonClickSfx final : public engine::Component {
  public:
    // The click sound, in FX at volume 0.5.
    static void PlaySfx();

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> button_;
    engine::Subscription click_;
};

}  // namespace Audio
