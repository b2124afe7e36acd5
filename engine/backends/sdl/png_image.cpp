/*
 * Decodes an image file through SDL_image into tightly packed RGBA bytes, then looks up colours in
 * that copy without needing SDL again.
 */
#include "engine/backends/sdl/png_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

namespace engine {

std::optional<PngImage> PngImage::Load(const std::filesystem::path& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    SDL_Surface* rgba =
        loaded == nullptr ? nullptr : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // SDL_FreeSurface accepts null, so a failed load takes this path too.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        if (error != nullptr) {
            *error = "cannot read the image " + path.string() + ": " + SDL_GetError();
        }
        return std::nullopt;
    }
    PngImage image;
    image.width_ = rgba->w;
    image.height_ = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    image.rgba_.resize(row * static_cast<size_t>(rgba->h));
    // Copied row by row because SDL may pad a row, making pitch larger than width * 4, while
    // PixelAt counts on rows without gaps.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba_.data() + static_cast<size_t>(y) * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    row);
    }
    SDL_FreeSurface(rgba);
    return image;
}

Color PngImage::PixelAt(float x, float y) const {
    // Floor, not a plain cast: -0.5 must become column -1 and fall outside, where a cast would
    // give column 0.
    const int column = static_cast<int>(std::floor(x));
    // Rows are stored from the top: with height 10, y = 0.5 reads row 9 and y = 9.2 reads row 0.
    const int row = height_ - 1 - static_cast<int>(std::floor(y));
    if (column < 0 || column >= width_ || row < 0 || row >= height_) {
        return Color::clear();
    }
    const std::uint8_t* pixel =
        rgba_.data() +
        (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column)) * 4;
    return {static_cast<float>(pixel[0]) / 255.0f, static_cast<float>(pixel[1]) / 255.0f,
            static_cast<float>(pixel[2]) / 255.0f, static_cast<float>(pixel[3]) / 255.0f};
}

}  // namespace engine
