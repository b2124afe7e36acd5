/*
 * Keeps two caches: open fonts by size and style, and finished line textures by text and face.
 * Create is the way in, and it hands out a cache only once the default face has opened. Get finds
 * or renders a line, using FontFor to open the face when needed, and stamps it with the current
 * frame. EndFrame moves the frame on and drops lines that have gone unused, while fonts stay open
 * until the destructor.
 */
#include "engine/backends/sdl/detail/text_cache.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/platform/log.h"

namespace engine::detail {
namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::unique_ptr<TextCache> TextCache::Create(SDL_Renderer* renderer, SdlFontFiles files, std::string* error) {
    auto fail = [&](std::string reason) {
        // The reason is optional: a caller may pass null and just test the result.
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return nullptr;
    };
    if (!IsFile(files.regular)) {
        return fail("no TrueType font at " + files.regular.string() +
                    " (Debian's fonts-dejavu-core provides it)");
    }
    if (TTF_Init() != 0) {
        return fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    // From here the cache's destructor answers for TTF_Init, so the failure below needs no
    // TTF_Quit of its own. The constructor must therefore run only after a successful TTF_Init.
    std::unique_ptr<TextCache> cache(new TextCache(renderer, std::move(files)));
    // The default face stays in `fonts_`, so this check also opens the 14 pixel regular font for
    // later use.
    if (cache->FontFor({}) == nullptr) {
        return fail("cannot open the font " + cache->files_.regular.string() + ": " + TTF_GetError());
    }
    return cache;
}

TextCache::TextCache(SDL_Renderer* renderer, SdlFontFiles files)
    : renderer_(renderer), files_(std::move(files)) {}

// The renderer must still exist here, as the textures belong to it. Fonts are closed before
// TTF_Quit shuts the library down.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture.texture != nullptr) {
            SDL_DestroyTexture(entry.texture.texture);
        }
    }
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

int TextCache::Clamped(int pixels) {
    return std::clamp(pixels, kMinPixels, kMaxPixels);
}

TTF_Font* TextCache::FontFor(TextFace face) {
    const int pixels = Clamped(face.pixels);
    // The two low bits hold the style: 14 pixels is 56 when regular, 57 bold, 58 italic and 59
    // both. Clamping first lets 600 and 512 share a font.
    const int key = pixels * 4 + (face.bold ? 1 : 0) + (face.italic ? 2 : 0);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    const std::filesystem::path& styled = face.bold && face.italic ? files_.boldItalic
                                          : face.bold              ? files_.bold
                                          : face.italic            ? files_.italic
                                                                   : files_.regular;
    const bool own = IsFile(styled);
    // At 72 dots per inch a point is a pixel, so the size asked for is the font's em in pixels.
    TTF_Font* font = TTF_OpenFont((own ? styled : files_.regular).c_str(), pixels);
    // A failure is not remembered here, so a later call tries to open the file again.
    if (font == nullptr) {
        return nullptr;
    }
    if (!own) {
        // Styling is imitated only when the regular file stands in; a true bold file would
        // otherwise be thickened twice.
        TTF_SetFontStyle(font, (face.bold ? TTF_STYLE_BOLD : 0) | (face.italic ? TTF_STYLE_ITALIC : 0));
    }
    fonts_.emplace(key, font);
    return font;
}

TextCache::Metrics TextCache::MetricsOf(TextFace face) {
    TTF_Font* font = FontFor(face);
    if (font == nullptr) {
        // Without a font the size itself serves for both measures, so layout still gets a line
        // height above zero.
        return {Clamped(face.pixels), Clamped(face.pixels)};
    }
    return {TTF_FontAscent(font), TTF_FontLineSkip(font)};
}

TextCache::Texture TextCache::Get(std::string_view line, TextFace face) {
    if (line.empty()) {
        return {};
    }
    std::string key(line);
    // The separator keeps text and number apart; otherwise "a5" with 6 and "a" with 56 would share
    // a key.
    key += '\0';
    key += std::to_string(Clamped(face.pixels) * 4 + (face.bold ? 1 : 0) + (face.italic ? 2 : 0));
    if (const auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }

    Entry entry;
    entry.lastUsed = frame_;
    // Kept even when it fails, so that a text that cannot be drawn is not tried every frame.
    if (TTF_Font* font = FontFor(face)) {
        // A string_view need not end in a null character, which SDL_ttf relies on.
        const std::string text(line);
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.texture.width = surface->w;
            entry.texture.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    if (entry.texture.texture == nullptr) {
        // The empty entry stored below keeps this warning from repeating every frame while the
        // text is in use. Once it has gone stale and been dropped, a new request tries and warns
        // again.
        Log::Warning("cannot draw the text '" + std::string(line) + "': " + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
    }
    return entries_.emplace(std::move(key), entry).first->second.texture;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        // A line last drawn in frame 5 survives while the counter is at most 125 and goes at 126.
        if (item.second.lastUsed + kKeepFrames >= frame_) {
            return false;
        }
        // Entries for lines that could not be drawn hold no texture.
        if (item.second.texture.texture != nullptr) {
            SDL_DestroyTexture(item.second.texture.texture);
        }
        return true;
    });
}

}  // namespace engine::detail
