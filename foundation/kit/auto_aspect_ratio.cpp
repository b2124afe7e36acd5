/*
 * Computes the multiplier from the screen's pixels in floating point: 2048 by 1536 gives 0.02 +
 * 2048 / 2730.67 = 0.77 with the default settings.
 */
#include "foundation/kit/auto_aspect_ratio.h"

#include "engine/render/screen.h"

namespace Zeth {

float AutoAspectRatio::GetScaleMultiplier() const {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    return defaultBorders + width / (defaultScreenWidth * height / DefaultScreenHeight);
}

}  // namespace Zeth
