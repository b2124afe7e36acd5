#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

// One key of an AnimationCurve: a value at a time, with the slopes (value per unit of time) of the
// curve arriving at it and leaving it. An infinite slope makes the segment a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

// A curve through keyframes: cubic Hermite between two keys, from their values and tangents, and
// the first or last value outside the keys. Used for easings given by designers ("ease in and out
// from (0, 0) to (1, 1)"). A value with no clock of its own: its times are whatever its user
// evaluates it at, most often a tween's progress from 0 to 1.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time, and a key at a time already taken is dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line between two keys.
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd,
                                               float valueEnd);
    // Flat at both ends: smooth in and out.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                                  float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;

    // The index of the new key, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    [[nodiscard]] const std::vector<Keyframe>& keys() const;
    [[nodiscard]] std::size_t length() const { return keys().size(); }
    [[nodiscard]] bool empty() const { return keys().empty(); }

  private:
    // Sorted by time, no two at the same time; null for none. Copies share their keys until one
    // changes (thousands of map items each keep the same easings).
    std::shared_ptr<const std::vector<Keyframe>> keys_;
};

}  // namespace engine
