#pragma once

#include "foundation/analytics/events.h"
#include "puzzle/tutorial/tutorial_controller.h"

namespace Puzzle {

// The tutorial of level 1: it reports "tutorial" step + 8 after every advance, past the last step too.
class Level1TutorialController final : public TutorialController {
  protected:
    void Advanced() override { Analytics::Events::TutorialStep(step + 8); }
};

}  // namespace Puzzle
