/*
 * Slides the chest's renderer down onto its resting place in fixed steps and only then plays the
 * base class's start animation, which plays at once when there is no renderer or the object is
 * inactive.
 */
#include "farm_actors/chests/chest_controller.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"

namespace MetaWorld {

void ChestController::PlayStartAnimation() {
    if (RendererTransform() == nullptr || !gameObject().activeInHierarchy()) {
        ContainerGridItem::PlayStartAnimation();
        return;
    }
    (void)StartRoutine(FlyIn());
}

engine::Routine ChestController::FlyIn() {
    engine::Transform* renderer = RendererTransform();
    const engine::Vector3 end = renderer->localPosition();
    const engine::Vector3 start{end.x, end.y + 1.0f, end.z};
    const float step = engine::Time::fixedDeltaTime();
    // With a fixed step of 0.02 s this makes about 50 passes, so the fall takes about one second.
    for (float progress = 0.0f; progress < 1.0f; progress += step) {
        const float t = std::clamp(flyAnimationInCurve.Evaluate(progress), 0.0f, 1.0f);
        // The renderer can go away during a wait, so it is fetched again on each pass.
        if ((renderer = RendererTransform()) == nullptr) {
            co_return;
        }
        renderer->SetLocalPosition({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, 0.0f});
        co_await engine::WaitFixedStep{};
    }
    if ((renderer = RendererTransform()) != nullptr) {
        renderer->SetLocalPosition({end.x, end.y, 0.0f});
    }
    ContainerGridItem::PlayStartAnimation();
}

}  // namespace MetaWorld
