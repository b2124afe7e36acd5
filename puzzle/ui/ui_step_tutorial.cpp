/*
 * Switches the step's object on and off, and keeps one completion event per world, shared by the
 * steps, so a listener needs no particular step.
 */
#include "puzzle/ui/ui_step_tutorial.h"

#include "engine/core/per_world.h"

namespace InGame {

void UIStepTutorial::Activate() {
    if (engine::GameObject* step = GOStep.Get()) {
        step->SetActive(true);
    }
}

void UIStepTutorial::Hide() {
    if (engine::GameObject* step = GOStep.Get()) {
        step->SetActive(false);
    }
}

engine::Event<>& UIStepTutorial::onCompleted() {
    static engine::PerWorld<engine::Event<>> event("OnCompleted");
    return *event;
}

}  // namespace InGame
