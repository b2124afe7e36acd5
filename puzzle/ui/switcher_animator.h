#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/ui/button.h"

namespace InGame {

class UIInfoNextCar;

// The swap of the next-car panel: the "Switch" state turns the icons, its "OnSwitch" event shows the
// new pair and its "OnSwiched" event gives the swap buttons back. Without a clip to play, or once the
// state has ended without its events, the swap ends at once, so the buttons never stay dead.
class SwitcherAnimator final : public engine::Component {
  public:
    void Play();
    // Animation events.
    void OnSwitch();
    void OnSwiched();
    void SetInteractable(bool value);

    // True between Play and the end of the swap.
    [[nodiscard]] bool playing() const { return playing_; }

    engine::Ref<engine::Button> bttnSwitchBig;
    engine::Ref<engine::Button> bttnSwitchSmall;
    engine::Ref<engine::Animator> _animator;  // on the same object when left empty
    engine::Ref<UIInfoNextCar> _switcher;     // the panel above when left empty

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Finish();

    bool playing_ = false;
    bool switched_ = false;
    engine::Subscription onSwitch_;
    engine::Subscription onSwiched_;
};

}  // namespace InGame
