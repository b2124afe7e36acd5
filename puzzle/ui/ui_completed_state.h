#pragma once

#include "puzzle/ui/ui_win_panel_state.h"

namespace InGame {

// The first page of a won level: the level is done. It is the last to read "CurrentLevel" as the won
// level, for its analytics.
class UICompletedState final : public UIWinPanelState {
  public:
    void Show() override;
};

}  // namespace InGame
