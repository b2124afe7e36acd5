#pragma once

#include "puzzle/tutorial/ui_step_controller.h"

namespace Puzzle {

// A booster step whose hand stands a little higher, clear of the button's count.
class NewStepController final : public UIStepController {
  public:
    void Activate() override;
};

}  // namespace Puzzle
