#include <algorithm>
#include <cstdio>
#include <string>

#include "app/game_run.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/render/quality_settings.h"
#include "engine/scenes/async_operation.h"

#if HAYLOFT_WITH_SDL
#include "engine/backends/sdl/sdl_input_backend.h"
#include "engine/backends/sdl/sdl_systems.h"
#include "engine/backends/sdl/sdl_window.h"
#endif

namespace app {

#if HAYLOFT_WITH_SDL

namespace {

constexpr int kDefaultFrameRate = 60;  // frames a second when the game asks for the platform's rate

// The window's pace as the game's quality settings ask: with a vertical-sync count above 0 the
// display's refresh rate divided by it, presenting in step with the display; without, the target
// frame rate. Applied, and logged, whenever the settings change.
class FramePacing {
  public:
    explicit FramePacing(engine::SdlWindow& window) : window_(&window) {}

    // Seconds a frame, from the settings as they stand now.
    double Period() {
        const int vSync = engine::QualitySettings::vSyncCount();
        const int target = engine::Application::targetFrameRate();
        if (vSync != vSync_ || target != target_) {
            Apply(vSync, target);
        }
        return 1.0 / rate_;
    }

  private:
    void Apply(int vSync, int target) {
        vSync_ = vSync;
        target_ = target;
        std::string error;
        const bool synced = window_->SetVSync(vSync > 0, &error);
        if (vSync > 0) {
            const int refresh = window_->refreshRate() > 0 ? window_->refreshRate() : kDefaultFrameRate;
            rate_ = std::max(1.0, static_cast<double>(refresh) / static_cast<double>(vSync));
        } else {
            rate_ = target > 0 ? static_cast<double>(target) : static_cast<double>(kDefaultFrameRate);
        }
        engine::Log::Info("Frame pacing: " + std::to_string(static_cast<int>(rate_ + 0.5)) +
                          " frames a second, vertical sync " + (vSync > 0 ? "on" : "off") +
                          (synced ? std::string() : " (the renderer keeps its own: " + error + ")"));
    }

    engine::SdlWindow* window_;
    int vSync_ = -1000;  // none applied yet
    int target_ = -1000;
    double rate_ = kDefaultFrameRate;
};

}  // namespace

int RunWindow(const Options& options) {
    std::string error;
    // Made before the world, so that it goes after it: the world's renderer draws into it.
    const auto window = engine::SdlWindow::Create({}, &error);
    if (!window) {
        std::fprintf(stderr, "hayloft: %s (--headless runs without a window)\n", error.c_str());
        return 1;
    }
    const auto world = MakeWorld(options, false);
    if (!world) {
        return 1;
    }
    const auto systems = engine::AddSdlSystems(*world, *window, {}, &error);
    if (!systems) {
        std::fprintf(stderr, "hayloft: %s\n", error.c_str());
        return 1;
    }
    const auto firstScene = LoadFirstScene();
    if (!firstScene) {
        return 1;
    }
    CatchStopSignals();
    FramePacing pacing(*window);
    bool ready = false;
    // Focus and closing reach the game between frames, as the application's own events.
    RunPaced(
        *world, options.frames, false,
        [&] {
            // Said once, for whoever drives the window from outside (the window's tests).
            if (!ready && IsReady(*firstScene)) {
                ready = true;
                engine::Log::Info("The game is ready");
            }
            for (const engine::WindowEvent event : systems->events->TakeWindowEvents()) {
                switch (event) {
                    case engine::WindowEvent::FocusGained:
                        world->SetApplicationFocus(true);
                        break;
                    case engine::WindowEvent::FocusLost:
                        world->SetApplicationFocus(false);
                        break;
                    case engine::WindowEvent::CloseRequested:
                        world->RequestQuit();
                        break;
                }
            }
        },
        [&pacing] { return pacing.Period(); });
    world->Quit();
    return EndAfterQuit(0);
}

#else

int RunWindow(const Options&) {
    std::fputs("hayloft: built without SDL2, so there is no window (--headless runs without one)\n", stderr);
    return 1;
}

#endif

}  // namespace app
