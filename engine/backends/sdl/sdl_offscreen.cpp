/*
 * Draws frames into a memory surface through SDL's software renderer, then reads single pixels
 * back or encodes the surface as a PNG. Surface, renderer and back end live and die together as
 * one target, which is built for one size and replaced when a frame asks for another. A frame runs
 * BeginFrame, Draw for each command, then EndFrame; the back end holds text and batched shapes
 * until then, so pixels are complete only after EndFrame.
 */
#include "engine/backends/sdl/sdl_offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

// An SDL stream that appends what is written to a string, so that the PNG can be written atomically.
SDL_RWops* StringWriter(std::string& bytes) {
    // The stream keeps only a pointer to `bytes`, so the string must outlive it. SDL takes plain
    // function pointers, so the callbacks capture nothing and reach the string through `data1`.
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // Only asking where the end is: the PNG is written front to back.
        return (offset == 0 && whence != RW_SEEK_SET) ? size
                                                      : SDL_SetError("the screenshot stream cannot seek");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Returns items, not bytes: a size of 4 and a count of 10 append 40 bytes and return 10.
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees the stream alone; the string and its bytes stay with the caller.
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

struct SdlOffscreen::Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;

    // The order matters: the back end was made with the renderer, and the renderer draws into the
    // surface. Left to its own destructor, `backend` would go last, after the renderer. The null
    // checks serve a target that MakeTarget gave up halfway.
    ~Target() {
        backend.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
};

std::unique_ptr<SdlOffscreen> SdlOffscreen::Create(std::shared_ptr<SpriteCatalogue> catalogue,
                                                   const SdlFontFiles& fonts, std::string* error) {
    // Made once here so that every later target shares the same catalogue.
    if (!catalogue) {
        catalogue = std::make_shared<SpriteCatalogue>();
    }
    std::unique_ptr<SdlOffscreen> offscreen(new SdlOffscreen(std::move(catalogue), fonts));
    // A first small target proves the font can be opened.
    offscreen->target_ = offscreen->MakeTarget(1, 1, error);
    if (!offscreen->target_) {
        return nullptr;
    }
    if (const std::string missing = offscreen->target_->backend->picturesMissing(); !missing.empty()) {
        Log::Warning("sprites are drawn without their pictures: " + missing);
    }
    return offscreen;
}

SdlOffscreen::SdlOffscreen(std::shared_ptr<SpriteCatalogue> catalogue, SdlFontFiles fonts)
    : catalogue_(std::move(catalogue)), fonts_(std::move(fonts)) {}

// Defined here because deleting `target_` needs the complete Target.
SdlOffscreen::~SdlOffscreen() = default;

std::unique_ptr<SdlOffscreen::Target> SdlOffscreen::MakeTarget(int width, int height,
                                                               std::string* error) const {
    auto target = std::make_unique<Target>();
    target->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target->surface != nullptr) {
        target->renderer = SDL_CreateSoftwareRenderer(target->surface);
    }
    // One check covers both failures, as the renderer stays null when there is no surface.
    if (target->renderer == nullptr) {
        if (error != nullptr) {
            *error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        }
        return nullptr;
    }
    target->backend = SdlRenderBackend::Create(target->renderer, catalogue_, fonts_, error);
    if (!target->backend) {
        return nullptr;
    }
    target->backend->DrawShapesInto(target->surface);
    return target;
}

void SdlOffscreen::BeginFrame(const FrameInfo& frame) {
    // The back end clamps sizes the same way, so a 0 by 600 frame gets a 1 by 600 surface and is
    // still drawn unscaled.
    const int width = std::max(frame.width, 1);
    const int height = std::max(frame.height, 1);
    if (target_->surface->w != width || target_->surface->h != height) {
        std::string error;
        // The new target is built before the old one is let go, so `target_` stays usable if this
        // fails. A swap ends the life of any reference taken from backend().
        auto resized = MakeTarget(width, height, &error);
        if (resized) {
            target_ = std::move(resized);
        } else {
            // The old surface goes on: the frame is drawn scaled onto it.
            Log::Error(error);
        }
    }
    target_->backend->BeginFrame(frame);
}

void SdlOffscreen::Draw(const DrawCommand& command) {
    target_->backend->Draw(command);
}

void SdlOffscreen::EndFrame() {
    target_->backend->EndFrame();
}

void SdlOffscreen::Render(const FrameInfo& frame, std::span<const DrawCommand> commands) {
    BeginFrame(frame);
    for (const DrawCommand& command : commands) {
        Draw(command);
    }
    EndFrame();
}

const SdlRenderBackend& SdlOffscreen::backend() const {
    return *target_->backend;
}

int SdlOffscreen::width() const {
    return target_->surface->w;
}

int SdlOffscreen::height() const {
    return target_->surface->h;
}

Color SdlOffscreen::PixelAt(float x, float y) const {
    const SDL_Surface* surface = target_->surface;
    const int column = static_cast<int>(std::floor(x));
    // Surface rows run from the top down: with a height of 100, y = 0.5 gives row 99 and y = 100
    // gives row -1, which is outside. Flooring puts -0.5 at -1, where a bare cast would give 0.
    const int row = surface->h - 1 - static_cast<int>(std::floor(y));
    if (column < 0 || column >= surface->w || row < 0 || row >= surface->h) {
        return Color::clear();
    }
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    Uint32 pixel = 0;
    // Rows are `pitch` bytes apart, which may exceed the width times 4.
    SDL_memcpy(&pixel, pixels + row * surface->pitch + column * 4, sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

bool SdlOffscreen::SavePng(const std::filesystem::path& path, std::string* error) const {
    auto fail = [&](std::string reason) {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return false;
    };
    std::string bytes;
    SDL_RWops* stream = StringWriter(bytes);
    // The last argument has SDL_image close the stream; `bytes` remains for the file write.
    if (stream == nullptr || IMG_SavePNG_RW(target_->surface, stream, 1) != 0) {
        return fail(std::string("cannot encode the screenshot: ") + SDL_GetError());
    }
    // The file is touched only once the whole PNG is in memory, so a failed encoding leaves an
    // existing one as it was.
    if (!WriteFileAtomically(path, bytes)) {
        return fail("cannot write the screenshot " + path.string());
    }
    return true;
}

}  // namespace engine
