/*
 * Classifies the device by two tests: the whole-number ratio of the screen's sides, then its
 * diagonal in inches. The density behind the diagonal is read afresh at each call, and only once
 * the ratio has passed.
 */
#include "foundation/kit/device_screen_utils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/display_metrics.h"
#include "engine/platform/log.h"
#include "engine/render/screen.h"

namespace Zeth {
namespace {

constexpr float kTabletDiagonal = 6.5f;  // inches

}  // namespace

float DeviceScreenUtils::GetDPI() {
    std::string error;
    if (const std::optional<engine::DisplayDensity> density = engine::DisplayMetrics::Read(error)) {
        return (density->xdpi + density->ydpi) / 2.0f;
    }
    engine::Log::Error("Unsuccessful read the screen dpi. " + error);
    return engine::Screen::dpi();
}

float DeviceScreenUtils::GetDiagonalSizeInInches() {
    const float dpi = GetDPI();
    const float width = static_cast<float>(engine::Screen::width()) / dpi;
    const float height = static_cast<float>(engine::Screen::height()) / dpi;
    return std::sqrt(width * width + height * height);
}

DeviceScreenUtils::DeviceType DeviceScreenUtils::GetDeviceType() {
    const int longSide = std::max(engine::Screen::width(), engine::Screen::height());
    const int shortSide = std::min(engine::Screen::width(), engine::Screen::height());
    // Integer division drops the fraction: 1920 x 1080 gives 1 and goes on to the diagonal, 2400 x
    // 1080 gives 2 and is a phone whatever its size. A short side of 0 gives 0, avoiding a
    // division by zero.
    const int ratio = shortSide == 0 ? 0 : longSide / shortSide;
    if (ratio <= 1 && GetDiagonalSizeInInches() > kTabletDiagonal) {
        return DeviceType::Tablet;
    }
    return DeviceType::Phone;
}

}  // namespace Zeth
