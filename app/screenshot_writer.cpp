/*
 * Turns the headless backend's recorded frame into a PNG: Write refuses when there is no frame or
 * the target is no regular file, then draws with an offscreen renderer that it keeps for later
 * shots.
 */
#include "app/screenshot_writer.h"

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/storage/atomic_file.h"

#if HAYLOFT_WITH_SDL
#include "engine/backends/sdl/sdl_offscreen.h"
#endif

namespace app {

// Defined here so that the SDL types stay out of the header; empty without SDL.
struct ScreenshotWriter::Drawing {
#if HAYLOFT_WITH_SDL
    std::unique_ptr<engine::SdlOffscreen> offscreen;
#endif
};

ScreenshotWriter::ScreenshotWriter() : drawing_(std::make_unique<Drawing>()) {}

// Must stand after Drawing's definition: deleting through the unique_ptr needs the complete type.
ScreenshotWriter::~ScreenshotWriter() = default;

bool ScreenshotWriter::Write(const engine::HeadlessRenderBackend& frames, const std::filesystem::path& file,
                             std::string& error) {
    if (frames.framesDrawn() == 0) {
        error = "no frame has been drawn yet";
        return false;
    }
    // A rename over a device or a pipe would destroy it; what is there is left alone.
    if (const auto kind = engine::NotARegularFile(file)) {
        error = "the screenshot " + file.string() + " is " + *kind + ", not a file: nothing written";
        return false;
    }
#if HAYLOFT_WITH_SDL
    // A failed creation leaves this null, so the next shot tries again.
    if (!drawing_->offscreen) {
        drawing_->offscreen = engine::SdlOffscreen::Create(
            std::make_shared<engine::SpriteCatalogue>(engine::SpriteCatalogue::Load()), {}, &error);
        if (!drawing_->offscreen) {
            return false;
        }
    }
    drawing_->offscreen->Render(frames.lastFrameInfo(), frames.lastFrame());
    return drawing_->offscreen->SavePng(file, &error);
#else
    (void)file;
    error = "screenshots need the game built with SDL2";
    return false;
#endif
}

}  // namespace app
