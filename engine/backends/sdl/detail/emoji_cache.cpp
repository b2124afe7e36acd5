/*
 * Turns emoji text into textures in two stages. GlyphOf has the font draw a text once and keeps
 * the resulting surface, or the failure, for the cache's lifetime. Get then picks a texture made
 * from that surface: the full-size one when the request is at least as large, otherwise a scaled
 * copy stored by text and size. EndFrame advances the frame counter that Get stamps on scaled
 * copies and frees the stale ones, so it has to run once a frame, after the textures handed out
 * have been drawn.
 */
#include "engine/backends/sdl/detail/emoji_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/platform/log.h"
#include "engine/ui/utf8.h"

namespace engine::detail {
namespace {

constexpr Uint32 kVariationSelector = 0xFE0F;  // asks for the picture form; no glyph of its own
constexpr int kFontPoints = 109;               // the colour font's one bitmap size

// The code point of one UTF-8 character (as SplitCharacters cuts them); 0 for a stray byte.
Uint32 CodePoint(std::string_view character) {
    // The character must not be empty, since its first byte is read straight away.
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) {
        return lead < 0x80 ? lead : 0;
    }
    // The mask strips the length marker from the lead byte, then each further byte adds six bits.
    // For E2 98 80 the lead gives 2, the next byte makes 0x98 and the last 0x2600.
    Uint32 point = lead & (0x7Fu >> character.size());
    for (size_t i = 1; i < character.size(); ++i) {
        point = (point << 6) | (static_cast<unsigned char>(character[i]) & 0x3Fu);
    }
    return point;
}

// `source` (ARGB) scaled down to width x height, each pixel the average of the source pixels it
// covers, weighted by their alpha so that transparent edges do not darken the picture.
SDL_Surface* ScaleDown(SDL_Surface* source, int width, int height) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr) {
        return nullptr;
    }
    SDL_LockSurface(source);
    const auto* from = static_cast<const Uint8*>(source->pixels);
    auto* to = static_cast<Uint8*>(target->pixels);
    for (int y = 0; y < height; ++y) {
        const int y0 = y * source->h / height;
        // Each target row takes at least one source row. Going from 136 rows to 50, row 0 averages
        // source rows 0 and 1, and row 1 averages rows 2 to 4.
        const int y1 = std::max(y0 + 1, (y + 1) * source->h / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * source->w / width;
            const int x1 = std::max(x0 + 1, (x + 1) * source->w / width);
            std::uint64_t a = 0, r = 0, g = 0, b = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const auto* row = reinterpret_cast<const Uint32*>(from + sy * source->pitch);
                for (int sx = x0; sx < x1; ++sx) {
                    const Uint32 p = row[sx];
                    const Uint32 alpha = p >> 24;
                    a += alpha;
                    r += ((p >> 16) & 0xFFu) * alpha;
                    g += ((p >> 8) & 0xFFu) * alpha;
                    b += (p & 0xFFu) * alpha;
                }
            }
            const auto count = static_cast<std::uint64_t>((y1 - y0) * (x1 - x0));
            Uint32 pixel = 0;
            if (a > 0) {
                // Alpha is divided by the number of pixels but colour by the alpha sum, each
                // rounded to nearest. An opaque red pixel beside a clear one gives alpha 128 with
                // red still 255. With no alpha at all the pixel stays zero, which also avoids
                // dividing by zero.
                pixel = static_cast<Uint32>((a + count / 2) / count) << 24 |
                        static_cast<Uint32>((r + a / 2) / a) << 16 |
                        static_cast<Uint32>((g + a / 2) / a) << 8 | static_cast<Uint32>((b + a / 2) / a);
            }
            std::memcpy(to + y * target->pitch + x * 4, &pixel, 4);
        }
    }
    SDL_UnlockSurface(source);
    return target;
}

}  // namespace

EmojiCache::EmojiCache(SDL_Renderer* renderer, const std::filesystem::path& font) : renderer_(renderer) {
    // The error code overload is used so that an unreadable path counts as a missing font instead
    // of throwing.
    std::error_code ec;
    if (font.empty() || !std::filesystem::is_regular_file(font, ec)) {
        reason_ = "no emoji font at " + font.string() + " (Debian's fonts-noto-color-emoji provides it)";
        return;
    }
    if (TTF_Init() != 0) {
        reason_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return;
    }
    // Noted before the font is opened, so that the destructor balances TTF_Init even when opening
    // fails.
    ttfStarted_ = true;
    font_ = TTF_OpenFont(font.c_str(), kFontPoints);
    if (font_ == nullptr) {
        reason_ = "cannot open the emoji font " + font.string() + ": " + TTF_GetError();
    }
}

