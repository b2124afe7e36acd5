#include "engine/backends/sdl/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/backends/sdl/detail/emoji_cache.h"
#include "engine/backends/sdl/detail/shape_outlines.h"
#include "engine/backends/sdl/detail/text_cache.h"
#include "engine/backends/sdl/detail/triangle_fill.h"

namespace engine {
namespace {

constexpr float kOutlineWidth = 0.06f;  // of the shorter side
constexpr float kLabelSize = 0.36f;     // label height over the shorter side
constexpr float kLabelWidth = 0.9f;     // widest label over the sprite's width
constexpr float kSmallestLabel = 7.0f;  // pixels; smaller labels would be unreadable smudges
// A sprite's picture, badge and caption, over its shorter side. The picture leaves the shape's rim
// in view, so that the shape's colour still tells the kind from afar.
constexpr float kEmojiSize = 0.72f;
constexpr float kBadgeSize = 0.36f;
constexpr float kLargestBadge = 0.45f;   // however small the sprite, the badge leaves its middle free
constexpr float kSmallestBadge = 14.0f;  // pixels, where the sprite leaves room for it
constexpr float kBadgeText = 0.72f;      // text height over the badge's
constexpr float kCaptionSize = 0.22f;
constexpr Color kBadgeRing{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBadgeFill{0.16f, 0.16f, 0.16f, 1.0f};
constexpr Color kCaptionBack{0.0f, 0.0f, 0.0f, 0.55f};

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

// The screen point at `offset` (pixels, y up) from the command's middle, turned with it.
Vector2 Turned(const DrawCommand& command, Vector2 offset) {
    const float radians = command.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {command.center.x + offset.x * cosine - offset.y * sine,
            command.center.y + offset.x * sine + offset.y * cosine};
}

// Runs of one label: drawn by one source over one rectangle, the same way.
bool SameLabel(const DrawCommand& a, const DrawCommand& b) {
    return a.source == b.source && a.center == b.center && a.size == b.size && a.rotation == b.rotation &&
           a.textAnchor == b.textAnchor && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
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
    auto emoji = std::make_unique<detail::EmojiCache>(renderer, fonts.emoji);
    return std::unique_ptr<SdlRenderBackend>(
        new SdlRenderBackend(renderer, std::move(catalogue), std::move(text), std::move(emoji)));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<SpriteCatalogue> catalogue,
                                   std::unique_ptr<detail::TextCache> text,
                                   std::unique_ptr<detail::EmojiCache> emoji)
    : renderer_(renderer),
      catalogue_(std::move(catalogue)),
      text_(std::move(text)),
      emoji_(std::move(emoji)),
      shapeSpans_(std::make_unique<detail::FanSpansCache>()),
      outlines_(std::make_unique<detail::ShapeOutlines>()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() = default;

std::string SdlRenderBackend::picturesMissing() const {
    return emoji_->available() ? std::string() : emoji_->reason();
}

void SdlRenderBackend::BeginFrame(const FrameInfo& frame) {
    if (window_ != nullptr) {
        DrawShapesInto(SDL_GetWindowSurface(window_));
    }
    const int width = std::max(frame.width, 1);
    frameWidth_ = width;
    frameHeight_ = std::max(frame.height, 1);
    int outputWidth = width;
    int outputHeight = frameHeight_;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SDL_RenderSetScale(renderer_, static_cast<float>(outputWidth) / static_cast<float>(width),
                       static_cast<float>(outputHeight) / static_cast<float>(frameHeight_));
    unscaled_ = outputWidth == width && outputHeight == frameHeight_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    textRuns_.clear();
    vertices_.clear();
    indices_.clear();
    const SDL_Color clear = ToSdl(frame.clearColor.WithAlpha(1.0f));
    if (surface_ != nullptr && unscaled_) {
        SDL_RenderFlush(renderer_);  // the last frame's commands are done with
        detail::FillSurface(surface_, SDL_MapRGBA(surface_->format, clear.r, clear.g, clear.b, 255));
        return;
    }
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::EndFrame() {
    FlushText();
    FlushShapes();
    SDL_RenderPresent(renderer_);
    shapeSpans_->EndFrame();
    outlines_->EndFrame();
    text_->EndFrame();
    emoji_->EndFrame();
}

bool SdlRenderBackend::ApplyClip(const DrawCommand& command) {
    if (!command.clipped) {
        if (clipped_) {
            FlushShapes();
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
        FlushShapes();
        const SDL_Rect rect{left, top, right - left, bottom - top};
        SDL_RenderSetClipRect(renderer_, &rect);
        clipPixels_ = {rect.x, rect.y, rect.w, rect.h};
        clipped_ = true;
        clip_ = command.clip;
    }
    return true;
}

void SdlRenderBackend::Draw(const DrawCommand& command) {
    // A label's runs come one after another; it is drawn once the last has come.
    if (command.kind == DrawKind::Text && (textRuns_.empty() || SameLabel(textRuns_.back(), command))) {
        textRuns_.push_back(command);
        return;
    }
    FlushText();
    if (command.kind == DrawKind::Text) {
        textRuns_.push_back(command);
        return;
    }
    // A zoomed-in farm lies mostly off the screen: what is wholly off it costs nothing. (A text may
    // run out of its rectangle: it is not culled.)
    if (OffFrame(command) || !ApplyClip(command)) {
        return;
    }
    if (command.kind == DrawKind::Sprite) {
        DrawSprite(command);
    } else {
        FillShape(SpriteShape::Rect,
                  {command.center, command.size, command.rotation, command.flipX, command.flipY},
                  command.color);
    }
}

bool SdlRenderBackend::OffFrame(const DrawCommand& command) const {
    // A sprite's picture, badge, caption and label all lie within its rectangle; a pixel more for
    // how the edges round.
    const float reach = 0.5f * std::hypot(command.size.x, command.size.y) + 1.0f;
    return command.center.x + reach < 0.0f || command.center.x - reach > static_cast<float>(frameWidth_) ||
           command.center.y + reach < 0.0f || command.center.y - reach > static_cast<float>(frameHeight_);
}

void SdlRenderBackend::FlushText() {
    if (textRuns_.empty()) {
        return;
    }
    if (ApplyClip(textRuns_.front())) {
        DrawParagraph(textRuns_, false);
    }
    textRuns_.clear();
}

void SdlRenderBackend::DrawSprite(const DrawCommand& command) {
    const SpriteStyle& style = catalogue_->StyleFor(command.name);
    Placement placement{command.center, command.size, command.rotation, command.flipX, command.flipY};
    const Color fill = style.color * command.color;
    if (style.outline) {
        // Filled straight, the outline waits for the shape inside it, to write each pixel once.
        holdOutline_ = true;
        FillShape(style.shape, placement, *style.outline * command.color);
        holdOutline_ = false;
        const float border = std::max(1.0f, std::round(kOutlineWidth * std::min(std::abs(placement.size.x),
                                                                                std::abs(placement.size.y))));
        placement.size = {std::abs(placement.size.x) - 2.0f * border,
                          std::abs(placement.size.y) - 2.0f * border};
    }
    FillShape(style.shape, placement, fill);
    DrawHeldOutline();  // when the shape inside was not filled straight
    const Vector2 size(std::abs(command.size.x), std::abs(command.size.y));
    const float shorter = std::min(size.x, size.y);
    const bool pictured = !style.emoji.empty() && DrawEmoji(style, command);
    if (pictured && !style.caption.empty()) {
        const Vector2 box(kLabelWidth * size.x, kCaptionSize * shorter);
        const Vector2 offset(0.0f, -0.5f * size.y + 0.6f * box.y);
        if (box.y >= kSmallestLabel) {
            FillShape(SpriteShape::RoundedRect, {Turned(command, offset), box, command.rotation},
                      kCaptionBack.WithAlpha(kCaptionBack.a * command.color.a));
            DrawSpriteText(style.caption, command, offset, box, box.y * 0.9f,
                           Color::white().WithAlpha(command.color.a), false);
        }
    }
    if (!pictured && !style.label.empty()) {
        const float height = kLabelSize * shorter;
        if (height >= kSmallestLabel) {
            DrawSpriteText(style.label, command, {}, {kLabelWidth * size.x, size.y}, height,
                           LabelColorOn(fill).WithAlpha(fill.a), false);
        }
    }
    if (!style.badge.empty()) {
        const float diameter =
            std::min(std::max(kBadgeSize * shorter, kSmallestBadge), kLargestBadge * shorter);
        const float ring = std::max(1.0f, std::round(0.08f * diameter));
        const Vector2 offset(0.5f * size.x - 0.5f * diameter, -0.5f * size.y + 0.5f * diameter);
        const Vector2 centre = Turned(command, offset);
        // The ring waits for the disc inside it, as an outline does.
        holdOutline_ = true;
        FillShape(SpriteShape::Circle, {centre, {diameter, diameter}, command.rotation},
                  kBadgeRing.WithAlpha(command.color.a));
        holdOutline_ = false;
        FillShape(SpriteShape::Circle,
                  {centre, {diameter - 2.0f * ring, diameter - 2.0f * ring}, command.rotation},
                  kBadgeFill.WithAlpha(command.color.a));
        DrawHeldOutline();
        if (kBadgeText * diameter >= kSmallestLabel) {
            DrawSpriteText(style.badge, command, offset, {diameter - 2.0f * ring, diameter},
                           kBadgeText * diameter, Color::white().WithAlpha(command.color.a), true);
        }
    }
}

bool SdlRenderBackend::DrawEmoji(const SpriteStyle& style, const DrawCommand& command) {
    const float box = kEmojiSize * std::min(std::abs(command.size.x), std::abs(command.size.y));
    const int pixels = static_cast<int>(std::lround(box));
    const auto picture = emoji_->Get(style.emoji, pixels);
    if (picture.texture == nullptr) {
        return false;
    }
    // A picture made for this size is copied pixel for pixel; the font's own, drawn larger, is scaled.
    const int longest = std::max(picture.width, picture.height);
    const float scale = longest == pixels ? 1.0f : box / static_cast<float>(longest);
    const float w = static_cast<float>(picture.width) * scale;
    const float h = static_cast<float>(picture.height) * scale;
    // Whole pixels where the picture is not turned, so that its copy needs no filtering.
    float left = command.center.x - w * 0.5f;
    float top = static_cast<float>(frameHeight_) - command.center.y - h * 0.5f;
    if (command.rotation == 0.0f) {
        left = std::round(left);
        top = std::round(top);
    }
    const SDL_FRect target{left, top, w, h};
    FlushShapes();  // the shapes under the picture first
    const SDL_Color tint = ToSdl(command.color);
    SDL_SetTextureColorMod(picture.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture.texture, tint.a);
    const int flip = (command.flipX ? SDL_FLIP_HORIZONTAL : 0) | (command.flipY ? SDL_FLIP_VERTICAL : 0);
    if (command.rotation == 0.0f && flip == 0) {
        SDL_RenderCopyF(renderer_, picture.texture, nullptr, &target);  // a plain blit in software
    } else {
        SDL_RenderCopyExF(renderer_, picture.texture, nullptr, &target, -command.rotation, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    return true;
}

void SdlRenderBackend::DrawSpriteText(const std::string& text, const DrawCommand& command, Vector2 offset,
                                      Vector2 size, float pixels, Color color, bool bold) {
    label_.resize(1);
    DrawCommand& label = label_.front();
    label.kind = DrawKind::Text;
    label.name = text;
    label.fontSize = pixels;
    label.bold = bold;
    label.color = color;
    label.center = Turned(command, offset);
    label.size = size;
    label.rotation = command.rotation;
    DrawParagraph(label_, true);
}

template <class ToVertex>
bool SdlRenderBackend::FillStraight(SDL_Color color, const ToVertex& vertex) {
    // The corners in whole pixels, cut as the software renderer cuts them, from the first.
    constexpr float kFarthest = 1 << 20;  // pixels; further out the renderer's sums are not ours
    corners_.clear();
    SDL_Point origin{0, 0};
    for (const Vector2& p : *outline_) {
        const SDL_Vertex v = vertex(p);
        if (!(std::abs(v.position.x) < kFarthest && std::abs(v.position.y) < kFarthest)) {
            return false;
        }
        const SDL_Point corner{static_cast<int>(v.position.x), static_cast<int>(v.position.y)};
        if (corners_.empty()) {
            origin = corner;
        }
        corners_.push_back({corner.x - origin.x, corner.y - origin.y});
    }
    const std::span<const detail::PixelSpan> spans = shapeSpans_->Of(corners_);
    FlushShapes();
    SDL_RenderFlush(renderer_);  // what SDL still holds goes under the shape
    const Uint32 pixel = SDL_MapRGBA(surface_->format, color.r, color.g, color.b, 255);
    if (holdOutline_) {
        heldOutline_ = {spans, origin.x, origin.y, pixel, true};
        return true;
    }
    if (heldOutline_.held) {
        detail::FillRing(surface_, SurfaceClip(), {heldOutline_.x, heldOutline_.y}, heldOutline_.spans,
                         heldOutline_.colour, origin, spans, pixel);
        heldOutline_.held = false;
        return true;
    }
    detail::FillSpans(surface_, SurfaceClip(), origin, spans, pixel);
    return true;
}

SDL_Rect SdlRenderBackend::SurfaceClip() const {
    return clipped_ ? SDL_Rect{clipPixels_[0], clipPixels_[1], clipPixels_[2], clipPixels_[3]}
                    : SDL_Rect{0, 0, surface_->w, surface_->h};
}

void SdlRenderBackend::DrawHeldOutline() {
    if (heldOutline_.held) {
        detail::FillSpans(surface_, SurfaceClip(), {heldOutline_.x, heldOutline_.y}, heldOutline_.spans,
                          heldOutline_.colour);
        heldOutline_.held = false;
    }
}

bool SdlRenderBackend::DrawShapesIntoWindow(SDL_Window* window) {
    SDL_RendererInfo info;
    if (window == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0 ||
        (info.flags & SDL_RENDERER_SOFTWARE) == 0 || SDL_RenderGetWindow(renderer_) != window) {
        return false;
    }
    window_ = window;
    return true;
}

void SdlRenderBackend::DrawShapesInto(SDL_Surface* surface) {
    const bool fits = surface != nullptr && surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface);
    surface_ = fits ? surface : nullptr;
}

void SdlRenderBackend::FillShape(SpriteShape shape, const Placement& placement, Color color) {
    if (placement.size.x <= 0.0f || placement.size.y <= 0.0f || color.a <= 0.0f) {
        return;
    }
    outline_ = &outlines_->Of(shape, placement.size, std::max(placement.size.x, placement.size.y));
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
    if (surface_ != nullptr && unscaled_ && sdlColor.a == 255 && FillStraight(sdlColor, vertex)) {
        return;
    }
    DrawHeldOutline();
    // Opaque shapes need no blending, and the software renderer blends a triangle through a
    // temporary surface of its own: thousands of allocations a frame on a farm.
    const SDL_BlendMode blend = sdlColor.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (!vertices_.empty() && static_cast<int>(blend) != batchBlend_) {
        FlushShapes();
    }
    batchBlend_ = static_cast<int>(blend);
    const int base = static_cast<int>(vertices_.size());
    for (const Vector2& p : *outline_) {
        vertices_.push_back(vertex(p));
    }
    // Every shape is convex. A quadrilateral is cut from its first corner, as the software renderer
    // recognises a rectangle cut so and fills it as one (not from the middle: it would take a
    // diamond's two triangles with legs along the axes for the rectangle they make together). Rounder
    // shapes are cut into a strip of triangles that zigzags from the first corner to the far side,
    // not into a fan: the software renderer visits every pixel of each triangle's bounding box, and a
    // fan's long thin triangles each span most of the shape. The cut changes no pixel: an edge two
    // triangles share goes to one of them only.
    const int corners = static_cast<int>(outline_->size());
    if (corners <= 400) {
        for (int i = 1; i + 1 < corners; ++i) {
            indices_.insert(indices_.end(), {base, base + i, base + i + 1});
        }
        return;
    }
    // From the lowest corner up both sides, so that the triangles lie across the shape as rows.
    int lowest = 0;
    for (int i = 1; i < corners; ++i) {
        if (vertices_[static_cast<size_t>(base + i)].position.y >
            vertices_[static_cast<size_t>(base + lowest)].position.y) {
            lowest = i;
        }
    }
    auto at = [&](int i) { return base + (lowest + i) % corners; };
    int low = 0;
    int high = corners - 1;
    for (bool fromLow = true; high - low >= 2; fromLow = !fromLow) {
        if (fromLow) {
            indices_.insert(indices_.end(), {at(low), at(low + 1), at(high)});
            ++low;
        } else {
            indices_.insert(indices_.end(), {at(low), at(high - 1), at(high)});
            --high;
        }
    }
}

void SdlRenderBackend::FlushShapes() {
    if (vertices_.empty()) {
        return;
    }
    // One call for a run of shapes: the software renderer pays for every call.
    SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(batchBlend_));
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderBackend::DrawParagraph(const std::vector<DrawCommand>& runs, bool shrinkToFit) {
    struct Piece {
        detail::TextCache::Texture texture;
        int ascent = 0;
        float x = 0.0f;  // pixels from the line's start
        Color color;
    };
    struct Line {
        std::vector<Piece> pieces;
        int ascent = 0;
        int height = 0;
        float width = 0.0f;
    };
    std::vector<Line> lines(1);
    for (const DrawCommand& run : runs) {
        if (run.color.a <= 0.0f || run.fontSize <= 0.0f) {
            continue;
        }
        const detail::TextFace face{static_cast<int>(std::lround(run.fontSize)), run.bold, run.italic};
        const detail::TextCache::Metrics metrics = text_->MetricsOf(face);
        std::string_view rest = run.name;
        while (true) {
            const size_t end = rest.find('\n');
            Line& line = lines.back();
            line.ascent = std::max(line.ascent, metrics.ascent);
            line.height = std::max(line.height, metrics.lineSkip);
            const auto texture = text_->Get(rest.substr(0, end), face);
            if (texture.texture != nullptr) {
                line.pieces.push_back({texture, metrics.ascent, line.width, run.color});
                line.width += static_cast<float>(texture.width);
            }
            if (end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 1);
            lines.emplace_back();
        }
    }
    float blockWidth = 0.0f;
    float blockHeight = 0.0f;
    for (const Line& line : lines) {
        blockWidth = std::max(blockWidth, line.width);
        blockHeight += static_cast<float>(line.height);
    }
    if (blockWidth <= 0.0f) {
        return;
    }

    const DrawCommand& first = runs.front();
    const float halfWidth = std::abs(first.size.x) * 0.5f;
    const float halfHeight = std::abs(first.size.y) * 0.5f;
    float scale = 1.0f;
    if (shrinkToFit) {
        scale = std::min({1.0f, 2.0f * halfWidth / blockWidth, 2.0f * halfHeight / blockHeight});
    }
    const auto anchor = static_cast<int>(first.textAnchor);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // In the rectangle's own frame: origin at its middle, y up, before it is turned.
    float top = row == 0   ? halfHeight
                : row == 1 ? blockHeight * scale * 0.5f
                           : -halfHeight + blockHeight * scale;
    const float radians = first.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    FlushShapes();  // the shapes under the text first
    for (const Line& line : lines) {
        const float width = line.width * scale;
        const float left = column == 0 ? -halfWidth : column == 1 ? -width * 0.5f : halfWidth - width;
        for (const Piece& piece : line.pieces) {
            const float w = static_cast<float>(piece.texture.width) * scale;
            const float h = static_cast<float>(piece.texture.height) * scale;
            // Pieces of one line share its baseline.
            const float pieceTop = top - static_cast<float>(line.ascent - piece.ascent) * scale;
            const Vector2 local(left + piece.x * scale + w * 0.5f, pieceTop - h * 0.5f);
            const Vector2 middle(first.center.x + local.x * cosine - local.y * sine,
                                 first.center.y + local.x * sine + local.y * cosine);
            const SDL_FRect target{middle.x - w * 0.5f,
                                   static_cast<float>(frameHeight_) - middle.y - h * 0.5f, w, h};
            const SDL_Color tint = ToSdl(piece.color);
            SDL_SetTextureColorMod(piece.texture.texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(piece.texture.texture, tint.a);
            // SDL turns clockwise on its top-down rows; ours turn counter-clockwise. Unturned and
            // unscaled, a piece is a plain blit: the software renderer would otherwise copy it into
            // a turned surface of its own first, for the same pixels.
            if (first.rotation == 0.0f && scale == 1.0f) {
                SDL_RenderCopyF(renderer_, piece.texture.texture, nullptr, &target);
            } else {
                SDL_RenderCopyExF(renderer_, piece.texture.texture, nullptr, &target, -first.rotation,
                                  nullptr, SDL_FLIP_NONE);
            }
        }
        top -= static_cast<float>(line.height) * scale;
    }
}

}  // namespace engine
