#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard easing functions: how a tween's progress (0..1 of its time) maps onto the share of
// the way covered. "In" eases start slowly, "Out" eases end slowly, "InOut" do both. Back and
// elastic eases leave 0..1 on the way (back overshoots, elastic rings); bounce bounces at the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Shape parameters of the back and elastic eases.
struct EaseOptions {
    float overshoot = 1.70158f;  // back: how far past the end it swings (1.70158: 10 %)
    float amplitude = 1.0f;      // elastic: height of the rings; below 1 counts as 1
    float period = 0.0f;         // elastic: length of one ring as a share of the time; 0: 0.3 (0.45 in-out)
};

// The ease of that name as the enumeration spells it ("OutBack"); empty for any other text.
[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view name);

// The eased value of progress t (0..1; outside, t is clamped). Every ease gives 0 at 0 and 1 at 1.
[[nodiscard]] float EaseValue(Ease ease, float t, const EaseOptions& options = {});

}  // namespace engine
