#include "engine/backends/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/backends/sdl/detail/sdl_subsystem.h"

namespace engine {
namespace {

constexpr int kPhoneWidth = 9;  // the shape of a portrait phone screen
constexpr int kPhoneHeight = 16;
constexpr int kDefaultHeight = 960;      // pixels, when the display cannot be asked
constexpr float kShareOfDisplay = 0.9f;  // of the usable height, at most

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const SdlWindowOptions& options, std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<SdlWindow> {
        if (error != nullptr) {
            *error = std::string(what) + ": " + SDL_GetError();
        }
        return nullptr;
    };
    // Real touches come as fingers; SDL's imitation of them by the mouse would count them twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Labels scaled down to fit stay readable.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    std::unique_ptr<SdlWindow> made(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail("cannot start SDL's video");
    }
    made->videoStarted_ = true;
    // Without a display SDL falls back on drivers that show nothing; a window nobody sees is no window,
    // unless those drivers were asked for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        if (error != nullptr) {
            *error = "cannot open a window: no display (is DISPLAY or WAYLAND_DISPLAY set?)";
        }
        return nullptr;
    }

    int width = options.width;
    int height = options.height;
    if (width <= 0 || height <= 0) {
        height = kDefaultHeight;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            height = std::min(height, static_cast<int>(static_cast<float>(usable.h) * kShareOfDisplay));
        }
        width = height * kPhoneWidth / kPhoneHeight;
    }
    made->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (made->window_ == nullptr) {
        return fail("cannot open a window");
    }
    made->renderer_ =
        SDL_CreateRenderer(made->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (made->renderer_ == nullptr) {
        made->renderer_ = SDL_CreateRenderer(made->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (made->renderer_ == nullptr) {
        return fail("cannot draw in the window");
    }
    return made;
}

bool SdlWindow::SetVSync(bool on, std::string* error) {
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0) {
        if (error != nullptr) {
            *error = SDL_GetError();
        }
        return false;
    }
    return true;
}

int SdlWindow::refreshRate() const {
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

SdlWindow::~SdlWindow() {
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        detail::QuitSdlSubsystem(SDL_INIT_VIDEO);
    }
}

}  // namespace engine
