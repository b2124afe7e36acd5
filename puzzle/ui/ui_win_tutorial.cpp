/*
 * Starts on the reward cards' end-of-flip event, then lets two events, a completed step and the
 * Continue button's change, both drive NextStep. The level is checked at the start and again at
 * each step. Disabling drops all three subscriptions.
 */
#include "puzzle/ui/ui_win_tutorial.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "puzzle/ui/ui_button_continue.h"
#include "puzzle/ui/ui_reward_controller.h"
#include "puzzle/ui/ui_step_tutorial.h"

namespace InGame {

void UIWinTutorial::OnEnable() {
    flipped_ = UIRewardController::OnEndedFlipCards().Subscribe([this] { StartTutor(); });
}

void UIWinTutorial::OnDisable() {
    flipped_.Reset();
    UnSubscribe();
}

bool UIWinTutorial::CheckLevel() const {
    // For level 1 the stored value must be 2; a missing key reads as 1 and does not match.
    return engine::Preferences::GetInt("CurrentLevel", 1) == level + 1;
}

void UIWinTutorial::StartTutor() {
    if (!CheckLevel()) {
        return;
    }
    Subscribe();
    NextStep();
}

void UIWinTutorial::Subscribe() {
    completed_ = UIStepTutorial::OnCompleted().Subscribe([this] { NextStep(); });
    continueShown_ = UIButtonContinue::OnChangeStep().Subscribe([this] { NextStep(); });
}

void UIWinTutorial::UnSubscribe() {
    completed_.Reset();
    continueShown_.Reset();
}

void UIWinTutorial::NextStep() {
    if (!CheckLevel()) {
        return;
    }
    // From -1, the first call gives index 0. Past the end the index still grows, while the last
    // hint stays shown.
    step += 1;
    engine::Log::Info("Win tutorial step " + std::to_string(step));
    if (step < static_cast<int>(steps.size())) {
        ChangeStep();
    }
}

void UIWinTutorial::ChangeStep() {
    if (UIStepTutorial* shown = currentStep.Get()) {
        shown->Hide();
    }
    currentStep = steps[static_cast<size_t>(step)];
    if (UIStepTutorial* next = currentStep.Get()) {
        next->Activate();
    }
}

}  // namespace InGame
