#pragma once

#include "engine/core/ref.h"
#include "puzzle/pieces/animator_controller.h"
#include "puzzle/pieces/car_controller.h"

namespace InGame {

// The adapter of a car: the car is unseen (IdleHide) until it shows up, unless it was just shot
// onto the board; the end of Destroy removes it (no count change, not arrived, destroyed).
class CarAnimationController final : public AnimatorController {
  private:
    void Awake() override;
    void Start() override;
    void OnAnimationEnd(Animations::AnimationNames name, int track) override;

    engine::Ref<CarController> car_;
};

}  // namespace InGame
