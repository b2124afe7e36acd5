/*
 * Covers and uncovers the screen by scaling a mask frame: fading in goes to FadeOutSize, fading
 * out to OpenSize, over time or at once. Each public fade method first calls DiscardFadeState, so
 * one routine at most moves the frame and the canvas is enabled while it does. The canvas is
 * switched off only at the end of a completed FadeOut routine.
 */
#include "foundation/scenes/scene_fade_switcher.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Zeth {

void SceneFadeSwitcher::Awake() {
    if (canvas.Get() == nullptr) {
        canvas = GetComponent<engine::Canvas>();
    }
    if (maskFrame.Get() == nullptr) {
        for (engine::RectTransform* rect : GetComponentsInChildren<engine::RectTransform>(true)) {
            // The component's own rect is ruled out even if it has the name; the first match below
            // it is taken.
            if (&rect->gameObject() != &gameObject() && rect->gameObject().name() == "MaskFrame") {
                maskFrame = rect;
                break;
            }
        }
    }
}

engine::RoutineHandle SceneFadeSwitcher::FadeIn() {
    // The running fade is stopped before its handle is overwritten; otherwise two routines could
    // set the scale in turn.
    DiscardFadeState();
    _fadeInRoutine = StartRoutine(FadeInRoutine());
    return _fadeInRoutine;
}

engine::RoutineHandle SceneFadeSwitcher::FadeOut() {
    DiscardFadeState();
    _fadeOutRoutine = StartRoutine(FadeOutRoutine());
    return _fadeOutRoutine;
}

void SceneFadeSwitcher::InstantlyFadeIn() {
    DiscardFadeState();
    SetScale(FadeOutSize);
}

void SceneFadeSwitcher::InstantlyFadeOut() {
    DiscardFadeState();
    SetScale(OpenSize());
}

void SceneFadeSwitcher::DiscardFadeState() {
    StopRoutine(_fadeInRoutine);
    StopRoutine(_fadeOutRoutine);
    // A completed FadeOut leaves the canvas disabled, and the next fade would not be seen without
    // this.
    if (engine::Canvas* overlay = canvas.Get(); overlay != nullptr && !overlay->enabled()) {
        overlay->SetEnabled(true);
    }
}

engine::Routine SceneFadeSwitcher::FadeInRoutine() {
    // Without discardStateOnFade the fade starts at the present scale, so one that interrupts a
    // FadeOut turns back without a jump. speedIn is passed as a duration: a larger value fades
    // more slowly.
    const engine::Vector3 from = discardStateOnFade ? OpenSize() : CurrentScale();
    co_await ScaleFade(from, FadeOutSize, speedIn, animationCurveIn);
}

engine::Routine SceneFadeSwitcher::FadeOutRoutine() {
    const engine::Vector3 from = discardStateOnFade ? FadeOutSize : CurrentScale();
    co_await ScaleFade(from, OpenSize(), speedOut, animationCurveOut);
    // A routine stopped during the fade doesn't get here, so the canvas stays enabled for the fade
    // that replaced it.
    if (engine::Canvas* overlay = canvas.Get()) {
        overlay->SetEnabled(false);
    }
}

engine::Routine SceneFadeSwitcher::ScaleFade(engine::Vector3 from, engine::Vector3 to, float duration,
                                             engine::AnimationCurve curve) {
    // A step per frame; the step that reaches the end sets the end scale itself, whatever the curve
    // gives there, so the iris always closes and opens fully.
    float t = 0.0f;
    // With a duration of 0.5 s and frames of 0.2 s, t runs 0, 0.4, 0.8 and 1.2: three steps on the
    // curve, then the end scale. A duration of 0 or less skips the loop and sets the end scale at
    // once.
    while (duration > 0.0f && t < 1.0f) {
        SetScale(engine::Vector3::Lerp(from, to, std::clamp(curve.Evaluate(t), 0.0f, 1.0f)));
        co_await engine::NextFrame();
        t += engine::Time::deltaTime() / duration;
    }
    SetScale(to);
}

engine::Vector3 SceneFadeSwitcher::CurrentScale() const {
    const engine::RectTransform* frame = maskFrame.Get();
    // With no mask frame the iris counts as open.
    return frame != nullptr ? frame->transform().localScale() : OpenSize();
}

void SceneFadeSwitcher::SetScale(engine::Vector3 scale) {
    if (engine::RectTransform* frame = maskFrame.Get()) {
        frame->transform().SetLocalScale(scale);
    }
}

}  // namespace Zeth
