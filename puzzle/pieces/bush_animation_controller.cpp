/*
 * Finds its bush among the parents on Awake, loops Idle from Start, and turns the ends of two
 * animations into calls on the bush. Other animation ends go on to the base adapter.
 */
#include "puzzle/pieces/bush_animation_controller.h"

#include "engine/render/sprite_renderer.h"
#include "puzzle/pieces/decor_base_object.h"
#include "puzzle/pieces/goal_icon.h"

namespace InGame {

using Animations::AnimationNames;

void BushAnimationcontroller::Awake() {
    AnimatorController::Awake();
    bush_ = GetComponentInParent<DecorBaseObject>();
}

void BushAnimationcontroller::Start() {
    AnimatorController::Start();
    (void)SetAnimation(0, AnimationNames::Idle, true);
}

void BushAnimationcontroller::OnAnimationEnd(AnimationNames name, int track) {
    DecorBaseObject* bush = bush_.Get();
    // Without a bush the base handling is skipped as well.
    if (bush == nullptr) {
        return;
    }
    if (name == AnimationNames::FlyInUI) {
        // The lift comes before the move, so the flight starts above the board.
        GoalIcon::LiftAboveBoard(bush->gameObject());
        bush->MoveToUIPosition(GoalIcon::Position(bush->transform()));
        return;
    }
    if (name == AnimationNames::HideAfterFly) {
        bush->Remove();
        return;
    }
    AnimatorController::OnAnimationEnd(name, track);
}

}  // namespace InGame
