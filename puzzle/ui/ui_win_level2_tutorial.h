#pragma once

#include "puzzle/ui/ui_win_tutorial.h"

namespace InGame {

// The win tutorial of level 2: the base behaviour; the scene sets its level.
class UIWinLevel2Tutorial final : public UIWinTutorial {};

}  // namespace InGame
