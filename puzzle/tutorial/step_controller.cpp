#include "puzzle/tutorial/step_controller.h"

#include "puzzle/rules/game_controller.h"

namespace Puzzle {

bool StepController::ResolveArrow() {
    if (!arrow && arrowCell) {
        arrow = InGame::ArrowController::At(*arrowCell);
    }
    return static_cast<bool>(arrow);
}

void StepController::ShowHand() {
    if (engine::GameObject* shown = GOStep.Get()) {
        shown->SetActive(true);
    }
    if (engine::Animator* animator = _selfAnimator.Get()) {
        (void)animator->Play(_isNeedShowAnimation ? "Show" : "Idle");
    }
    if (const InGame::ArrowController* target = arrow.Get()) {
        PointAt(cursor.Get(), target->transform());
    }
}

void StepController::Activate() {
    ShowHand();
    isActivated = true;
    if (InGame::ArrowController* target = arrow.Get()) {
        target->Activate();
    }
}

void StepController::SpawnCar(engine::Vector2 /*position*/, InGame::Directions /*direction*/) {
    if (!isActivated) {
        return;
    }
    // Closed again only while the tutorial keeps the other arrows closed: a step after the start step
    // would otherwise leave its arrow dead for the rest of the level.
    const InGame::GameController* game = InGame::GameController::Instance();
    if (InGame::ArrowController* target = arrow.Get();
        target != nullptr && game != nullptr && game->IsTutorialActived) {
        target->DeActivate();
    }
    Complete();
}

}  // namespace Puzzle
