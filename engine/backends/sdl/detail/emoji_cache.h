#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine::detail {

// Picture characters (emoji) of a colour font, rasterised once each and kept as textures of one
// renderer at the sizes they are drawn at, so that a frame full of them costs copies only. The
// colour font (Noto Color Emoji) holds bitmaps of one size: a picture drawn smaller is scaled down
// once per size with an average over the pixels it covers; one drawn larger uses the font's own
// size, scaled by the renderer. Sizes not drawn for a while are dropped; the font's own ones stay.
class EmojiCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null: the picture cannot be drawn. Valid until EndFrame.
        int width = 0;                   // pixels of the texture
        int height = 0;
    };

    // Without the font file, or when it cannot be opened, the cache is there but draws nothing
    // (`available()` false); `reason` says why.
    EmojiCache(SDL_Renderer* renderer, const std::filesystem::path& font);
    ~EmojiCache();
    EmojiCache(const EmojiCache&) = delete;
    EmojiCache& operator=(const EmojiCache&) = delete;

    [[nodiscard]] bool available() const { return font_ != nullptr; }
    [[nodiscard]] const std::string& reason() const { return reason_; }

    // The picture of `emoji` fitted into a square of `pixels` (its longer side that long at most):
    // null when the font lacks a character of it (warned once per text).
    [[nodiscard]] Texture Get(std::string_view emoji, int pixels);
    // Ends a frame: sizes not drawn for a while are freed.
    void EndFrame();

    // How many times a picture was rasterised by the font, and textures made: for the tests that
    // hold the cache to drawing each picture once.
    [[nodiscard]] int rasterised() const { return rasterised_; }
    [[nodiscard]] int texturesMade() const { return texturesMade_; }

  private:
    static constexpr std::uint64_t kKeepFrames = 120;  // frames a size stays without being drawn
    static constexpr int kMaxPixels = 1024;

    struct Glyph {
        SDL_Surface* surface = nullptr;  // the font's own bitmap, ARGB; null: cannot be drawn
        Texture native;                  // that bitmap as a texture, made when first drawn larger
    };
    struct Sized {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };

    // The glyph of `emoji`, rasterised on first use.
    Glyph& GlyphOf(std::string_view emoji);
    [[nodiscard]] Texture MakeTexture(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
    std::string reason_;
    std::unordered_map<std::string, Glyph> glyphs_;
    std::map<std::pair<std::string, int>, Sized, std::less<>> sized_;
    std::uint64_t frame_ = 0;
    int rasterised_ = 0;
    int texturesMade_ = 0;
};

}  // namespace engine::detail
