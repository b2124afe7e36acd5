/*
 * Runs the swap of the next-car panel and makes sure it ends. Play blocks the buttons and starts
 * the state; the animator's two events, or Finish in their place, change the pair and free the
 * buttons. playing_ marks an open swap and switched_ tells whether the pair has already changed,
 * so Finish does not change it twice.
 */
#include "puzzle/ui/switcher_animator.h"

#include "engine/core/game_object.h"
#include "puzzle/ui/ui_info_next_car.h"

namespace InGame {
namespace {
constexpr const char* kSwitchState = "Switch";
}  // namespace

// References that are already set are kept; only empty ones are looked up.
void SwitcherAnimator::Awake() {
    if (_animator.Get() == nullptr) {
        _animator = GetComponent<engine::Animator>();
    }
    if (_switcher.Get() == nullptr) {
        _switcher = GetComponentInParent<UIInfoNextCar>(true);
    }
}

void SwitcherAnimator::OnEnable() {
    if (engine::Animator* animator = _animator.Get()) {
        onSwitch_ = animator->BindEvent("OnSwitch", [this] { OnSwitch(); });
        onSwiched_ = animator->BindEvent("OnSwiched", [this] { OnSwiched(); });
    }
}

void SwitcherAnimator::OnDisable() {
    onSwitch_.Reset();
    onSwiched_.Reset();
    // A panel hidden mid-swap still shows the new pair and gives its buttons back.
    if (playing_) {
        Finish();
    }
}

void SwitcherAnimator::Play() {
    SetInteractable(false);
    playing_ = true;
    switched_ = false;
    engine::Animator* animator = _animator.Get();
    // The tests run left to right, so Play is tried only on an enabled animator with a controller
    // and an active object.
    const bool runs = animator != nullptr && animator->enabled() &&
                      animator->gameObject().activeInHierarchy() && animator->controller() != nullptr &&
                      animator->Play(kSwitchState);
    if (!runs) {
        Finish();
    }
}

void SwitcherAnimator::LateUpdate() {
    if (!playing_) {
        return;
    }
    // The state left (or the animator gone) without both events: end the swap here.
    const engine::Animator* animator = _animator.Get();
    if (animator == nullptr || !animator->enabled() ||
        !animator->GetCurrentAnimatorStateInfo().IsName(kSwitchState)) {
        Finish();
    }
}

void SwitcherAnimator::Finish() {
    // If the OnSwitch event came but OnSwiched did not, only the buttons are left to restore; a
    // second Change is avoided.
    if (!switched_) {
        OnSwitch();
    }
    OnSwiched();
}

void SwitcherAnimator::OnSwitch() {
    switched_ = true;
    if (UIInfoNextCar* switcher = _switcher.Get()) {
        switcher->Change();
    }
}

void SwitcherAnimator::OnSwiched() {
    playing_ = false;
    SetInteractable(true);
}

void SwitcherAnimator::SetInteractable(bool value) {
    for (engine::Button* button : {bttnSwitchBig.Get(), bttnSwitchSmall.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(value);
        }
    }
}

}  // namespace InGame
