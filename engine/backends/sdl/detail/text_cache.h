#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backends/sdl/sdl_render_backend.h"

namespace engine::detail {

// Texts rendered (the bold face falls back on the regular one when missing) with a TrueType font into white
// textures of one renderer, kept while they are drawn (tinted by the caller) and dropped a while after they
// were last used.
class TextCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null: nothing to draw. Valid until EndFrame.
        int width = 0;                   // pixels
        int height = 0;
    };

    // Null, with the reason in `error`, when the regular font cannot be opened.
    [[nodiscard]] static std::unique_ptr<TextCache> Create(SDL_Renderer* renderer, SdlFontFiles files,
                                                           std::string* error);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text (lines split at '\n') at that pixel size.
    [[nodiscard]] Texture Get(std::string_view text, int pixelSize, bool bold);
    // Ends a frame: textures not drawn for a while are freed.
    void EndFrame();

  private:
    static constexpr int kMinPixels = 1;
    static constexpr int kMaxPixels = 512;
    static constexpr std::uint64_t kKeepFrames = 120;  // frames a text stays without being drawn

    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, SdlFontFiles files);
    [[nodiscard]] TTF_Font* FontFor(int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    SdlFontFiles files_;
    bool boldMissing_ = false;
    std::map<int, TTF_Font*> fonts_;  // by pixel size, bold ones negative
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::detail
