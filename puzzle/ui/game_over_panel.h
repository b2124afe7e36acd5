#pragma once

#include "engine/events/event.h"
#include "puzzle/ui/ui_panel.h"

namespace InGame {

// Base of the panels that end a level: each opens, `delay` seconds of real time after the game
// controller names it, over the board.
class GameOverPanel : public UIPanel {
  public:
    void Show() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // After the panel opened; nothing in the base.
    virtual void Opened() {}
    // A panel closed before it opened stays closed.
    void CancelPendingShow();

  private:
    engine::Subscription onShowPanel_;
    engine::InvokeHandle pendingShow_;
};

}  // namespace InGame
