#include "engine/backends/sdl/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/backends/sdl/detail/shape_geometry.h"
#include "engine/backends/sdl/detail/text_cache.h"

namespace engine {
namespace {

constexpr float kOutlineWidth = 0.06f;  // of the shorter side
constexpr float kLabelSize = 0.32f;     // label height over the shorter side
constexpr float kLabelWidth = 0.9f;     // widest label over the sprite's width
constexpr float kSmallestLabel = 7.0f;  // pixels; smaller labels would be unreadable smudges

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// Black on light colours, white on dark ones.
Color LabelColorOn(Color fill) {
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luminance > 0.55f ? Color::black() : Color::white();
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(SDL_Renderer* renderer,
                                                           std::shared_ptr<SpriteCatalogue> catalogue,
                                                           const SdlFontFiles& fonts, std::string* error) {
    auto text = detail::TextCache::Create(renderer, fonts, error);
    if (!text) {
        return nullptr;
    }
    if (!catalogue) {
        catalogue = std::make_shared<SpriteCatalogue>();
    }
    return std::unique_ptr<SdlRenderBackend>(
        new SdlRenderBackend(renderer, std::move(catalogue), std::move(text)));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<SpriteCatalogue> catalogue,
                                   std::unique_ptr<detail::TextCache> text)
    : renderer_(renderer), catalogue_(std::move(catalogue)), text_(std::move(text)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() = default;

void SdlRenderBackend::BeginFrame(const FrameInfo& frame) {
    const int width = std::max(frame.width, 1);
    frameHeight_ = std::max(frame.height, 1);
    int outputWidth = width;
    int outputHeight = frameHeight_;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SDL_RenderSetScale(renderer_, static_cast<float>(outputWidth) / static_cast<float>(width),
                       static_cast<float>(outputHeight) / static_cast<float>(frameHeight_));
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    const SDL_Color clear = ToSdl(frame.clearColor.WithAlpha(1.0f));
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::EndFrame() {
    SDL_RenderPresent(renderer_);
    text_->EndFrame();
}

bool SdlRenderBackend::ApplyClip(const DrawCommand& command) {
    if (!command.clipped) {
        if (clipped_) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipped_ = false;
        }
        return true;
    }
    // Whole pixels that the clip covers, in the renderer's top-down rows.
    const int left = static_cast<int>(std::ceil(command.clip.xMin() - 0.5f));
    const int right = static_cast<int>(std::floor(command.clip.xMax() - 0.5f)) + 1;
    const int top =
        static_cast<int>(std::ceil(static_cast<float>(frameHeight_) - command.clip.yMax() - 0.5f));
    const int bottom =
        static_cast<int>(std::floor(static_cast<float>(frameHeight_) - command.clip.yMin() - 0.5f)) + 1;
    if (right <= left || bottom <= top) {
        return false;
    }
    if (!clipped_ || clip_ != command.clip) {
        const SDL_Rect rect{left, top, right - left, bottom - top};
        SDL_RenderSetClipRect(renderer_, &rect);
        clipped_ = true;
        clip_ = command.clip;
    }
    return true;
}

void SdlRenderBackend::Draw(const DrawCommand& command) {
    if (!ApplyClip(command)) {
        return;
    }
    const Placement placement{command.center, command.size, command.rotation, command.flipX, command.flipY};
    switch (command.kind) {
        case DrawKind::Sprite:
            DrawSprite(command);
            break;
        case DrawKind::Text:
            DrawText(command.name, command.fontSize, command.bold, command.color, command.center,
                     command.rotation, 0.0f);
            break;
        case DrawKind::RectFill:
            FillShape(SpriteShape::Rect, placement, command.color);
            break;
    }
}

void SdlRenderBackend::DrawSprite(const DrawCommand& command) {
    const SpriteStyle& style = catalogue_->StyleFor(command.name);
    Placement placement{command.center, command.size, command.rotation, command.flipX, command.flipY};
    const Color fill = style.color * command.color;
    if (style.outline) {
        FillShape(style.shape, placement, *style.outline * command.color);
        const float border = std::max(1.0f, std::round(kOutlineWidth * std::min(std::abs(placement.size.x),
                                                                                std::abs(placement.size.y))));
        placement.size = {std::abs(placement.size.x) - 2.0f * border,
                          std::abs(placement.size.y) - 2.0f * border};
    }
    FillShape(style.shape, placement, fill);
    if (!style.label.empty()) {
        const float height = kLabelSize * std::min(std::abs(command.size.x), std::abs(command.size.y));
        if (height >= kSmallestLabel) {
            DrawText(style.label, height, false, LabelColorOn(fill).WithAlpha(fill.a), command.center,
                     command.rotation, kLabelWidth * std::abs(command.size.x));
        }
    }
}

void SdlRenderBackend::FillShape(SpriteShape shape, const Placement& placement, Color color) {
    if (placement.size.x <= 0.0f || placement.size.y <= 0.0f || color.a <= 0.0f) {
        return;
    }
    detail::ShapeOutline(shape, placement.size, std::max(placement.size.x, placement.size.y), outline_);
    const float radians = placement.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const SDL_Color sdlColor = ToSdl(color);
    auto vertex = [&](Vector2 local) {
        local.x = placement.flipX ? -local.x : local.x;
        local.y = placement.flipY ? -local.y : local.y;
        const float x = placement.center.x + local.x * cosine - local.y * sine;
        const float y = placement.center.y + local.x * sine + local.y * cosine;
        return SDL_Vertex{{x, static_cast<float>(frameHeight_) - y}, sdlColor, {0.0f, 0.0f}};
    };
    // A fan around the middle: every shape is convex.
    Vector2 middle;
    for (const Vector2& p : outline_) {
        middle += p;
    }
    middle = middle / static_cast<float>(outline_.size());
    vertices_.clear();
    vertices_.push_back(vertex(middle));
    for (const Vector2& p : outline_) {
        vertices_.push_back(vertex(p));
    }
    indices_.clear();
    const int ring = static_cast<int>(outline_.size());
    for (int i = 0; i < ring; ++i) {
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % ring});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderBackend::DrawText(const std::string& text, float pixelSize, bool bold, Color color,
                                Vector2 center, float rotation, float maxWidth) {
    if (color.a <= 0.0f || pixelSize <= 0.0f) {
        return;
    }
    const auto texture = text_->Get(text, static_cast<int>(std::lround(pixelSize)), bold);
    if (texture.texture == nullptr) {
        return;
    }
    float scale = 1.0f;
    if (maxWidth > 0.0f && static_cast<float>(texture.width) > maxWidth) {
        scale = maxWidth / static_cast<float>(texture.width);
    }
    const float width = static_cast<float>(texture.width) * scale;
    const float height = static_cast<float>(texture.height) * scale;
    const SDL_FRect target{center.x - width * 0.5f,
                           static_cast<float>(frameHeight_) - center.y - height * 0.5f, width, height};
    const SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(texture.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.texture, tint.a);
    // SDL turns clockwise on its top-down rows; ours turn counter-clockwise.
    SDL_RenderCopyExF(renderer_, texture.texture, nullptr, &target, -rotation, nullptr, SDL_FLIP_NONE);
}

}  // namespace engine
