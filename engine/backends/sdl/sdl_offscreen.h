#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/backends/sdl/sdl_render_backend.h"
#include "engine/math/color.h"
#include "engine/render/draw_command.h"

struct SDL_Surface;

namespace engine {

// Draws frames with SDL's software renderer into a surface in memory: no window and no display are
// needed. It is a render backend itself (each frame's size sets the surface's), and it can replay a
// frame recorded by the headless backend. The last frame drawn can be read back or written as a PNG.
class SdlOffscreen final : public RenderBackend {
  public:
    // Null, with the reason in `error`, when the font cannot be opened. An empty catalogue draws
    // every sprite as a placeholder.
    [[nodiscard]] static std::unique_ptr<SdlOffscreen> Create(std::shared_ptr<SpriteCatalogue> catalogue,
                                                              const SdlFontFiles& fonts, std::string* error);
    ~SdlOffscreen() override;
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    void BeginFrame(const FrameInfo& frame) override;
    void Draw(const DrawCommand& command) override;
    void EndFrame() override;

    // A whole frame: its size and background, then the commands in drawing order.
    void Render(const FrameInfo& frame, std::span<const DrawCommand> commands);

    // The colour of the last frame at the pixel holding that screen point (pixels, origin bottom-left);
    // clear outside the frame.
    [[nodiscard]] Color PixelAt(float x, float y) const;
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // The last frame as a PNG, written atomically. False with the reason in `error` on failure.
    [[nodiscard]] bool SavePng(const std::filesystem::path& path, std::string* error) const;
    // What draws the frames at the current size (a new one comes with a new size).
    [[nodiscard]] const SdlRenderBackend& backend() const;

  private:
    struct Target;

    SdlOffscreen(std::shared_ptr<SpriteCatalogue> catalogue, SdlFontFiles fonts);
    // A surface, software renderer and back end of that size; null with the reason on failure.
    [[nodiscard]] std::unique_ptr<Target> MakeTarget(int width, int height, std::string* error) const;

    std::shared_ptr<SpriteCatalogue> catalogue_;
    SdlFontFiles fonts_;
    std::unique_ptr<Target> target_;
};

}  // namespace engine
