/*
 * Waits for the game's start while enabled, then switches its own game object off.
 */
#include "puzzle/ui/ui_anti_clicker.h"

#include "puzzle/rules/game_controller.h"

namespace InGame {

void UIAntiClicker::OnEnable() {
    onStart_ = GameController::OnStartGame().Subscribe([this] { Hide(); });
}

void UIAntiClicker::OnDisable() {
    onStart_.Reset();
}

void UIAntiClicker::Hide() {
    gameObject().SetActive(false);
}

}  // namespace InGame
