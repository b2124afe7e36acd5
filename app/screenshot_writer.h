#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class HeadlessRenderBackend;
}

namespace app {

// Writes the last frame the headless backend recorded as a PNG, drawn offscreen with SDL2's software
// renderer (made at the first shot, so runs without screenshots never start it).
class ScreenshotWriter {
  public:
    ScreenshotWriter();
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // False with the reason in `error` when nothing was drawn yet, when something that is no regular
    // file stands at the path (a folder, a pipe, a device: left as it is), or when the file cannot be
    // written.
    [[nodiscard]] bool Write(const engine::HeadlessRenderBackend& frames, const std::filesystem::path& file,
                             std::string& error);

  private:
    struct Drawing;
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace app
