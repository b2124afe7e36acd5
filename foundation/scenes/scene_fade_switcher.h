#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine_handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Zeth {

// A circular iris over the whole screen: a mask frame (the hole in a dark overlay) scaled between
// fadeOutFrameSize, which shows the whole scene, and FadeOutSize, which hides it. Closing the iris
// is fading in, opening it fading out. At most one fade runs: every fade and every instant
// operation first stops both. The fades run on game time (they stand still at time scale 0) and
// end exactly at their end scale.
//
//     const engine::RoutineHandle closing = iris->FadeIn();
//     co_await engine::WaitWhile([iris, closing] { return iris->IsRoutineRunning(closing); });
class SceneFadeSwitcher final : public engine::Component {
  public:
    static constexpr engine::Vector3 FadeOutSize{0.01f, 0.01f, 0.0f};  // local scale of the closed iris

    // --- Operations
    // Closes the iris over speedIn s along animationCurveIn; the handle of its routine.
    engine::RoutineHandle FadeIn();
    // Opens it over speedOut s along animationCurveOut, then switches the canvas off.
    engine::RoutineHandle FadeOut();
    // Closes at once.
    void InstantlyFadeIn();
    // Opens at once; the canvas stays enabled.
    void InstantlyFadeOut();
    // Stops both fades and enables the canvas.
    void DiscardFadeState();

    // --- Scene data
    float speedIn = 1.0f;  // s of the closing fade; 0 or less: at once; default 1
    engine::AnimationCurve animationCurveIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float speedOut = 1.0f;  // s of the opening fade; 0 or less: at once; default 1
    engine::AnimationCurve animationCurveOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::Canvas> canvas;            // the overlay; default: the one on this object
    engine::Ref<engine::RectTransform> maskFrame;  // the hole; default: the child named "MaskFrame"
    float fadeOutFrameSize = 40.0f;                // local scale x and y of the open iris; default 40
    bool discardStateOnFade = false;  // start every fade from its nominal size, not the current scale

  private:
    void Awake() override;

    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
    engine::Routine ScaleFade(engine::Vector3 from, engine::Vector3 to, float duration,
                              engine::AnimationCurve curve);
    [[nodiscard]] engine::Vector3 OpenSize() const { return {fadeOutFrameSize, fadeOutFrameSize, 0.0f}; }
    [[nodiscard]] engine::Vector3 CurrentScale() const;
    void SetScale(engine::Vector3 scale);

    engine::RoutineHandle _fadeInRoutine;
    engine::RoutineHandle _fadeOutRoutine;
};

}  // namespace Zeth
