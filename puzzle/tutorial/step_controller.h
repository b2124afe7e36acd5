#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/tutorial/base_step_controller.h"

namespace Puzzle {

// A step that points the hand at one arrow and opens it; the shot from it completes the step and,
// while the tutorial keeps the other arrows closed, closes it again. (Any shot completes an activated
// step: normally only its arrow is open.)
class StepController : public BaseStepController {
  public:
    // Finds `arrow` from `arrowCell` once the level is built; false when the level has no arrow there.
    bool ResolveArrow();
    void Activate() override;
    void SpawnCar(engine::Vector2 position, InGame::Directions direction) override;

    engine::Ref<InGame::ArrowController> arrow;
    std::optional<InGame::IntVector2> arrowCell;  // the arrow by its ring cell, as level data gives it
    engine::Ref<engine::GameObject> cursor;       // the hand
    bool _isNeedShowAnimation = true;
    engine::Ref<engine::Animator> _selfAnimator;  // may be absent

  protected:
    void ShowHand();
};

}  // namespace Puzzle
