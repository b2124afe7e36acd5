/*
 * Fades an image out and sprites in or out, one step per fixed update. ShowFade, HideFade and
 * HideFadeFast share hiding_, the routine that lowers the image's alpha, and each stops it before
 * touching the image. FadeInOrOut keeps a list of running sprite fades per world, so that a new
 * fade on a sprite replaces its old one.
 */
#include "foundation/kit/y_color_fade.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"

namespace Zeth {
namespace {

struct RunningFade {
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::RoutineHandle routine;
};

// The fades still running, one per sprite.
std::vector<RunningFade>& RunningFades() {
    static engine::PerWorld<std::vector<RunningFade>> fades;
    return *fades;
}

void SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
    renderer.SetColor(renderer.color().WithAlpha(alpha));
}

engine::Routine SpriteFade(engine::Ref<engine::SpriteRenderer> ref, float fadeValue, float speed) {
    engine::SpriteRenderer* renderer = ref.Get();
    if (renderer == nullptr) {
        co_return;
    }
    float alpha = renderer->color().a;
    // A target above 0 means fading in, and 0 or less means fading out. The speed is alpha per
    // second and has to be above 0 for a loop, once entered, to end.
    if (fadeValue > 0.0f) {
        bool written = false;
        float last = alpha;
        while (alpha <= fadeValue) {
            SetAlpha(*ref, alpha);
            last = alpha;
            written = true;
            co_await engine::WaitFixedStep();
            alpha += speed * engine::Time::fixedDeltaTime();
        }
        if (written) {
            // Alpha stops at the last step not above the target: from 0 to 1 at 0.3 a step it ends
            // at 0.9. A sprite that starts above the target keeps its alpha.
            SetAlpha(*ref, last);
        }
        co_return;
    }
    while (alpha >= fadeValue) {
        SetAlpha(*ref, alpha);
        co_await engine::WaitFixedStep();
        alpha -= speed * engine::Time::fixedDeltaTime();
    }
    // A finished fade-out also switches the sprite off, which FadeInOrOut undoes before the next
    // fade.
    ref->SetEnabled(false);
    ref->gameObject().SetActive(false);
}

}  // namespace

void YColorFade::Awake() {
    HideFadeFast();
}

void YColorFade::ShowFade() {
    if (engine::Image* image = fadeImage.Get()) {
        // Without this, a hide still running would go on lowering the alpha and then deactivate
        // the image.
        StopRoutine(hiding_);
        image->SetColor(fadeColor);
        image->gameObject().SetActive(true);
    }
}

void YColorFade::HideFadeFast() {
    StopRoutine(hiding_);
    if (engine::Image* image = fadeImage.Get()) {
        image->gameObject().SetActive(false);
    }
}

void YColorFade::HideFade() {
    StopRoutine(hiding_);
    hiding_ = StartRoutine(HideFadeRoutine());
}

engine::Routine YColorFade::HideFadeRoutine() {
    engine::Image* image = fadeImage.Get();
    if (image == nullptr) {
        co_return;
    }
    float alpha = image->color().a;
    while (alpha > 0.0f) {
        image = fadeImage.Get();
        if (image == nullptr) {
            co_return;
        }
        image->SetColor(image->color().WithAlpha(alpha));
        co_await engine::WaitFixedStep();
        // One unit of alpha a second: from 0.5 the image is hidden after about half a second.
        alpha -= engine::Time::fixedDeltaTime();
    }
    if ((image = fadeImage.Get()) != nullptr) {
        image->gameObject().SetActive(false);
    }
}

engine::RoutineHandle YColorFade::FadeInOrOut(engine::SpriteRenderer& renderer, float fadeValue,
                                              float speed) {
    std::vector<RunningFade>& fades = RunningFades();
    // Besides this sprite's own fade, entries whose sprite is gone or whose routine has ended are
    // dropped, so they don't pile up.
    std::erase_if(fades, [&renderer](RunningFade& fade) {
        engine::SpriteRenderer* owner = fade.renderer.Get();
        if (owner == &renderer) {
            owner->StopRoutine(fade.routine);
            return true;
        }
        return owner == nullptr || !owner->IsRoutineRunning(fade.routine);
    });
    renderer.gameObject().SetActive(true);
    renderer.SetEnabled(true);
    // Still inactive after SetActive means a parent is off; then no routine is started and the
    // handle is empty.
    if (!renderer.gameObject().activeInHierarchy()) {
        return {};
    }
    const engine::RoutineHandle routine = renderer.StartRoutine(SpriteFade(&renderer, fadeValue, speed));
    fades.push_back({&renderer, routine});
    return routine;
}

}  // namespace Zeth
