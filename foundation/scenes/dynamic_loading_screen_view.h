#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/kit/animation_names.h"

// The dynamic loading screen: a skeletal animation over a background image. While the screen
// fades, the fader advances the animation itself; otherwise it runs on unscaled time.
class DynamicLoadingScreenView final : public engine::Component {
  public:
    static constexpr const char* ShowClip = "load_screen";

    // Plays "load_screen" in the effects group, shows the background and plays the start animation
    // once (then the idle one after _startAnimationTime s of game time, when asked for).
    void ShowAnimation();
    // The idle animation, looping.
    void IdleAnimation();
    // The hide animation, once.
    void HideAnimation();
    // Whether the animation advances on unscaled time by itself.
    void SetUpdate(bool isUpdate);
    // Advances the animation by `time` s and sets the background's alpha to `percent`.
    void UpdateFadeAnimation(float time, float percent);
    void SetBgAlpha(float alpha);

    // --- Scene data
    engine::Ref<engine::SkeletonAnimation> _mainView;                                 // the animated figure
    Animations::AnimationNames _startAnimation = Animations::AnimationNames::ShowUp;  // default ShowUp
    Animations::AnimationNames _idleAnimation = Animations::AnimationNames::Idle;     // default Idle
    Animations::AnimationNames _hideAnimation = Animations::AnimationNames::Hide;     // default Hide
    bool _isNeedIdleAnimation = false;   // idle after the start animation; default false
    float _startAnimationTime = 0.0f;    // s of game time before the idle animation
    engine::Ref<engine::Image> _bgView;  // the background

  private:
    void OnDisable() override;

    void Play(Animations::AnimationNames name, bool loop);

    engine::Tween _waitTween;  // the pending idle animation
};
