#pragma once

namespace engine {

// The size of the game's screen (or window) in pixels, which cameras map their viewports onto.
// The render backend sets it (the window's size); the harness sets it for each test. The default is
// a portrait phone screen.
class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Sizes below 1 pixel count as 1.
    static void SetResolution(int width, int height);
};

}  // namespace engine
