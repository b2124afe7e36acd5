#include "puzzle/tutorial/loop_step_controller.h"

namespace Puzzle {
namespace {
constexpr float kHandDelay = 5.0f;  // s of real time without a shot before the hand shows
}  // namespace

void LoopStepController::OnDisable() {
    StepController::OnDisable();
    CancelInvoke(twn_);
    twn_ = {};
}

void LoopStepController::Activate() {
    isActivated = true;
    if (InGame::ArrowController* target = arrow.Get()) {
        target->Activate();
    }
    // A step activated again after another tick keeps one pending hand, not one per activation.
    CancelInvoke(twn_);
    twn_ = Invoke(
        [this] {
            twn_ = {};
            ShowHand();
        },
        kHandDelay, engine::TimeMode::Real);
}

void LoopStepController::SpawnCar(engine::Vector2 position, InGame::Directions direction) {
    if (!isActivated) {
        return;
    }
    CancelInvoke(twn_);
    twn_ = {};
    StepController::SpawnCar(position, direction);
}

}  // namespace Puzzle
