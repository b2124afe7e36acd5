/*
 * Drives the loading screen's fades and reports their ends to the SceneLoader. FadeIn and FadeOut
 * pick lengths and clocks for the current view and start the Fade routine, which steps once per
 * frame and hands its end value to CompleteFade. An end of 1 leads to LoadScene, directly or
 * through the gate's continuation; an end near 0 restores game time, disables the canvas and tells
 * the loader that the switch is over. The progress bar runs beside this as a separate tween on
 * real time.
 */
#include "foundation/scenes/ui_fader.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/kit/tween_helper.h"
#include "foundation/scenes/dynamic_loading_screen_view.h"
#include "foundation/scenes/scene_loader.h"

namespace Prototype::SceneLoaderCore::Helpers {
namespace {

engine::Ref<UIFader>& InstanceRef() {
    static engine::PerWorld<engine::Ref<UIFader>> instance;
    return *instance;
}

}  // namespace

UIFader::CompleteFadeEvent& UIFader::onCompleteFade() {
    static engine::PerWorld<CompleteFadeEvent> event("OnCompleteFade");
    return *event;
}

UIFader* UIFader::Instance() {
    return InstanceRef().Get();
}

void UIFader::Awake() {
    // A newer fader replaces an older one here, unlike the loader, where the first one stays.
    InstanceRef() = this;
    if (uiElement.Get() == nullptr) {
        uiElement = GetComponentInChildren<engine::CanvasGroup>(true);
    }
    if (_selfCanvas.Get() == nullptr) {
        _selfCanvas = GetComponent<engine::Canvas>();
    }
}

bool UIFader::IsShown() const {
    const engine::Canvas* canvas = _selfCanvas.Get();
    return canvas != nullptr && canvas->enabled();
}

void UIFader::SetViewType(TLoadingScreen loadingScreen) {
    _currentLoadingScreen = loadingScreen;
    const auto shown = static_cast<std::size_t>(loadingScreen);
    // Every other view is deactivated, so two screens never show together: Dynamic (1) turns view
    // 1 on and view 0 off. Empty entries are skipped.
    for (std::size_t i = 0; i < _screenViews.size(); ++i) {
        if (engine::GameObject* view = _screenViews[i].Get()) {
            view->SetActive(i == shown);
        }
    }
}

void UIFader::FadeIn() {
    if (engine::Canvas* canvas = _selfCanvas.Get()) {
        canvas->SetEnabled(true);
    }
    // Killed before the bar is emptied, or a tween left from the last switch would go on writing
    // over the 0.
    TweenHelper::TweenKill(fill_);
    if (engine::Image* slider = _slider.Get()) {
        slider->SetFillAmount(0.0f);
    }
    engine::CanvasGroup* group = uiElement.Get();
    if (_currentLoadingScreen == TLoadingScreen::Dynamic) {
        if (group != nullptr) {
            // The dynamic fade drives the view's background and not this group, so a group left at
            // 0 by a logo fade-out has to be made opaque here.
            group->SetAlpha(1.0f);
        }
        if (DynamicLoadingScreenView* view = _dynamicLoadingView.Get()) {
            view->SetUpdate(false);
            view->ShowAnimation();
        }
        // With a length of 1 s and a frame of 1/60 s, the first step is at 0.06 + 0.017 = 0.077 s
        // and gives 0.3 + 0.7 * 0.077, about 0.35.
        FadeCanvasGroup(group, kDynamicFadeInStart, 1.0f, _dynamicScreenLerpTime, true);
    } else {
        // Starting from the current alpha avoids a jump when the screen is already partly visible.
        FadeCanvasGroup(group, group != nullptr ? group->alpha() : 0.0f, 1.0f, lerpTime, true);
    }
}

void UIFader::FadeOut() {
    // The bar's tween uses real time, so it still fills after the next line stops game time.
    Tick(1.0f, 0.2f);
    engine::Time::SetTimeScale(0.0f);
    engine::CanvasGroup* group = uiElement.Get();
    const float from = group != nullptr ? group->alpha() : 1.0f;
    if (_currentLoadingScreen == TLoadingScreen::Dynamic) {
        if (DynamicLoadingScreenView* view = _dynamicLoadingView.Get()) {
            view->SetUpdate(false);
            view->HideAnimation();
        }
        // By default this is 0.77 s. With a fixed step of 0.02 s each fade step adds 0.014 s, so
        // (0.77 - 0.06) / 0.014 = 50.7 makes 51 steps.
        FadeCanvasGroup(group, from, 0.0f, _dynamicScreenLerpTime * kDynamicFadeOutShare, false);
    } else {
        FadeCanvasGroup(group, from, 0.0f, lerpTime, false);
    }
}

void UIFader::Tick(float endValue, float duration) {
    // One tween at a time: an older, longer one would pull the bar back.
    TweenHelper::TweenKill(fill_);
    if (engine::Image* slider = _slider.Get()) {
        fill_ = engine::Tweens::FillAmount(*slider, endValue, duration).SetUpdate(engine::TimeMode::Real);
    }
}

engine::RoutineHandle UIFader::FadeCanvasGroup(engine::CanvasGroup* cg, float start, float end, float length,
                                               bool isDependedTimeScale) {
    // The routine outlives this call, so it gets a Ref in place of the raw pointer and finds null
    // if the group goes away.
    return StartRoutine(Fade(engine::Ref<engine::CanvasGroup>(cg), start, end, length, isDependedTimeScale));
}

engine::Routine UIFader::Fade(engine::Ref<engine::CanvasGroup> cg, float start, float end, float length,
                              bool isDependedTimeScale) {
    float elapsed = kFadeHeadStart;
    while (true) {
        // At time scale 0 deltaTime is 0 and a fade would never advance; the fixed step does not
        // depend on the scale, so the fade-out counts with that.
        const float dt = isDependedTimeScale ? engine::Time::deltaTime()
                                             : engine::Time::fixedDeltaTime() * kStoppedTimeStepShare;
        elapsed += dt;
        // A length of 0 or less is an instant fade, not a division by it.
        const float k = length > 0.0f ? elapsed / length : 1.0f;
        const float value = start + (end - start) * std::clamp(k, 0.0f, 1.0f);
        // The view type is read anew in each step, so SetViewType during a fade changes what the
        // remaining steps drive.
        if (_currentLoadingScreen == TLoadingScreen::Dynamic) {
            if (DynamicLoadingScreenView* view = _dynamicLoadingView.Get()) {
                view->UpdateFadeAnimation(dt, value);
            }
        } else if (engine::CanvasGroup* group = cg.Get()) {
            group->SetAlpha(value);
        }
        // Tests the unclamped share, after the clamped value has been applied, so the final step
        // shows the end value before the fade completes.
        if (k >= 1.0f) {
            CompleteFade(end);
            co_return;
        }
        co_await engine::WaitEndOfFrame();
    }
}

void UIFader::CompleteFade(float end) {
    const bool hidden = end <= 0.01f;
    // Both resets come before the loader is told below. It may start a waiting switch at once,
    // whose FadeIn enables the canvas and needs running game time.
    if (hidden) {
        engine::Time::SetTimeScale(1.0f);
        if (engine::Canvas* canvas = _selfCanvas.Get()) {
            canvas->SetEnabled(false);
        }
    }
    if (_currentLoadingScreen == TLoadingScreen::Dynamic) {
        if (DynamicLoadingScreenView* view = _dynamicLoadingView.Get()) {
            view->SetUpdate(true);
        }
    }
    // The exact comparison works because the end value is passed through from FadeIn unchanged,
    // not computed.
    if (end == 1.0f) {
        if (onCompleteFade().ListenerCount() > 0) {
            // However many listeners call it, and however often, the scene loads once.
            auto called = std::make_shared<bool>(false);
            const engine::Ref<UIFader> self(this);
            // Copies of the continuation share one flag through the shared_ptr. A listener may
            // keep a copy longer than the fader lives, hence the Ref.
            const Continuation next = [self, called] {
                if (*called) {
                    return;
                }
                *called = true;
                if (UIFader* fader = self.Get()) {
                    fader->CallBack();
                }
            };
            onCompleteFade().Raise(next);
        } else {
            // Only the ungated path moves the bar to 80 % here; the Tick in FadeOut fills the rest
            // once the scene has loaded.
            Tick(0.8f, 0.7f);
            CallBack();
        }
    }
    if (hidden) {
        if (SceneLoader* loader = SceneLoader::Instance()) {
            loader->LoadingScreenHidden();
        }
    }
}

void UIFader::CallBack() {
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadScene();
    }
}

}  // namespace Prototype::SceneLoaderCore::Helpers
