/*
 * Ties a fence's hit animations to its state. The fence lowers its count before the animation
 * plays, so the end of the animation can read that count to choose the skin, or remove the fence
 * after the last hit.
 */
#include "puzzle/pieces/fence_animation_controller.h"

#include "puzzle/pieces/counter_base_object.h"

namespace InGame {

using Animations::AnimationNames;

void FenceAnimationController::Awake() {
    AnimatorController::Awake();
    fence_ = GetComponentInParent<CounterBaseObject>();
}

void FenceAnimationController::Start() {
    AnimatorController::Start();
    (void)SetAnimation(0, AnimationNames::Idle, true);
}

void FenceAnimationController::OnAnimationEnd(AnimationNames name, int track) {
    CounterBaseObject* fence = fence_.Get();
    if (name == AnimationNames::None || fence == nullptr) {
        return;
    }
    if (name == AnimationNames::TireBounce1) {
        fence->Remove();
        return;
    }
    if (name == AnimationNames::TireBounce2 || name == AnimationNames::TireBounce3) {
        (void)SetAnimation(track, AnimationNames::Idle, false);
        // After TireBounce3 with 2 hits left, this puts on the skin ending in 2.
        fence->Change();
        return;
    }
    AnimatorController::OnAnimationEnd(name, track);
}

void FenceAnimationController::HandleEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEvent& e) {
    // Lets the animation itself pick the moment when the skin changes, ahead of its end; the later
    // Change then sets the same skin again.
    if (e.name == eventEat) {
        if (CounterBaseObject* fence = fence_.Get()) {
            fence->Change();
        }
    }
}

}  // namespace InGame
