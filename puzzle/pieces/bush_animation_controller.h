#pragma once

#include "engine/core/ref.h"
#include "puzzle/pieces/animator_controller.h"

namespace InGame {

class DecorBaseObject;

// The adapter of a bush: the end of FlyInUI lifts it above the board and sends it to the goal
// icon; the end of HideAfterFly removes it.
class BushAnimationcontroller final : public AnimatorController {
  private:
    void Awake() override;
    void Start() override;
    void OnAnimationEnd(Animations::AnimationNames name, int track) override;

    engine::Ref<DecorBaseObject> bush_;
};

}  // namespace InGame
