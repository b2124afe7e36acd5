#pragma once

#include "puzzle/tutorial/base_step_controller.h"

namespace Puzzle {

// A step that points the hand at a booster button; selecting (or cancelling) a booster completes
// it, a shot does not.
class UIStepController : public BaseStepController {
  public:
    void Activate() override;
    void SpawnCar(engine::Vector2 position, InGame::Directions direction) override;
    // A booster was selected or its selection cancelled.
    void SpawnCar();

    engine::Ref<engine::GameObject> booster;  // the booster button
    engine::Ref<engine::GameObject> cursor;   // the hand

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription onClickBooster_;
};

}  // namespace Puzzle
