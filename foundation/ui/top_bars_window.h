#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/ui/ui_window_base.h"

namespace GUIManager {

// The bar over the farm: the settings button always, the coins, woods and crystals bars once the
// tutorial is complete.
class TopBarsWindow final : public UiWindowBase {
  public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::TopBar; }

    // The settings button and the three bars.
    void AllButtonsVisible(bool visible);
    // Activates or deactivates the settings button's object.
    void SettingsButtonVisible(bool visible);
    // One bar's canvas (the task and tutorial rewards show them one by one).
    void CoinsButtonVisible(bool visible) { SetBarVisible(coinsBar, visible); }
    void WoodsButtonVisible(bool visible) { SetBarVisible(woodsBar, visible); }
    void CrystalsButtonVisible(bool visible) { SetBarVisible(crystalsBar, visible); }

    // Scene data.
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Canvas> coinsBar;
    engine::Ref<engine::Canvas> woodsBar;
    engine::Ref<engine::Canvas> crystalsBar;

  private:
    void SetVisible(bool visible, std::function<void()> callback) override;
    static void SetBarVisible(const engine::Ref<engine::Canvas>& bar, bool visible);
};

}  // namespace GUIManager
