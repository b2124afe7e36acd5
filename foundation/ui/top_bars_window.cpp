/*
 * Sets the buttons from the tutorial's state on every show and hide, before the window itself is
 * switched and the callback runs. References that are empty are passed over.
 */
#include "foundation/ui/top_bars_window.h"

#include "engine/core/game_object.h"
#include "foundation/ui/tutorial_gate.h"

namespace GUIManager {

void TopBarsWindow::SetVisible(bool visible, std::function<void()> callback) {
    AllButtonsVisible(TutorialGate::IsTutorialComplete());
    // Has to follow AllButtonsVisible, which hides the settings button too while the tutorial is
    // not complete.
    SettingsButtonVisible(true);
    SetGameObjectActive(visible);
    if (callback) {
        callback();
    }
}

void TopBarsWindow::AllButtonsVisible(bool visible) {
    SettingsButtonVisible(visible);
    CoinsButtonVisible(visible);
    WoodsButtonVisible(visible);
    CrystalsButtonVisible(visible);
}

void TopBarsWindow::SettingsButtonVisible(bool visible) {
    if (engine::Button* button = settingsButton.Get()) {
        button->gameObject().SetActive(visible);
    }
}

void TopBarsWindow::SetBarVisible(const engine::Ref<engine::Canvas>& bar, bool visible) {
    if (engine::Canvas* live = bar.Get()) {
        live->SetEnabled(visible);
    }
}

}  // namespace GUIManager
