/*
 * Completes its step from the booster click event instead of a shot, by overriding the shot
 * handler with an empty body.
 */
#include "puzzle/tutorial/ui_step_controller.h"

#include "puzzle/ui/ui_bttn_buster.h"

namespace Puzzle {

void UIStepController::OnEnable() {
    BaseStepController::OnEnable();
    onClickBooster_ = InGame::UIBttnBuster::OnClickBooster().Subscribe([this] { SpawnCar(); });
}

void UIStepController::OnDisable() {
    BaseStepController::OnDisable();
    onClickBooster_.Reset();
}

void UIStepController::Activate() {
    BaseStepController::Activate();
    if (const engine::GameObject* target = booster.Get()) {
        PointAt(cursor.Get(), target->transform());
    }
}

void UIStepController::SpawnCar(engine::Vector2 /*position*/, InGame::Directions /*direction*/) {}

// The subscription is live from OnEnable, so clicks that come before the step is activated are
// ignored here.
void UIStepController::SpawnCar() {
    if (isActivated) {
        Complete();
    }
}

}  // namespace Puzzle
