#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/detail/tween_core.h"

namespace engine::detail {

inline float Magnitude(float v) {
    return std::fabs(v);
}
inline float Magnitude(Vector2 v) {
    return v.magnitude();
}
inline float Magnitude(Vector3 v) {
    return v.magnitude();
}
inline float Magnitude(Color c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
}

// A value of type T (float, Vector2, Vector3, Color) read and written through a getter and a setter.
template <class T>
class ValuePlugin final : public TweenPlugin {
  public:
    // `alive`, when given, says whether the target still exists.
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                std::function<bool()> alive = {})
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          given_(endValue),
          alive_(std::move(alive)) {}

    void Startup(bool relative) override {
        if (fixedStart_) {
            return;
        }
        start_ = getter_();
        end_ = relative ? start_ + given_ : given_;
    }
    void Apply(float eased, int round) override {
        setter_(start_ + (end_ - start_) * (eased + static_cast<float>(round)));
    }
    [[nodiscard]] float Distance() const override { return Magnitude(end_ - start_); }
    [[nodiscard]] bool TargetAlive() const override { return !alive_ || alive_(); }
    bool FromCurrent(bool relative) override {
        end_ = getter_();
        start_ = relative ? end_ + given_ : given_;
        fixedStart_ = true;
        setter_(start_);
        return true;
    }
    // Starts at `value`; ends at the end value given (relative: the current value plus it).
    void FromValue(T value, bool relative) {
        end_ = relative ? getter_() + given_ : given_;
        start_ = value;
        fixedStart_ = true;
        setter_(start_);
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T given_;
    std::function<bool()> alive_;
    T start_{};
    T end_{};
    bool fixedStart_ = false;  // From set the start
};

}  // namespace engine::detail
