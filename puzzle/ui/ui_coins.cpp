#include "puzzle/ui/ui_coins.h"

#include <string>

#include "puzzle/pieces/projectile_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/ui/ui_info_next_car.h"

namespace InGame {

void UICoins::OnEnable() {
    // After the moves counter has taken the change: it subscribed first, in the scene's order.
    onLevelMoves_ = LevelController::OnChangeCountMoves().Subscribe([this](int) { Refresh(); });
    onShotMoves_ = ProjectileController::OnChangeCountMoves().Subscribe([this](int) { Refresh(); });
    Refresh();
}

void UICoins::OnDisable() {
    onLevelMoves_.Reset();
    onShotMoves_.Reset();
}

void UICoins::Refresh() {
    if (engine::Text* text = _text.Get()) {
        text->SetText(std::to_string(baseValue + moveValue * UIInfoNextCar::CountMoves()));
    }
}

}  // namespace InGame
