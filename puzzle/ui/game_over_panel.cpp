/*
 * Opens a panel through a timer: Show starts it, and its callback makes the panel visible and then
 * calls Opened.
 */
#include "puzzle/ui/game_over_panel.h"

#include "puzzle/rules/game_controller.h"

namespace InGame {

void GameOverPanel::OnEnable() {
    onShowPanel_ = GameController::OnShowPanel().Subscribe(
        [this](MetaWorld::Services::PanelsNames shown) { CheckResult(shown); });
}

void GameOverPanel::OnDisable() {
    onShowPanel_.Reset();
}

void GameOverPanel::CancelPendingShow() {
    CancelInvoke(pendingShow_);
    // Show takes a set handle as an opening under way, so leaving it set would block the next one.
    pendingShow_ = {};
}

void GameOverPanel::Show() {
    UIPanel::Show();
    if (pendingShow_) {
        return;  // already on its way
    }
    pendingShow_ = Invoke(
        [this] {
            pendingShow_ = {};
            if (engine::GameObject* visible = panel.Get()) {
                visible->SetActive(true);
            }
            Opened();
        },
        delay, engine::TimeMode::Real);
}

}  // namespace InGame
