/*
 * Maps a tween's progress to the share of the way covered and looks eases up by name. EaseValue
 * answers progress at or beyond either end with exactly 0 or 1, then picks a formula for the range
 * between. Power, bounce and elastic curves come from the helpers in the unnamed namespace; the
 * other formulas stand in the switch. No state is kept between calls, so the same ease, progress
 * and options give the same value in whatever order a tween is sampled.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Four parabolic arcs share the steepness n = d * d, so neighbouring arcs meet at 1. The second is
// centred on 1.5 / d and reaches 0.5 / d to either side: 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1. The
// constants belong together; changing one alone makes the value jump between arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic rings, from the amplitude and period (Penner's form).
struct Elastic {
    float amplitude;
    float period;
    float shift;

    // The shift is chosen so that Ring(0) is -1 at whatever amplitude, which makes the in-ease
    // arrive at 1 and the out-ease leave from 0. An amplitude below 1 is raised first, because
    // asin has no result for an argument above 1; at exactly 1 both branches give a quarter
    // period.
    Elastic(const EaseOptions& options, float defaultPeriod)
        : amplitude(options.amplitude), period(options.period > 0.0f ? options.period : defaultPeriod) {
        if (amplitude < 1.0f) {
            amplitude = 1.0f;
            shift = period / 4.0f;
        } else {
            shift = period / kTwoPi * std::asin(1.0f / amplitude);
        }
    }
    // The ring at time u (u = t - 1 for the in-ease, u = t for the out-ease).
    [[nodiscard]] float Ring(float u) const { return amplitude * std::sin((u - shift) * kTwoPi / period); }
};

float InPower(float t, int power) {
    float v = 1.0f;
    for (int i = 0; i < power; ++i) {
        v *= t;
    }
    return v;
}

float OutPower(float t, int power) {
    return 1.0f - InPower(1.0f - t, power);
}

// Two half-size copies of the in-curve, the second turned round, meeting at 0.5. With power 2, t =
// 0.25 gives 0.5^2 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOutPower(float t, int power) {
    return t < 0.5f ? InPower(2.0f * t, power) / 2.0f : 1.0f - InPower(2.0f - 2.0f * t, power) / 2.0f;
}

}  // namespace

// The match is exact, case included. An ease missing from this table still works in EaseValue but
// cannot be found by name.
std::optional<Ease> EaseFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},
        {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},
        {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},
        {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic},
        {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},
        {"InBounce", Ease::InBounce},
        {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    };
    for (const auto& [text, ease] : kNames) {
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

float EaseValue(Ease ease, float t, const EaseOptions& options) {
    // These two exits also make the ends exact: the InExpo formula would give 2^-10, about 0.001,
    // at 0, and OutExpo would stop as far short of 1.
    if (!(t > 0.0f)) {  // also NaN
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            // The root stays real because t is strictly between 0 and 1 here.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
        case Ease::InElastic: {
            const Elastic e(options, 0.3f);
            return -std::pow(2.0f, 10.0f * (t - 1.0f)) * e.Ring(t - 1.0f);
        }
        case Ease::OutElastic: {
            const Elastic e(options, 0.3f);
            return std::pow(2.0f, -10.0f * t) * e.Ring(t) + 1.0f;
        }
        case Ease::InOutElastic: {
            const Elastic e(options, 0.45f);
            // u runs from -1 to 1, so the halves meet at u = 0, where both give 0.5.
            const float u = 2.0f * t - 1.0f;
            return u < 0.0f ? -0.5f * std::pow(2.0f, 10.0f * u) * e.Ring(u)
                            : 0.5f * std::pow(2.0f, -10.0f * u) * e.Ring(u) + 1.0f;
        }
        case Ease::InBack: {
            const float c = options.overshoot;
            // Negative while t is below c / (c + 1), about 0.63 for the default overshoot; the
            // deepest point is about -0.1, near t = 0.42.
            return (c + 1.0f) * t * t * t - c * t * t;
        }
        case Ease::OutBack: {
            const float c = options.overshoot;
            const float u = t - 1.0f;
            return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would shrink the swing; the larger factor
            // brings it back to about 10 % for the default overshoot.
            const float c = options.overshoot * 1.525f;
            const float u = 2.0f * t;
            return u < 1.0f ? (u * u * ((c + 1.0f) * u - c)) / 2.0f
                            : ((u - 2.0f) * (u - 2.0f) * ((c + 1.0f) * (u - 2.0f) + c) + 2.0f) / 2.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enumeration, which then runs linearly.
    return t;
}

}  // namespace engine
