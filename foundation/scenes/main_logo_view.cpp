/*
 * Plays the start animation on the listed views, then switches them to the looping idle one by a
 * delayed call. `_waitTween` holds that call, and a restart kills the old one, so at most one is
 * pending.
 */
#include "foundation/scenes/main_logo_view.h"

#include "engine/tween/tweens.h"
#include "foundation/kit/tween_helper.h"
#include "foundation/scenes/loading_view_animation.h"

void MainLogoView::Start() {
    StartAnimation();
}

void MainLogoView::StartAnimation() {
    PlayAll(_startAnimation, false);
    TweenHelper::TweenKill(_waitTween);
    _waitTween =
        engine::Tweens::DelayedCall(_startAnimationDuration, [this] { IdleAnimation(); }).SetLink(this);
}

void MainLogoView::IdleAnimation() {
    PlayAll(_idleAnimation, true);
}

void MainLogoView::OnDisable() {
    // Nothing here starts the call again on enabling; StartAnimation has to be called for that.
    TweenHelper::TweenKill(_waitTween);
}

void MainLogoView::PlayAll(Animations::AnimationNames name, bool loop) {
    for (const engine::Ref<engine::SkeletonAnimation>& ref : _views) {
        if (engine::SkeletonAnimation* view = ref.Get()) {
            PlayLoadingViewAnimation(*view, name, loop);
        }
    }
}
