#pragma once

#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "foundation/kit/animation_names.h"

// The logo screen: its skeletal animations play their start animation once when it starts, then
// their idle animation for ever.
class MainLogoView final : public engine::Component {
  public:
    // The start animation on every view, and the idle one after _startAnimationDuration.
    void StartAnimation();
    // The idle animation on every view, looping.
    void IdleAnimation();

    // --- Scene data
    std::vector<engine::Ref<engine::SkeletonAnimation>> _views;
    Animations::AnimationNames _startAnimation = Animations::AnimationNames::ShowUp;  // default ShowUp
    Animations::AnimationNames _idleAnimation = Animations::AnimationNames::Idle;     // default Idle
    float _startAnimationDuration = 8.667f;  // s of game time before the idle animation; default 8.667

  private:
    void Start() override;
    void OnDisable() override;

    void PlayAll(Animations::AnimationNames name, bool loop);

    engine::Tween _waitTween;  // the pending idle animation
};
