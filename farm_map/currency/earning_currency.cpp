/*
 * Flies one icon across the overlay in fixed steps, driven by a routine. Fly shows the icon and
 * places it at the projected start, then FlyToTarget interpolates position and size towards the
 * counter, hides the icon and reports back. The start is read from the transform, so it must be
 * placed before the routine runs.
 */
#include "farm_map/currency/earning_currency.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform_utility.h"

namespace MetaWorld {

namespace {
constexpr float kStartSize = 56.0f;  // overlay units
constexpr float kEndSize = 32.0f;
}  // namespace

void EarningCurrency::Fly(engine::Vector3 startWorldPosition, std::function<void()> callback) {
    if (engine::Image* icon = image.Get()) {
        icon->SetEnabled(true);
    }
    const engine::Camera* camera = mainCamera.Get();
    const engine::Vector3 screen =
        camera != nullptr ? camera->WorldToScreenPoint(startWorldPosition) : startWorldPosition;
    const engine::RectTransform* overlay = canvasRectTransform.Get();
    const engine::Canvas* owner = canvas.Get();
    std::optional<engine::Vector3> start;
    if (overlay != nullptr) {
        start = engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            *overlay, {screen.x, screen.y}, owner != nullptr ? owner->worldCamera() : nullptr);
    }
    // Without an overlay rectangle, or when the conversion yields no point, the raw screen
    // coordinates serve as the position.
    transform().SetPosition(start.value_or(engine::Vector3{screen.x, screen.y, 0.0f}));
    StartRoutine(FlyToTarget(std::move(callback)));
}

engine::Routine EarningCurrency::FlyToTarget(std::function<void()> callback) {
    co_await engine::WaitFixedStep();
    if (engine::ParticleSystem* trail = particleSystem.Get()) {
        trail->Play();
    }
    const engine::Vector3 start = transform().position();
    const engine::RectTransform* targetRect = targetRectTransform.Get();
    // Sampled once, so a counter that moves during the flight is not followed. With no target the
    // icon stays put, but the steps and the callback still run.
    const engine::Vector3 target = targetRect != nullptr ? targetRect->transform().position() : start;
    // Progress per fixed step: a flySpeed of 1 with a 0.02 s step gives 0.02, about 50 steps.
    const float speed = flySpeed * engine::Time::fixedDeltaTime();
    float t = 0.0f;
    while (t < 1.0f) {
        // The clamp keeps a curve that overshoots from carrying the icon past the counter or below
        // its end size. Halfway, p = 0.5 gives a size of 44.
        const float p = std::clamp(animationCurve.Evaluate(t), 0.0f, 1.0f);
        engine::Vector3 position = start + (target - start) * p;
        position.z = 0.0f;
        transform().SetPosition(position);
        if (engine::RectTransform* self = selfRectTransform.Get()) {
            const float size = kStartSize + (kEndSize - kStartSize) * p;
            self->SetSizeDelta({size, size});
        }
        co_await engine::WaitFixedStep();
        t += speed > 0.0f ? speed : 1.0f;  // a speed of 0 would never arrive
    }
    if (engine::Image* icon = image.Get()) {
        icon->SetEnabled(false);
    }
    if (engine::ParticleSystem* trail = particleSystem.Get()) {
        trail->Stop();
    }
    // One step passes between hiding the icon and the callback, which may make it available for
    // another flight.
    co_await engine::WaitFixedStep();
    if (callback) {
        callback();
    }
}

}  // namespace MetaWorld
