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

// A face of the font at a size.
struct TextFace {
    int pixels = 14;  // the em, in pixels
    bool bold = false;
    bool italic = false;
};

// Lines of text rendered with a TrueType font into white textures of one renderer, kept while they are
// drawn (tinted by the caller) and dropped a while after they were last used. A bold or italic face
// whose file is missing is made from the regular one.
class TextCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null: nothing to draw. Valid until EndFrame.
        int width = 0;                   // pixels
        int height = 0;
    };
    struct Metrics {
        int ascent = 0;    // pixels from the top of a line to its baseline
        int lineSkip = 0;  // pixels from one line to the next
    };

    // Null, with the reason in `error`, when the regular font cannot be opened.
    [[nodiscard]] static std::unique_ptr<TextCache> Create(SDL_Renderer* renderer, SdlFontFiles files,
                                                           std::string* error);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // One line of text (no '\n').
    [[nodiscard]] Texture Get(std::string_view line, TextFace face);
    [[nodiscard]] Metrics MetricsOf(TextFace face);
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
    [[nodiscard]] static int Clamped(int pixels);
    // Null when even the regular face cannot be opened at that size.
    [[nodiscard]] TTF_Font* FontFor(TextFace face);

    SDL_Renderer* renderer_;
    SdlFontFiles files_;
    std::map<int, TTF_Font*> fonts_;  // by pixel size and style
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::detail
