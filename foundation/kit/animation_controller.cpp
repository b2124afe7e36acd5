/*
 * Start runs the base set-up first, so the start animation replaces the default on track 0 with
 * the completion handler already subscribed.
 */
#include "foundation/kit/animation_controller.h"

namespace Animations {

void AnimationController::Start() {
    BaseAnimationController::Start();
    if (useStartAnimation) {
        SetAnimation(0, startAnimation.name, false);
    }
}

void AnimationController::SetValid(bool b) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation()) {
        skeleton->SetValid(b);
    }
}

}  // namespace Animations
