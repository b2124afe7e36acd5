/*
 * Removes an obstacle once its Destroy animation has ended. The piece is looked up among the
 * parents in Awake, before Start sets it idling, and is then removed through whichever of the two
 * obstacle bases it derives from.
 */
#include "puzzle/pieces/lock_animation_controller.h"

#include "puzzle/pieces/blockade_base_object.h"
#include "puzzle/pieces/blocker_base_object.h"

namespace InGame {

using Animations::AnimationNames;

void LockAnimationController::Awake() {
    AnimatorController::Awake();
    piece_ = GetComponentInParent<BaseObject>();
}

void LockAnimationController::Start() {
    AnimatorController::Start();
    (void)SetAnimation(0, AnimationNames::Idle, true);
}

void LockAnimationController::OnAnimationEnd(AnimationNames name, int track) {
    if (name != AnimationNames::Destroy) {
        AnimatorController::OnAnimationEnd(name, track);
        return;
    }
    // A null piece fails both casts, so nothing is removed.
    BaseObject* piece = piece_.Get();
    if (auto* lock = dynamic_cast<BlockadeBaseObject*>(piece)) {
        lock->Remove();
    } else if (auto* blocker = dynamic_cast<BlockerBaseObject*>(piece)) {
        blocker->Remove();
    }
}

}  // namespace InGame
