#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"

namespace Zeth {

// What the screen-aspect scalers share: four lists of scene objects whose scale or size is
// multiplied once, when the component wakes, with bounds per list. A bound of 0 (or a zero vector)
// means no bound. The scalers differ in their multiplier and in when the tablet rule applies.
class AspectRatioScaler : public engine::Component {
  public:
    static constexpr float DefaultScreenHeight = 9.0f;

    // The multiplier, the tablet rule, then the four lists. Returns false when the tablet rule stopped
    // it (nothing scaled).
    bool Scale();
    // The multiplier for the current screen, before the tablet rule.
    [[nodiscard]] virtual float GetScaleMultiplier() const = 0;
    // Local scale x (and y with `xy`) times the multiplier, bounded by the list's bounds.
    void ScaleTransformTo(float scaleMultiplier, std::span<const engine::Ref<engine::GameObject>> items,
                          bool xy) const;
    // Width (and height with `xy`) of the size delta times the multiplier, bounded likewise.
    void SizeRectTransformTo(float sizeMultiplier, std::span<const engine::Ref<engine::RectTransform>> items,
                             bool xy) const;

    // --- Scene data, set before it wakes
    float defaultScreenWidth = 16.0f;     // width per 9 of height at which the scale is nominal
    float defaultBorders = 0.02f;         // added to every multiplier
    float tabletScaleMultiplier = 0.24f;  // extra share of the multiplier above 1 on tablets
    std::vector<engine::Ref<engine::GameObject>> transformsToResize;    // local scale x
    engine::Vector2 minXScale, maxXScale;                               // x used
    std::vector<engine::Ref<engine::GameObject>> transformsToResizeXY;  // local scale x and y
    engine::Vector2 minXYScale, maxXYScale;
    std::vector<engine::Ref<engine::RectTransform>> rectTransformsToResize;    // size width
    engine::Vector2 minXSize, maxXSize;                                        // x used
    std::vector<engine::Ref<engine::RectTransform>> rectTransformsToResizeXY;  // size width and height
    engine::Vector2 minXYSize, maxXYSize;

  protected:
    // Whether the tablet rule applies to this scaler on a tablet.
    [[nodiscard]] virtual bool ScalesOnTablet() const = 0;
    // After a scaling: each scaler raises its own AspectRatioEnd.
    virtual void RaiseAspectRatioEnd() = 0;

  private:
    void Awake() override { (void)Scale(); }
    // The value scaled by the multiplier and bounded (x only, or x and y).
    [[nodiscard]] static engine::Vector2 Fit(engine::Vector2 value, float multiplier, bool xy,
                                             engine::Vector2 minX, engine::Vector2 maxX,
                                             engine::Vector2 minXY, engine::Vector2 maxXY);
};

}  // namespace Zeth
