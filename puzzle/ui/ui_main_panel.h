#pragma once

#include "puzzle/ui/ui_panel.h"

namespace InGame {

// The settings panel of a level, opened by the game controller's Settings: over the board (the
// arrows refuse taps while it shows), with its exits. It closes when the level ends.
class UIMainPanel final : public UIPanel {
  public:
    UIMainPanel() { name = MetaWorld::Services::PanelsNames::Settings; }

    void Show() override;
    // Closes on the next frame.
    void Hide() override;
    // To the puzzle menu; no life is spent.
    void Levels();
    // Debug only (the "DebugSettings" switch): the level is won at once.
    static void AutoWin();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription onEndGame_;
    engine::Subscription onShowPanel_;
    engine::InvokeHandle waitTween_;
};

}  // namespace InGame
