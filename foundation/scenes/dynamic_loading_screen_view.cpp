/*
 * Drives the figure and background of the loading screen. ShowAnimation starts the sequence, a
 * delayed call may move it on to the idle animation, and HideAnimation ends it. All three kill the
 * shared `_waitTween` first, so that a late call can't replace the animation chosen since.
 */
#include "foundation/scenes/dynamic_loading_screen_view.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/kit/tween_helper.h"
#include "foundation/scenes/loading_view_animation.h"

void DynamicLoadingScreenView::ShowAnimation() {
    TweenHelper::TweenKill(_waitTween);
    Audio::AudioController::PlaySound(ShowClip, Audio::StreamGroup::FX, 1.0f, false, 1.0f);
    SetBgAlpha(1.0f);
    Play(_startAnimation, false);
    if (_isNeedIdleAnimation) {
        // The callback captures `this`, so the call is linked to the component.
        _waitTween =
            engine::Tweens::DelayedCall(_startAnimationTime, [this] { IdleAnimation(); }).SetLink(this);
    }
}

void DynamicLoadingScreenView::IdleAnimation() {
    TweenHelper::TweenKill(_waitTween);
    Play(_idleAnimation, true);
}

void DynamicLoadingScreenView::HideAnimation() {
    TweenHelper::TweenKill(_waitTween);
    Play(_hideAnimation, false);
}

void DynamicLoadingScreenView::SetUpdate(bool isUpdate) {
    if (engine::SkeletonAnimation* view = _mainView.Get()) {
        // Unscaled time is set for both values of `isUpdate`; only SetValid follows it.
        view->SetUnscaledTime(true);
        view->SetValid(isUpdate);
    }
}

void DynamicLoadingScreenView::UpdateFadeAnimation(float time, float percent) {
    if (engine::SkeletonAnimation* view = _mainView.Get()) {
        view->Advance(time);
    }
    SetBgAlpha(percent);
}

void DynamicLoadingScreenView::SetBgAlpha(float alpha) {
    if (engine::Image* background = _bgView.Get()) {
        background->SetColor(background->color().WithAlpha(alpha));
    }
}

void DynamicLoadingScreenView::OnDisable() {
    // Without this the pending idle call could still fire on a disabled screen.
    TweenHelper::TweenKill(_waitTween);
}

void DynamicLoadingScreenView::Play(Animations::AnimationNames name, bool loop) {
    if (engine::SkeletonAnimation* view = _mainView.Get()) {
        PlayLoadingViewAnimation(*view, name, loop);
    }
}
