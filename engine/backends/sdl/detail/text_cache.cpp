#include "engine/backends/sdl/detail/text_cache.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/platform/log.h"

namespace engine::detail {

std::unique_ptr<TextCache> TextCache::Create(SDL_Renderer* renderer, SdlFontFiles files, std::string* error) {
    auto fail = [&](std::string reason) {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return nullptr;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(files.regular, ec)) {
        return fail("no TrueType font at " + files.regular.string() +
                    " (Debian's fonts-dejavu-core provides it)");
    }
    if (TTF_Init() != 0) {
        return fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    std::unique_ptr<TextCache> cache(new TextCache(renderer, std::move(files)));
    if (cache->FontFor(16, false) == nullptr) {
        return fail("cannot open the font " + cache->files_.regular.string() + ": " + TTF_GetError());
    }
    return cache;
}

TextCache::TextCache(SDL_Renderer* renderer, SdlFontFiles files)
    : renderer_(renderer), files_(std::move(files)) {
    std::error_code ec;
    boldMissing_ = files_.bold.empty() || !std::filesystem::is_regular_file(files_.bold, ec);
}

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

TTF_Font* TextCache::FontFor(int pixelSize, bool bold) {
    bold = bold && !boldMissing_;
    const int key = bold ? -pixelSize : pixelSize;
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    // At 72 dots per inch a point is a pixel, so the size asked for is the font's em in pixels.
    TTF_Font* font = TTF_OpenFont((bold ? files_.bold : files_.regular).c_str(), pixelSize);
    if (font != nullptr) {
        // Lines of a text are centred on each other, as the text is on its place.
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        fonts_.emplace(key, font);
    }
    return font;
}

TextCache::Texture TextCache::Get(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) {
        return {};
    }
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    std::string key(text);
    key += '\0';
    key += std::to_string(bold ? -pixelSize : pixelSize);
    if (const auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }

    Entry entry;
    entry.lastUsed = frame_;
    // Kept even when it fails, so that a text that cannot be drawn is not tried every frame.
    if (TTF_Font* font = FontFor(pixelSize, bold)) {
        const std::string line(text);
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (surface != nullptr) {
            entry.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.texture.width = surface->w;
            entry.texture.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    if (entry.texture.texture == nullptr) {
        Log::Warning("cannot draw the text '" + std::string(text) + "': " + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
    }
    return entries_.emplace(std::move(key), entry).first->second.texture;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        if (item.second.lastUsed + kKeepFrames >= frame_) {
            return false;
        }
        if (item.second.texture.texture != nullptr) {
            SDL_DestroyTexture(item.second.texture.texture);
        }
        return true;
    });
}

}  // namespace engine::detail
