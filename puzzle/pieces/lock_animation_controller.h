#pragma once

#include "engine/core/ref.h"
#include "puzzle/pieces/animator_controller.h"

namespace InGame {

class BaseObject;

// The adapter of the obstacles that go at the end of their Destroy animation: locks, sleep clouds,
// tarpaulins, barriers (the bar lifts) and smog. It idles from a random frame.
class LockAnimationController final : public AnimatorController {
  private:
    void Awake() override;
    void Start() override;
    void OnAnimationEnd(Animations::AnimationNames name, int track) override;

    engine::Ref<BaseObject> piece_;
};

}  // namespace InGame
