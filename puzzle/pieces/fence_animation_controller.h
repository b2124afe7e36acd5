#pragma once

#include <string>

#include "engine/core/ref.h"
#include "puzzle/pieces/animator_controller.h"

namespace InGame {

class CounterBaseObject;

// The adapter of a tyre fence: a finished hit animation turns back to Idle with the skin of the
// hits left; the end of TireBounce1 removes the fence. The skeletal event `eventEat` also refreshes
// the skin.
class FenceAnimationController final : public AnimatorController {
  public:
    std::string eventEat = "FenceChange";

  private:
    void Awake() override;
    void Start() override;
    void OnAnimationEnd(Animations::AnimationNames name, int track) override;
    void HandleEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e) override;

    engine::Ref<CounterBaseObject> fence_;
};

}  // namespace InGame
