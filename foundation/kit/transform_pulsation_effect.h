#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace Zeth {

// The pulse of an attention mark: the target's scale dips and swells by pulsationValue and comes
// back, four linear steps of pulsationDuration, repeated pulsationLoops times. With a delay range
// above 0 it pulses again after every random delay of unscaled time. Disabling stops the pulse and
// any pulse still to come; the target keeps the scale it had then. One pulse runs at a time.
class TransformPulsationEffect final : public engine::Component {
  public:
    // --- Operations
    // Starts a pulse (a running one stops first).
    void Pulsation();
    // Pulses after a random delay, and again after each further one.
    void RecursivePulsation();
    // A uniform draw from [delayRangeMin, delayRangeMax].
    [[nodiscard]] float Delay() const;

    bool autoPlay = true;                                 // pulse when enabled; default on
    engine::Ref<engine::GameObject> targetRectTransform;  // whose scale pulses; its own object when unset
    float delayRangeMin = 0.0f;                           // s, unscaled time; default 0
    float delayRangeMax = 0.0f;                           // s, unscaled time; default 0
    int pulsationLoops = -1;                              // pulses in all; -1: endless
    engine::Vector3 pulsationValue{0.06f, 0.06f, 0.0f};   // dip and swell of the scale
    float pulsationDuration = 0.2f;                       // s, game time, of each of the four steps

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] engine::Transform& Target() const;

    engine::Sequence _pulsationSequence;
    engine::Tween _nextPulse;     // the delayed call of the repeating pulse
    engine::Vector3 _startScale;  // the target's local scale when created
};

}  // namespace Zeth
