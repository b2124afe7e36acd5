/*
 * Keeps animation keys sorted by time and interpolates between them. Construction and AddKey both
 * go through Insert, which gives the strict time order that Evaluate's binary search and its
 * division by the key distance depend on. A key list is filled before it is stored and left
 * unchanged afterwards: AddKey swaps in a new one, so copies of a curve can share it.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Where a key of that time goes, or -1 when one is already there.
int Insert(std::vector<Keyframe>& keys, Keyframe key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // The key already there wins, so a time repeated in an initializer list keeps its first value.
    if (at != keys.end() && at->time == key.time) {
        return -1;
    }
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    auto sorted = std::make_shared<std::vector<Keyframe>>();
    sorted->reserve(keys.size());
    for (const Keyframe& key : keys) {
        (void)Insert(*sorted, key);
    }
    keys_ = std::move(sorted);
}

const std::vector<Keyframe>& AnimationCurve::keys() const {
    static const std::vector<Keyframe> kNone;
    return keys_ != nullptr ? *keys_ : kNone;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return {Keyframe(timeStart, valueStart)};
    }
    // With this slope at both ends the cubic becomes a straight line: (0, 0) to (2, 1) gives 0.5.
    // Equal times have returned above, as they would divide by zero.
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
    // The other copies keep the keys they had.
    auto changed = std::make_shared<std::vector<Keyframe>>(keys());
    const int index = Insert(*changed, key);
    if (index >= 0) {
        keys_ = std::move(changed);
    }
    return index;
}

float AnimationCurve::Evaluate(float time) const {
    const std::vector<Keyframe>& keys = this->keys();
    if (keys.empty()) {
        return 0.0f;
    }
    if (!(time > keys.front().time)) {  // also NaN
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The first key after `time`; the segment is [next - 1, next].
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // A step holds k0's value until k1's time; in the sum below an infinite tangent would give
    // infinity or NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    const float dt = k1.time - k0.time;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt in the sum. Flat
    // keys (0, 0) and (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and the value 1.5625.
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
