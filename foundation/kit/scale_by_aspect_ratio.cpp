#include "foundation/kit/scale_by_aspect_ratio.h"

#include "engine/render/screen.h"

float ScaleByAspectRatio::GetScaleMultiplier() const {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    const float span = maxScreenWidth - defaultScreenWidth;
    // Equal widths make no line: the default scale holds for every aspect.
    const float slope = span == 0.0f ? 0.0f : (_maxScale - _defaultScale) / span;
    return defaultBorders + _defaultScale +
           (DefaultScreenHeight * width / height - defaultScreenWidth) * slope;
}
