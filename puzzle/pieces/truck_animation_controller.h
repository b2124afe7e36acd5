#pragma once

#include "engine/core/ref.h"
#include "puzzle/pieces/animator_controller.h"

namespace InGame {

class TrainController;

// The adapter of a grain truck: it idles from a random frame; the end of HideAfterFly (the end of
// its flight to the goal) removes the truck.
class TruckAnimationController final : public AnimatorController {
  private:
    void Awake() override;
    void Start() override;
    void OnAnimationEnd(Animations::AnimationNames name, int track) override;

    engine::Ref<TrainController> truck_;
};

}  // namespace InGame
