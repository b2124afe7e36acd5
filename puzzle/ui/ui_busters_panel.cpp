/*
 * Switches the booster bar's panel object on or off at the game's start, according to the last
 * visibility the level announced.
 */
#include "puzzle/ui/ui_busters_panel.h"

#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

void UIBustersPanel::OnEnable() {
    // The value is only stored here. It must arrive before the start signal to count for that
    // start; a later one waits for the next.
    onVisible_ =
        LevelController::OnChangeVisibleBoosters().Subscribe([this](bool value) { isVisible = value; });
    onStart_ = GameController::OnStartGame().Subscribe([this] { Visible(isVisible); });
}

void UIBustersPanel::OnDisable() {
    onVisible_.Reset();
    onStart_.Reset();
}

void UIBustersPanel::Visible(bool value) {
    if (value) {
        Show();
    } else {
        Hide();
    }
}

void UIBustersPanel::Show() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(true);
    }
}

void UIBustersPanel::Hide() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
}

}  // namespace InGame
