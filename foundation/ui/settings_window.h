/*
 * Switches the settings screen's canvas and object together and at once, so the callback has
 * already run when Show or Hide returns.
 */
#pragma once

#include "foundation/ui/ui_window_base.h"

namespace GUIManager {

// The settings screen.
class SettingsWindow final : public UiWindowBase {
  public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Settings; }

  private:
    void SetVisible(bool visible, std::function<void()> callback) override {
        SetGameObjectActive(visible);
        if (callback) {
            callback();
        }
    }
};

}  // namespace GUIManager
