/*
 * Ties a panel to the end and the continuation of the game: the end starts a delayed hide, a
 * continuation shows the panel at once. Both share waitTween_, so at most one hide is pending.
 */
#include "puzzle/ui/ui_side_panel.h"

#include "puzzle/rules/game_controller.h"

namespace InGame {

void UISidePanel::OnEnable() {
    onEndGame_ = GameController::OnEndGame().Subscribe([this] { Hide(); });
    onContinue_ = GameController::OnContinue().Subscribe([this] { Continue(); });
}

void UISidePanel::OnDisable() {
    onEndGame_.Reset();
    onContinue_.Reset();
    CancelInvoke(waitTween_);
    waitTween_ = {};
}

void UISidePanel::Hide() {
    CancelInvoke(waitTween_);
    waitTween_ = Invoke(
        [this] {
            waitTween_ = {};
            if (engine::GameObject* visible = panel.Get()) {
                visible->SetActive(false);
            }
        },
        1.0f, engine::TimeMode::Game);
}

void UISidePanel::Continue() {
    // Without this, a hide still waiting from the level's end would close the panel just reopened.
    CancelInvoke(waitTween_);
    waitTween_ = {};
    if (engine::GameObject* visible = panel.Get()) {
        visible->SetActive(true);
    }
}

}  // namespace InGame
