#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/kit/animation_controller.h"

// Plays the start animation of its animated objects when it starts.
class LoaderSceneAnimation final : public engine::Component {
  public:
    std::vector<engine::Ref<Animations::AnimationController>> animationControllers;  // scene data

  private:
    void Start() override;
};
