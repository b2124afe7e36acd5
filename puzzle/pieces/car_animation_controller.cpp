/*
 * Closes the path that CarController::Match opens: Match plays Destroy, and the end of that
 * animation comes back here to call Remove, which then reports to the match.
 */
#include "puzzle/pieces/car_animation_controller.h"

namespace InGame {

using Animations::AnimationNames;

void CarAnimationController::Awake() {
    AnimatorController::Awake();
    car_ = GetComponentInParent<CarController>();
}

void CarAnimationController::Start() {
    AnimatorController::Start();
    const CarController* car = car_.Get();
    // A missing car is treated like one that was not shot, so IdleHide plays then too.
    if (car == nullptr || !car->isSpawned) {
        (void)SetAnimation(0, AnimationNames::IdleHide, false);
    }
}

void CarAnimationController::OnAnimationEnd(AnimationNames name, int track) {
    if (name == AnimationNames::Destroy) {
        if (CarController* car = car_.Get()) {
            car->Remove(false, false, true);
        }
        return;
    }
    AnimatorController::OnAnimationEnd(name, track);
}

}  // namespace InGame
