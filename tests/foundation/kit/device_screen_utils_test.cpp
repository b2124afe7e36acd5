/*
 * Checks how a device is classed as phone or tablet from its aspect and its diagonal in inches. A
 * fake metrics source stands in for the platform and is installed globally, so each case replaces
 * the one before. The inches come from the resolution and the reported density; when the source
 * fails or there is none, the engine's own screen density is used.
 */
#include "foundation/kit/device_screen_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/platform/display_metrics.h"
#include "engine/render/screen.h"
#include "engine/testing/world_test.h"

namespace {

using Zeth::DeviceScreenUtils;
using DeviceType = Zeth::DeviceScreenUtils::DeviceType;

// A platform that reports a fixed density, or fails.
class FixedDisplayMetrics final : public engine::DisplayMetricsSource {
  public:
    explicit FixedDisplayMetrics(std::optional<engine::DisplayDensity> density) : density_(density) {}
    std::optional<engine::DisplayDensity> Read(std::string& error) override {
        if (!density_) {
            // The reason is written only on failure, and the fallback test finds it at the end of
            // the logged message.
            error = "no activity";
        }
        return density_;
    }

  private:
    std::optional<engine::DisplayDensity> density_;
};

class DeviceScreenUtilsTest : public engine::test::WorldTest {
  protected:
    // The density at which the screen's diagonal is that many inches.
    static void UseScreen(int width, int height, float inches) {
        engine::Screen::SetResolution(width, height);
        const float dpi = std::sqrt(static_cast<float>(width * width + height * height)) / inches;
        // The two densities lie 10 either side of the wanted one, so the diagonal comes out right
        // only when their mean is used.
        engine::DisplayMetrics::SetSource(
            std::make_shared<FixedDisplayMetrics>(engine::DisplayDensity{dpi - 10.0f, dpi + 10.0f}));
    }
};

TEST_F(DeviceScreenUtilsTest, TellsPhonesFromTablets) {
    struct Case {
        int width;
        int height;
        float inches;
        DeviceType type;
    };
    // Size decides only below 2:1. 1080 x 2400 is 2.22 and so a phone at 6.7 inches, while 16:9 is
    // already a tablet at 6.9.
    const Case cases[] = {
        {1080, 2400, 6.7f, DeviceType::Phone},  // 2:1 or longer is a phone at any size
        {1600, 2560, 10.0f, DeviceType::Tablet}, {1200, 1920, 6.0f, DeviceType::Phone},  // too small
        {1080, 1920, 6.9f, DeviceType::Tablet},  // a large 16:9 phone counts as a tablet
        {2048, 1536, 9.7f, DeviceType::Tablet},
    };
    for (const Case& c : cases) {
        UseScreen(c.width, c.height, c.inches);
        EXPECT_NEAR(DeviceScreenUtils::GetDiagonalSizeInInches(), c.inches, 1e-3f);
        EXPECT_EQ(DeviceScreenUtils::GetDeviceType(), c.type) << c.width << " x " << c.height;
    }
}

TEST_F(DeviceScreenUtilsTest, AFailedQueryFallsBackToTheEngineDensity) {
    engine::DisplayMetrics::SetSource(std::make_shared<FixedDisplayMetrics>(std::nullopt));
    engine::Screen::SetDpi(200.0f);
    EXPECT_EQ(DeviceScreenUtils::GetDPI(), 200.0f);
    EXPECT_TRUE(log().Contains("Unsuccessful read the screen dpi. no activity"));

    engine::DisplayMetrics::SetSource(nullptr);  // the desktop reports the engine's own density
    EXPECT_EQ(DeviceScreenUtils::GetDPI(), 200.0f);
}

}  // namespace