// Textures belong to the renderer, so the cache must be destroyed while the renderer still exists.
// The font is closed before TTF_Quit, which ends the library it depends on.
EmojiCache::~EmojiCache() {
    for (auto& [key, sized] : sized_) {
        SDL_DestroyTexture(sized.texture.texture);
    }
    for (auto& [key, glyph] : glyphs_) {
        if (glyph.native.texture != nullptr) {
            SDL_DestroyTexture(glyph.native.texture);
        }
        SDL_FreeSurface(glyph.surface);
    }
    if (font_ != nullptr) {
        TTF_CloseFont(font_);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

// The reference stays good when other glyphs are added, because an unordered_map does not move its
// elements; nothing is erased from `glyphs_` before the destructor.
EmojiCache::Glyph& EmojiCache::GlyphOf(std::string_view emoji) {
    if (const auto it = glyphs_.find(std::string(emoji)); it != glyphs_.end()) {
        return it->second;
    }
    Glyph glyph;
    // Kept even when it fails, so that a picture the font lacks is not tried every frame.
    bool provided = font_ != nullptr && !emoji.empty();
    for (const std::string_view character : SplitCharacters(emoji)) {
        const Uint32 point = CodePoint(character);
        // One missing character rejects the whole text. The test on `provided` comes first, so a
        // null font never reaches SDL_ttf.
        provided = provided && (point == kVariationSelector || TTF_GlyphIsProvided32(font_, point) != 0);
    }
    if (provided) {
        const std::string text(emoji);
        if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            ++rasterised_;
            // Converted to a fixed ARGB layout because ScaleDown takes the channels apart by
            // shifting. If this fails the surface stays null and the glyph counts as one that
            // cannot be drawn.
            glyph.surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(drawn);
        }
    }
    // Without a font there is no warning for each text; `reason_` already explains that case.
    if (glyph.surface == nullptr && font_ != nullptr) {
        Log::Warning("the emoji font cannot draw '" + std::string(emoji) +
                     "'; its sprite is drawn as its shape");
    }
    return glyphs_.emplace(std::string(emoji), glyph).first->second;
}

EmojiCache::Texture EmojiCache::MakeTexture(SDL_Surface* surface) {
    Texture texture;
    texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture.texture == nullptr) {
        return {};
    }
    ++texturesMade_;
    texture.width = surface->w;
    texture.height = surface->h;
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    // Linear filtering smooths the picture when the renderer stretches it beyond the texture's own
    // size.
    SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
    return texture;
}

EmojiCache::Texture EmojiCache::Get(std::string_view emoji, int pixels) {
    if (font_ == nullptr || pixels <= 0) {
        return {};
    }
    Glyph& glyph = GlyphOf(emoji);
    if (glyph.surface == nullptr) {
        return {};
    }
    const int longer = std::max(glyph.surface->w, glyph.surface->h);
    // Capped before it becomes part of the key, so all requests above the limit share one entry.
    pixels = std::min(pixels, kMaxPixels);
    // The returned texture may be smaller than the size asked for; stretching it is left to the
    // drawing code. It has no `lastUsed`, as EndFrame never drops it.
    if (pixels >= longer) {
        if (glyph.native.texture == nullptr) {
            glyph.native = MakeTexture(glyph.surface);
        }
        return glyph.native;
    }
    const auto key = std::make_pair(std::string(emoji), pixels);
    if (const auto it = sized_.find(key); it != sized_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    const int width =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(glyph.surface->w) * pixels / longer)));
    const int height =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(glyph.surface->h) * pixels / longer)));
    Sized sized;
    sized.lastUsed = frame_;
    if (SDL_Surface* small = ScaleDown(glyph.surface, width, height)) {
        sized.texture = MakeTexture(small);
        SDL_FreeSurface(small);
    }
    // Unlike a failed glyph, a failed scaled copy is not stored, so the next call tries again and
    // each entry in `sized_` holds a real texture.
    if (sized.texture.texture == nullptr) {
        return {};
    }
    return sized_.emplace(key, sized).first->second.texture;
}

void EmojiCache::EndFrame() {
    ++frame_;
    std::erase_if(sized_, [this](auto& item) {
        // A size last drawn in frame 10 is still kept when the counter reaches 130 and freed at
        // 131. The texture is destroyed here because erasing the entry would not do it.
        if (item.second.lastUsed + kKeepFrames >= frame_) {
            return false;
        }
        SDL_DestroyTexture(item.second.texture.texture);
        return true;
    });
}

}  // namespace engine::detail
