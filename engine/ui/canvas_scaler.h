#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

// Sets the scale factor of the root canvas on its object: a constant factor, or one that makes a
// reference resolution fill the screen. The canvas asks it whenever it lays out, so a resized
// screen rescales at once; without it a canvas counts one pixel per unit.
class CanvasScaler final : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // With ScaleWithScreenSize: match the width, the height or a blend of both (in log space);
    // expand to show at least the reference area; or shrink to show at most it.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    [[nodiscard]] ScaleMode uiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    [[nodiscard]] float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);  // with ConstantPixelSize; at least 0.01
    [[nodiscard]] Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);  // each side at least 1e-5
    [[nodiscard]] ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    [[nodiscard]] float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // 0 width .. 1 height

    // Pixels per canvas unit on a screen of that size.
    [[nodiscard]] float ComputeScaleFactor(Vector2 screenSize) const;

  private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;                     // default 1
    Vector2 referenceResolution_{800.0f, 600.0f};  // pixels; default 800 x 600
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;  // default 0: match the width
};

}  // namespace engine
