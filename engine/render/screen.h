#pragma once

namespace engine {

// The size of the game's screen (or window) in pixels, which cameras map their viewports onto.
// The render backend sets it (the window's size); the harness sets it for each test. The default is
// a portrait phone screen.
class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    // Dots per inch of that default screen as a 5.5-inch phone.
    static constexpr float kDefaultDpi = 401.0f;

    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Sizes below 1 pixel count as 1.
    static void SetResolution(int width, int height);
    // The engine's own idea of the screen's density, in dots per inch; 0 when it is unknown. The
    // desktop keeps the default phone's, so the game lays itself out as on that phone.
    [[nodiscard]] static float dpi();
    static void SetDpi(float dotsPerInch);
};

}  // namespace engine
