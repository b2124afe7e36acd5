/*
 * Hides a cow that has not spawned and turns two animation ends into calls on the cow, leaving the
 * other ends to the base class. Awake has to find the cow before Start reads it.
 */
#include "puzzle/pieces/cow_animation_controller.h"

namespace InGame {

using Animations::AnimationNames;

void CowAnimationController::Awake() {
    AnimatorController::Awake();
    cow_ = GetComponentInParent<CowController>();
}

void CowAnimationController::Start() {
    AnimatorController::Start();
    const CowController* cow = cow_.Get();
    if (cow == nullptr || !cow->isSpawned) {
        (void)SetAnimation(0, AnimationNames::IdleHide, false);
    }
}

void CowAnimationController::OnAnimationEnd(AnimationNames name, int track) {
    CowController* cow = cow_.Get();
    if (cow != nullptr && name == AnimationNames::HideAfterFly) {
        cow->RemoveCar();
        return;
    }
    if (cow != nullptr && name == AnimationNames::Destroy) {
        // Remove starts the flight, whose last step plays HideAfterFly, and that end comes back
        // here for RemoveCar.
        cow->Remove(false, false, false);
        return;
    }
    AnimatorController::OnAnimationEnd(name, track);
}

}  // namespace InGame
