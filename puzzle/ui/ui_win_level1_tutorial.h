#pragma once

#include "puzzle/ui/ui_win_tutorial.h"

namespace InGame {

// The win tutorial of level 1, which reports its start and its last step.
class UIWinLevel1Tutorial final : public UIWinTutorial {
  public:
    void StartTutor() override;
    void NextStep() override;
};

}  // namespace InGame
