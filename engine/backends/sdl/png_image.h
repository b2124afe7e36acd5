#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A PNG file read into memory, for the checks of what the game drew (screenshots).
class PngImage {
  public:
    // Empty, with the reason in `error`, when the file cannot be read or is no image.
    [[nodiscard]] static std::optional<PngImage> Load(const std::filesystem::path& path, std::string* error);

    // The colour at the pixel holding that screen point (pixels, origin bottom-left), as
    // SdlOffscreen::PixelAt reads a frame; clear outside the image.
    [[nodiscard]] Color PixelAt(float x, float y) const;
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;  // rows from the top, 4 bytes a pixel
};

}  // namespace engine
