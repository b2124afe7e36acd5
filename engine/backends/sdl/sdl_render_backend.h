#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_catalogue.h"

struct SDL_Color;
struct SDL_Point;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

namespace detail {
class EmojiCache;
class FanSpansCache;
class ShapeOutlines;
struct PixelSpan;
class TextCache;
}  // namespace detail

// The TrueType faces texts and labels are drawn with: DejaVu Sans, from Debian's fonts-dejavu-core. A
// missing bold or italic face is made from the regular one. Sprites' pictures (emoji) come from Noto
// Color Emoji, from Debian's fonts-noto-color-emoji; without it sprites are their shapes and labels.
struct SdlFontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::filesystem::path italic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    std::filesystem::path boldItalic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    std::filesystem::path emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

// Draws the frame through an SDL renderer (a window's, or a software one over a surface): sprites as
// the shapes, colours, outlines, pictures (emoji), badges and captions the sprite catalogue gives
// their names (tinted by the sprite's colour; the label where no picture is drawn), texts set in their
// rectangle by their anchor (the runs of one label one after another on its lines, broken at '\n'), filled
// rectangles, each turned, flipped and clipped as its command says. Screen points are pixels, origin
// bottom-left; a frame whose size is not the renderer's output is scaled onto it.
class SdlRenderBackend final : public RenderBackend {
  public:
    // Null, with the reason in `error`, when the font cannot be opened. The renderer must outlive it.
    [[nodiscard]] static std::unique_ptr<SdlRenderBackend> Create(SDL_Renderer* renderer,
                                                                  std::shared_ptr<SpriteCatalogue> catalogue,
                                                                  const SdlFontFiles& fonts,
                                                                  std::string* error);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void BeginFrame(const FrameInfo& frame) override;
    void Draw(const DrawCommand& command) override;
    // Shows the frame (a window presents it; a surface holds it).
    void EndFrame() override;

    // The surface a software renderer draws on, if it draws on one: opaque shapes are then filled
    // straight into it, the same pixels as the renderer's triangles, a row at a time (the renderer
    // tests every pixel of a triangle's box). Null: every shape goes through the renderer.
    void DrawShapesInto(SDL_Surface* surface);
    // The same into a window's surface, when the renderer is the software one drawing there (the
    // window's fallback): looked up at every frame, as a resize replaces it. False when the renderer
    // is not the software one.
    bool DrawShapesIntoWindow(SDL_Window* window);

    [[nodiscard]] SpriteCatalogue& catalogue() { return *catalogue_; }
    // The pictures drawn so far (for tests that check each is rasterised once).
    [[nodiscard]] const detail::EmojiCache& emoji() const { return *emoji_; }
    // Why sprites are drawn without their pictures (no emoji font); empty when they are not.
    [[nodiscard]] std::string picturesMissing() const;

  private:
    struct Placement {
        Vector2 center;  // screen pixels, origin bottom-left
        Vector2 size;
        float rotation = 0.0f;  // degrees, counter-clockwise
        bool flipX = false;
        bool flipY = false;
    };

    SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<SpriteCatalogue> catalogue,
                     std::unique_ptr<detail::TextCache> text, std::unique_ptr<detail::EmojiCache> emoji);
    // Whether a sprite or rectangle lies wholly off the frame, however it is turned.
    [[nodiscard]] bool OffFrame(const DrawCommand& command) const;
    // False when the command's clip leaves nothing to draw.
    bool ApplyClip(const DrawCommand& command);
    void DrawSprite(const DrawCommand& command);
    // The sprite's picture over its shape; false when there is none to draw.
    bool DrawEmoji(const SpriteStyle& style, const DrawCommand& command);
    // A short text in the sprite's frame: centred at `offset` from its middle, in a box of `size`.
    void DrawSpriteText(const std::string& text, const DrawCommand& command, Vector2 offset, Vector2 size,
                        float pixels, Color color, bool bold);
    // Adds the shape to the run of shapes waiting to be drawn together.
    void FillShape(SpriteShape shape, const Placement& placement, Color color);
    // Draws the waiting shapes in one call; before anything else is drawn or the clip changes.
    void FlushShapes();
    // Fills the opaque shape of outline_ into the surface; false when SDL must draw it.
    template <class ToVertex>
    bool FillStraight(SDL_Color color, const ToVertex& vertex);
    // The outline filled straight and waiting for its inside, drawn now if it still waits.
    void DrawHeldOutline();
    [[nodiscard]] SDL_Rect SurfaceClip() const;
    // Draws the label whose runs are waiting, if any.
    void FlushText();
    // The runs (text commands sharing one rectangle) set on their lines in the rectangle by their
    // anchor; scaled down to fit the rectangle when `shrinkToFit`.
    void DrawParagraph(const std::vector<DrawCommand>& runs, bool shrinkToFit);

    SDL_Renderer* renderer_;
    std::shared_ptr<SpriteCatalogue> catalogue_;
    std::unique_ptr<detail::TextCache> text_;
    std::unique_ptr<detail::EmojiCache> emoji_;
    std::unique_ptr<detail::FanSpansCache> shapeSpans_;
    std::unique_ptr<detail::ShapeOutlines> outlines_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool unscaled_ = true;            // the frame is the renderer's output, pixel for pixel
    SDL_Surface* surface_ = nullptr;  // see DrawShapesInto
    SDL_Window* window_ = nullptr;    // see DrawShapesIntoWindow
    bool holdOutline_ = false;        // the shape being filled is an outline
    struct HeldOutline {
        std::span<const detail::PixelSpan> spans;
        int x = 0;  // where its first corner is
        int y = 0;
        std::uint32_t colour = 0;  // in the surface's format
        bool held = false;
    };
    HeldOutline heldOutline_;
    bool clipped_ = false;
    Rect clip_;
    std::array<int, 4> clipPixels_{};                // the clip as SDL was given it: x, y, width, height
    const std::vector<Vector2>* outline_ = nullptr;  // of the shape being filled
    // Scratch, kept for its capacity.
    std::vector<SDL_Point> corners_;
    std::vector<SDL_Vertex> vertices_;  // the waiting shapes
    std::vector<int> indices_;
    int batchBlend_ = 0;                 // their SDL_BlendMode
    std::vector<DrawCommand> textRuns_;  // the runs of the label being drawn
    std::vector<DrawCommand> label_;     // a sprite's label as one run
};

}  // namespace engine
