#pragma once

namespace Zeth {

// Phone or tablet, from the screen's shape and size.
class DeviceScreenUtils {
  public:
    enum class DeviceType { Undefined = 0, Phone = 1, Tablet = 2 };  // Undefined is never returned

    // Tablet when the long side is less than twice the short one and the diagonal exceeds 6.5
    // inches; Phone otherwise (a 16:9 phone of more than 6.5 inches counts as a tablet).
    [[nodiscard]] static DeviceType GetDeviceType();
    [[nodiscard]] static float GetDiagonalSizeInInches();
    // The mean of the display's x and y density; the engine's own screen dpi (with an error logged)
    // when the platform cannot tell.
    [[nodiscard]] static float GetDPI();
};

}  // namespace Zeth
