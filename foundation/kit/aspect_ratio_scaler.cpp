/*
 * Multiplies the scale or size of four object lists by one screen-dependent factor. Scale gets the
 * factor from the subclass, adjusts or rejects it on tablets, passes each list through Fit for
 * multiplying and bounding, and raises the subclass's end event last, when all sizes are final.
 */
#include "foundation/kit/aspect_ratio_scaler.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "foundation/kit/device_screen_utils.h"

namespace Zeth {
namespace {

bool IsZero(engine::Vector2 v) {
    return v.x == 0.0f && v.y == 0.0f;
}

float AtLeast(float value, float bound) {
    return bound != 0.0f ? std::max(value, bound) : value;
}

float AtMost(float value, float bound) {
    return bound != 0.0f ? std::min(value, bound) : value;
}

}  // namespace

bool AspectRatioScaler::Scale() {
    float m = GetScaleMultiplier();
    // On a tablet a multiplier of 1 or less leaves everything untouched and raises no event. Above
    // 1 the excess grows: with a share of 0.24, 1.25 becomes 1.25 + 0.25 x 0.24 = 1.31.
    if (ScalesOnTablet() && DeviceScreenUtils::GetDeviceType() == DeviceScreenUtils::DeviceType::Tablet) {
        if (m <= 1.0f) {
            return false;
        }
        m += (m - 1.0f) * tabletScaleMultiplier;
    }
    ScaleTransformTo(m, transformsToResize, false);
    ScaleTransformTo(m, transformsToResizeXY, true);
    SizeRectTransformTo(m, rectTransformsToResize, false);
    SizeRectTransformTo(m, rectTransformsToResizeXY, true);
    RaiseAspectRatioEnd();
    return true;
}

engine::Vector2 AspectRatioScaler::Fit(engine::Vector2 value, float multiplier, bool xy, engine::Vector2 minX,
                                       engine::Vector2 maxX, engine::Vector2 minXY, engine::Vector2 maxXY) {
    engine::Vector2 result{value.x * multiplier, xy ? value.y * multiplier : value.y};
    if (!xy) {
        // The upper bound is applied last, so it wins if the two conflict.
        result.x = AtMost(AtLeast(result.x, minX.x), maxX.x);
        return result;
    }
    // A zero component is also unbounded on its own: a minimum of (0, 2) limits only y.
    if (!IsZero(minXY)) {
        result = {AtLeast(result.x, minXY.x), AtLeast(result.y, minXY.y)};
    }
    if (!IsZero(maxXY)) {
        result = {AtMost(result.x, maxXY.x), AtMost(result.y, maxXY.y)};
    }
    return result;
}

void AspectRatioScaler::ScaleTransformTo(float scaleMultiplier,
                                         std::span<const engine::Ref<engine::GameObject>> items,
                                         bool xy) const {
    for (const engine::Ref<engine::GameObject>& item : items) {
        if (engine::GameObject* object = item.Get()) {
            engine::Transform& t = object->transform();
            // The current scale is the input, so repeated scaling compounds: 1.2 applied twice
            // gives 1.44. The same holds for an object listed twice.
            const engine::Vector3 scale = t.localScale();
            const engine::Vector2 fitted =
                Fit({scale.x, scale.y}, scaleMultiplier, xy, minXScale, maxXScale, minXYScale, maxXYScale);
            t.SetLocalScale({fitted.x, fitted.y, scale.z});
        }
    }
}

void AspectRatioScaler::SizeRectTransformTo(float sizeMultiplier,
                                            std::span<const engine::Ref<engine::RectTransform>> items,
                                            bool xy) const {
    for (const engine::Ref<engine::RectTransform>& item : items) {
        if (engine::RectTransform* rect = item.Get()) {
            rect->SetSizeDelta(
                Fit(rect->sizeDelta(), sizeMultiplier, xy, minXSize, maxXSize, minXYSize, maxXYSize));
        }
    }
}

}  // namespace Zeth
