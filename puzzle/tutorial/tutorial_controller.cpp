/*
 * Runs a level's steps one after another. The game's start event leads to TutorialStart, which
 * closes the arrows and makes the first NextStep call; after that, each completed step's event
 * brings NextStep back. The index starts at -1 so that the first advance lands on 0.
 */
#include "puzzle/tutorial/tutorial_controller.h"

#include "engine/core/per_world.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/tutorial/step_controller.h"

namespace Puzzle {

engine::Event<>& TutorialController::onStartGame() {
    static engine::PerWorld<engine::Event<>> event("TutorialController.OnStartGame");
    return *event;
}

void TutorialController::OnEnable() {
    onCompleted_ =
        BaseStepController::OnCompleted().Subscribe([this](bool isStartGame) { NextStep(isStartGame); });
    onGameStart_ = InGame::GameController::OnStartGame().Subscribe([this] { TutorialStart(); });
    onEndGame_ = InGame::GameController::OnEndGame().Subscribe([this] { HideSteps(); });
}

void TutorialController::OnDisable() {
    onCompleted_.Reset();
    onGameStart_.Reset();
    onEndGame_.Reset();
}

void TutorialController::HideSteps() {
    for (const engine::Ref<BaseStepController>& listed : steps) {
        // A completed step has already hidden its own object, so the active ones are those still
        // waiting or shown.
        if (BaseStepController* left = listed.Get(); left != nullptr && left->gameObject().activeSelf()) {
            left->Hide();
        }
    }
}

void TutorialController::TutorialStart() {
    if (started_) {
        return;
    }
    // Set before the checks below, so a tutorial refused there is not tried again at the next
    // start event.
    started_ = true;
    step = -1;
    // All steps are checked before the first arrow is closed. The cast gives null for booster
    // steps, which have no arrow to resolve.
    for (const engine::Ref<BaseStepController>& listed : steps) {
        auto* arrowStep = dynamic_cast<StepController*>(listed.Get());
        if (listed.Get() == nullptr || (arrowStep != nullptr && !arrowStep->ResolveArrow())) {
            // Closing the arrows for a step that cannot open one would leave the level unplayable.
            engine::Log::Warning("The tutorial of " + gameObject().name() +
                                 " names an arrow the level does not have; it does not run");
            return;
        }
    }
    if (InGame::GameController* game = InGame::GameController::Instance()) {
        game->IsTutorialActived = true;
    }
    // Until the start step, only a step's own arrow is open.
    for (InGame::ArrowController* arrow : engine::FindObjectsOfType<InGame::ArrowController>()) {
        arrow->DeActivate();
    }
    NextStep(false);
}

void TutorialController::NextStep(bool isStartGame) {
    ++step;
    // With three steps, completing the last sets the index to 3: Advanced still runs, but no step
    // is shown.
    Advanced();
    if (step < static_cast<int>(steps.size())) {
        ChangeStep();
    }
    if (isStartGame) {
        // Listeners run while IsTutorialActived is still true; it is cleared after they return.
        onStartGame().Raise();
        if (InGame::GameController* game = InGame::GameController::Instance()) {
            game->IsTutorialActived = false;
        }
    }
}

void TutorialController::ChangeStep() {
    // Runs ahead of CheckActivate, so a step that waits for a tick is reported before it appears.
    StepShown();
    if (BaseStepController* current = steps[static_cast<std::size_t>(step)].Get()) {
        current->CheckActivate();
    }
}

}  // namespace Puzzle
