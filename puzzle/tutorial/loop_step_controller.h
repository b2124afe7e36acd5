#pragma once

#include "puzzle/tutorial/step_controller.h"

namespace Puzzle {

// An arrow step that opens its arrow at once and shows the hand only when the player has not shot
// within 5 s.
class LoopStepController final : public StepController {
  public:
    void Activate() override;
    void SpawnCar(engine::Vector2 position, InGame::Directions direction) override;

    float delay = 0.0f;  // kept for the level data; the hand waits 5 s

  protected:
    void OnDisable() override;

  private:
    engine::InvokeHandle twn_;
};

}  // namespace Puzzle
