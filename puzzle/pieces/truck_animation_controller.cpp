/*
 * Ties a truck's animations to its removal: Awake finds the truck among the parents, Start loops
 * the idle, and the end of HideAfterFly tells the truck to remove itself.
 */
#include "puzzle/pieces/truck_animation_controller.h"

#include "puzzle/pieces/train_controller.h"

namespace InGame {

using Animations::AnimationNames;

void TruckAnimationController::Awake() {
    AnimatorController::Awake();
    truck_ = GetComponentInParent<TrainController>();
}

void TruckAnimationController::Start() {
    AnimatorController::Start();
    (void)SetAnimation(0, AnimationNames::Idle, true);
}

void TruckAnimationController::OnAnimationEnd(AnimationNames name, int track) {
    if (name == AnimationNames::HideAfterFly) {
        // The truck may already be gone by now; either way the base class does not get this event.
        if (TrainController* truck = truck_.Get()) {
            truck->RemoveCar();
        }
        return;
    }
    AnimatorController::OnAnimationEnd(name, track);
}

}  // namespace InGame
