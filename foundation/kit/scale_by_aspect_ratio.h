#pragma once

#include "engine/core/per_world.h"
#include "engine/events/event.h"
#include "foundation/kit/aspect_ratio_scaler.h"

// Scales scene objects along a straight line of the screen's aspect, through (16:9, 1) and
// (22:9, 1.3) by default, not clamped. The tablet rule applies only with `scaleOnTablet`.
class ScaleByAspectRatio final : public Zeth::AspectRatioScaler {
  public:
    // After the objects have been scaled (not when the tablet rule stopped it).
    [[nodiscard]] static engine::EventView<> AspectRatioEnd() { return aspectRatioEnd().View(); }

    [[nodiscard]] float GetScaleMultiplier() const override;

    // --- Scene data, set before it wakes
    float maxScreenWidth = 22.0f;  // width per 9 of height at which _maxScale is reached
    float _defaultScale = 1.0f;    // scale at defaultScreenWidth
    float _maxScale = 1.3f;        // scale at maxScreenWidth
    bool scaleOnTablet = false;    // apply the tablet rule

  private:
    static engine::Event<>& aspectRatioEnd() {
        static engine::PerWorld<engine::Event<>> event("AspectRatioEnd");
        return *event;
    }
    [[nodiscard]] bool ScalesOnTablet() const override { return scaleOnTablet; }
    void RaiseAspectRatioEnd() override { aspectRatioEnd().Raise(); }
};
