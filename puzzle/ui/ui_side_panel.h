#pragma once

#include "puzzle/ui/ui_panel.h"

namespace InGame {

// A panel beside the board (the booster bar's frame, the goals): it slides away 1 s after the level
// ends and comes back when the level continues with bought moves.
class UISidePanel : public UIPanel {
  public:
    // 1 s later (game time) the panel goes.
    void Hide() override;
    void Continue();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription onEndGame_;
    engine::Subscription onContinue_;
    engine::InvokeHandle waitTween_;
};

}  // namespace InGame
