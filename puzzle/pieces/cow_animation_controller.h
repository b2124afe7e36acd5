#pragma once

#include "engine/core/ref.h"
#include "puzzle/pieces/animator_controller.h"
#include "puzzle/pieces/cow_controller.h"

namespace InGame {

// The adapter of a cow: unseen (IdleHide) until it shows up; the end of HideAfterFly counts the cow
// at the goal and destroys it. A matched cow's Destroy ends in its departure to the goal, as when it
// drives off the board, so that the match that took it completes.
class CowAnimationController final : public AnimatorController {
  private:
    void Awake() override;
    void Start() override;
    void OnAnimationEnd(Animations::AnimationNames name, int track) override;

    engine::Ref<CowController> cow_;
};

}  // namespace InGame
