/*
 * Decides when a level's play begins. The level's request picks the goal and schedules either a
 * direct start or the preview; showing the preview schedules its own close, and the close, by
 * timer or tap, starts the game. One handle, waitTween_, holds whichever step is pending.
 */
#include "puzzle/ui/ui_preview_task_panel.h"

#include "engine/platform/log.h"
#include "foundation/audio/audio_controller.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/ui/goal_sprite.h"

namespace InGame {
namespace {
struct PreviewGoalText {
    TCars goal;
    const char* text;
};
// The order is the priority: with cows and bushes both left, PreviewGoal stops at the cows.
constexpr PreviewGoalText kGoals[] = {
    {TCars::Cow, "Free the cows"},
    {TCars::Airplane, "Irrigate the field from the plane"},
    {TCars::Truck, "Free the Grain Carrier"},
    {TCars::Snow, "Clear the Bushes"},
};
}  // namespace

void UIPreviewTaskPanel::OnEnable() {
    onShowPanel_ = LevelController::OnShowPanel().Subscribe(
        [this](MetaWorld::Services::PanelsNames shown) { CheckResult(shown); });
}

void UIPreviewTaskPanel::OnDisable() {
    onShowPanel_.Reset();
    CancelInvoke(waitTween_);
    waitTween_ = {};
}

void UIPreviewTaskPanel::CheckResult(MetaWorld::Services::PanelsNames shown) {
    if (shown == name) {
        Initialization();
    }
}

TCars UIPreviewTaskPanel::PreviewGoal() {
    if (!CounterController::GetIsSpecial()) {
        return TCars::None;
    }
    for (const PreviewGoalText& goal : kGoals) {
        const TransportCounter* counter = CounterController::Get(goal.goal);
        if (counter != nullptr && counter->count > 0) {
            return goal.goal;
        }
    }
    return TCars::None;
}

std::string UIPreviewTaskPanel::DescriptionOf(TCars goal) {
    for (const PreviewGoalText& entry : kGoals) {
        if (entry.goal == goal) {
            return entry.text;
        }
    }
    return {};
}

void UIPreviewTaskPanel::Initialization() {
    const TCars goal = PreviewGoal();
    isTask = goal != TCars::None;
    // A repeated request replaces the pending start or show instead of adding a second one.
    CancelInvoke(waitTween_);
    if (!isTask) {
        waitTween_ = Invoke([this] { StartGame(); }, delay, engine::TimeMode::Game);
        return;
    }
    if (engine::Image* picture = icon.Get()) {
        picture->SetSprite(GoalSprite(goal));
    }
    if (engine::Text* text = description.Get()) {
        text->SetText(DescriptionOf(goal));
    }
    // Set while the preview is still waiting, so a Hide during the delay also starts the game and
    // calls off the show.
    isShowed_ = true;
    waitTween_ = Invoke([this] { Show(); }, delay, engine::TimeMode::Game);
}

// The base Show is not called, so the flag behind IsShowing is left alone.
void UIPreviewTaskPanel::Show() {
    if (engine::GameObject* visible = panel.Get()) {
        visible->SetActive(true);
    }
    (void)Audio::AudioController::PlaySound("task_popup", Audio::StreamGroup::FX);
    waitTween_ = Invoke([this] { Hide(); }, waitSkipDelay, engine::TimeMode::Game);
}

void UIPreviewTaskPanel::Hide() {
    engine::Log::Info("Hide");
    // The timer and a tap both come here; the first clears the flag, so the other leaves and the
    // game is not started twice.
    if (!isShowed_) {
        return;
    }
    isShowed_ = false;
    CancelInvoke(waitTween_);
    waitTween_ = {};
    StartGame();
    if (engine::GameObject* visible = panel.Get()) {
        visible->SetActive(false);
    }
}

void UIPreviewTaskPanel::StartGame() {
    waitTween_ = {};
    if (GameController* game = GameController::Instance()) {
        game->StartGame();
    }
}

}  // namespace InGame
