#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return {Keyframe(timeStart, valueStart)};
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return {Keyframe(timeStart, valueStart)};
    }
    return {Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return {Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (!(time > keys_.front().time)) {  // also NaN
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key after `time`; the segment is [next - 1, next].
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
