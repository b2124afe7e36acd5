#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace MetaWorld {

// A pooled icon flying from a map position to its counter one fixed step at a time, shrinking from
// 56 to 32 on the way.
class EarningCurrency final : public engine::Component {
  public:
    // Shows the icon at the map position (on the overlay) and flies it; `callback` after it arrived.
    void Fly(engine::Vector3 startWorldPosition, std::function<void()> callback);

    // --- Scene data
    engine::Ref<engine::RectTransform> targetRectTransform;  // the counter
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> canvasRectTransform;
    float flySpeed = 1.0f;  // progress per second of fixed steps
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::ParticleSystem> particleSystem;  // the trail
    engine::Ref<engine::RectTransform> selfRectTransform;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Camera> mainCamera;

  private:
    engine::Routine FlyToTarget(std::function<void()> callback);
};

}  // namespace MetaWorld
