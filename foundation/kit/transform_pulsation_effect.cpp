/*
 * Plays a scale pulse on a target and can keep starting new ones after random waits. Awake records
 * the resting scale, and each pulse is built around that value rather than the current scale, so
 * interrupted pulses don't make the size drift. One handle holds the running pulse and another the
 * next waiting one; OnDisable kills both.
 */
#include "foundation/kit/transform_pulsation_effect.h"

#include "engine/platform/random.h"
#include "engine/tween/tweens.h"
#include "foundation/kit/q_virtual.h"

namespace Zeth {

engine::Transform& TransformPulsationEffect::Target() const {
    engine::GameObject* target = targetRectTransform.Get();
    return target != nullptr ? target->transform() : transform();
}

void TransformPulsationEffect::Awake() {
    _startScale = Target().localScale();
}

void TransformPulsationEffect::OnEnable() {
    if (!autoPlay) {
        return;
    }
    // This draw only chooses between the two modes; RecursivePulsation draws its own wait.
    if (Delay() > 0.0f) {
        RecursivePulsation();
    } else {
        Pulsation();
    }
}

void TransformPulsationEffect::OnDisable() {
    _nextPulse.Kill();
    _pulsationSequence.Kill();
}

float TransformPulsationEffect::Delay() const {
    return engine::Random::Range(delayRangeMin, delayRangeMax);
}

void TransformPulsationEffect::Pulsation() {
    // A new pulse replaces the old, so that two never pull at one scale.
    _pulsationSequence.Kill();
    engine::Transform& target = Target();
    auto step = [&](engine::Vector3 scale) {
        return engine::Tweens::Scale(target, scale, pulsationDuration).SetEase(engine::Ease::Linear);
    };
    // From a scale of 1 with a value of 0.06 the steps go to 0.94, 1, 1.06 and 1; at 0.2 s each,
    // one loop takes 0.8 s.
    _pulsationSequence = engine::Tweens::Sequence()
                             .Append(step(_startScale - pulsationValue))
                             .Append(step(_startScale))
                             .Append(step(_startScale + pulsationValue))
                             .Append(step(_startScale))
                             .SetLoops(pulsationLoops)
                             .SetLink(&target.gameObject());
}

void TransformPulsationEffect::RecursivePulsation() {
    _nextPulse.Kill();
    _nextPulse = QVirtual::AddToQueue(engine::Tweens::DelayedCall(
                                          Delay(),
                                          [this] {
                                              // Starting a pulse cuts off one still running, so
                                              // even an endless pulse gives way to the next.
                                              Pulsation();
                                              RecursivePulsation();
                                          },
                                          engine::TimeMode::Real)
                                          .SetLink(this));
}

}  // namespace Zeth
