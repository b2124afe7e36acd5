/*
 * Opens the settings panel at once but closes it through a zero-delay call, whose handle
 * waitTween_ is shared by Show, Hide and OnDisable so that a close still pending can be called
 * off. The end of the game closes it too.
 */
#include "puzzle/ui/ui_main_panel.h"

#include "engine/platform/log.h"
#include "foundation/kit/debug_utility_prefs.h"
#include "puzzle/rules/game_controller.h"

namespace InGame {

void UIMainPanel::OnEnable() {
    onEndGame_ = GameController::OnEndGame().Subscribe([this] { Hide(); });
    onShowPanel_ = GameController::OnShowPanel().Subscribe(
        [this](MetaWorld::Services::PanelsNames shown) { CheckResult(shown); });
}

void UIMainPanel::OnDisable() {
    onEndGame_.Reset();
    onShowPanel_.Reset();
    CancelInvoke(waitTween_);
    waitTween_ = {};
}

void UIMainPanel::Show() {
    // Drops a close asked for just before; otherwise it would run after this and shut the panel
    // again.
    CancelInvoke(waitTween_);
    waitTween_ = {};
    if (engine::GameObject* visible = panel.Get()) {
        visible->SetActive(true);
    }
    UIPanel::Show();
}

void UIMainPanel::Hide() {
    CancelInvoke(waitTween_);
    waitTween_ = Invoke(
        [this] {
            waitTween_ = {};
            UIPanel::Hide();
            if (engine::GameObject* visible = panel.Get()) {
                visible->SetActive(false);
            }
        },
        0.0f, engine::TimeMode::Game);
}

void UIMainPanel::Levels() {
    // Uses the base Hide directly, so the panel is closed before the scene switch is asked for.
    UIPanel::Hide();
    if (engine::GameObject* visible = panel.Get()) {
        visible->SetActive(false);
    }
    GameController::SwitchScene(GameController::kMenuScene);
}

void UIMainPanel::AutoWin() {
    if (!DebugUtility::DebugUtilityPrefs::DebugGameObject()) {
        engine::Log::Warning("AutoWin is a debug button; the debug switch is off");
        return;
    }
    if (GameController* game = GameController::Instance()) {
        game->GameOver(GameOverResult::Win);
        game->CheckGameOver();
    }
}

}  // namespace InGame
