/*
 * Switches the gameplay window and its in-game button, and moves its canvas between two fixed
 * sorting places.
 */
#include "foundation/ui/gameplay_window.h"

namespace GUIManager {

void GameplayWindow::SetVisible(bool visible, std::function<void()> callback) {
    SetGameObjectActive(visible);
    // Calling an empty std::function would throw, hence the test.
    if (callback) {
        callback();
    }
}

void GameplayWindow::SetInGameButtonVisible(bool visible) {
    if (engine::Button* button = inGameButton.Get()) {
        button->SetEnabled(visible);
    }
}

void GameplayWindow::SetSortingLayerUp() {
    if (engine::Canvas* live = canvas.Get()) {
        live->SetSortingLayerName("UI2");
        live->SetSortingOrder(500);
    }
}

void GameplayWindow::SetSortingLayerDefault() {
    if (engine::Canvas* live = canvas.Get()) {
        // Returns to fixed values, not to whatever was set before SetSortingLayerUp.
        live->SetSortingLayerName("UI");
        live->SetSortingOrder(0);
    }
}

}  // namespace GUIManager
