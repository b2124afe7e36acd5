/*
 * Runs one tutorial step, from showing its object to the player's next shot. CheckActivate shows
 * the step at once or waits for a completed tick, after which CompletedTick adds a short delay. A
 * shot reaches SpawnCar, which ends an active step through Complete and Hide.
 */
#include "puzzle/tutorial/base_step_controller.h"

#include "engine/core/per_world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/rules/level_controller.h"

namespace Puzzle {

engine::Event<bool>& BaseStepController::onCompleted() {
    static engine::PerWorld<engine::Event<bool>> event("BaseStepController.OnCompleted");
    return *event;
}

void BaseStepController::OnEnable() {
    onShot_ = InGame::ArrowController::OnProjectileSpawn().Subscribe(
        [this](engine::Vector2 position, InGame::Directions direction) { SpawnCar(position, direction); });
}

void BaseStepController::OnDisable() {
    onShot_.Reset();
    onCompletedTick_.Reset();
    // Without this a delayed Activate could show a step that has already been put away.
    CancelInvoke(pendingActivate_);
    pendingActivate_ = {};
}

void BaseStepController::CheckActivate() {
    if (!isWaitingTickComplete) {
        Activate();
        return;
    }
    onCompletedTick_ = InGame::LevelController::OnCompletedTick().Subscribe([this] { CompletedTick(); });
}

void BaseStepController::CompletedTick() {
    // A new tick restarts the delay: ticks at 0 and 0.05 seconds show the step at 0.15, once the
    // board has been quiet for 0.1 seconds.
    CancelInvoke(pendingActivate_);
    pendingActivate_ = Invoke(
        [this] {
            // Cleared first, so a later CancelInvoke does not act on a call that has already run.
            pendingActivate_ = {};
            Activate();
        },
        0.1f, engine::TimeMode::Real);
}

void BaseStepController::Complete() {
    // Raised before Hide, so listeners run while the step is still active.
    onCompleted().Raise(isStartGame);
    Hide();
}

void BaseStepController::Activate() {
    if (engine::GameObject* shown = GOStep.Get()) {
        shown->SetActive(true);
    }
    isActivated = true;
}

void BaseStepController::SpawnCar(engine::Vector2 /*position*/, InGame::Directions /*direction*/) {
    // The shot subscription starts in OnEnable, before the step may be showing; shots fired until
    // then do not complete it.
    if (isActivated) {
        Complete();
    }
}

void BaseStepController::Hide() {
    isActivated = false;
    if (engine::GameObject* shown = GOStep.Get()) {
        shown->SetActive(false);
    }
    gameObject().SetActive(false);
}

void BaseStepController::PointAt(engine::GameObject* cursor, const engine::Transform& target) {
    if (cursor == nullptr) {
        return;
    }
    const bool cursorOnCanvas = cursor->GetComponent<engine::RectTransform>() != nullptr;
    const bool targetOnCanvas = target.gameObject().GetComponent<engine::RectTransform>() != nullptr;
    engine::Vector3 position = target.position();
    // A hand on an overlay canvas stands in screen pixels: a board arrow is taken through the camera.
    if (cursorOnCanvas && !targetOnCanvas) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            position = camera->WorldToScreenPoint(position);
            position.z = 0.0f;
        }
    }
    cursor->transform().SetPosition(position);
}

}  // namespace Puzzle
