/*
 * Turns a screen size into pixels per canvas unit, from a constant or from the ratios to a
 * reference resolution. The setters replace non-finite input and clamp it, which keeps the
 * divisors in ComputeScaleFactor() above zero.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor_ = std::max(Finite(factor, 1.0f), 0.01f);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = {std::max(Finite(resolution.x, 800.0f), 1e-5f),
                            std::max(Finite(resolution.y, 600.0f), 1e-5f)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(Finite(match, 0.0f), 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    const float widthScale = screenSize.x / referenceResolution_.x;
    const float heightScale = screenSize.y / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float logWidth = std::log2(widthScale);
            const float logHeight = std::log2(heightScale);
            // Blending the logs gives a weighted geometric mean: ratios 4 and 1 at match 0.5 give
            // 2, not 2.5.
            return std::exp2(logWidth + (logHeight - logWidth) * match_);
        }
        case ScreenMatchMode::Expand:
            // The smaller ratio leaves at least the reference size in units on both sides; the
            // larger one, for Shrink, leaves at most that.
            return std::min(widthScale, heightScale);
        case ScreenMatchMode::Shrink:
            return std::max(widthScale, heightScale);
    }
    return 1.0f;
}

}  // namespace engine
