#pragma once

#include "foundation/analytics/events.h"
#include "puzzle/tutorial/tutorial_controller.h"

namespace Puzzle {

// The tutorial of level 2: it reports "tutorial" step + 62 for every step shown.
class Level2TutorialController final : public TutorialController {
  protected:
    void StepShown() override { Analytics::Events::TutorialStep(step + 62); }
};

}  // namespace Puzzle
