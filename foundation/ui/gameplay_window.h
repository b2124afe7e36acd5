#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_window_base.h"

namespace GUIManager {

// The farm's play screen.
class GameplayWindow final : public UiWindowBase {
  public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Gameplay; }
    // Switches the in-game button's component; its object stays.
    void SetInGameButtonVisible(bool visible);
    // Above the tutorial's overlays: "UI2", order 500.
    void SetSortingLayerUp();
    // "UI", order 0.
    void SetSortingLayerDefault();

    engine::Ref<engine::Button> inGameButton;  // scene data

  private:
    void SetVisible(bool visible, std::function<void()> callback) override;
};

}  // namespace GUIManager
