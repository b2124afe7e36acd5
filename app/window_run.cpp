#include <cstdio>
#include <string>

#include "app/game_run.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/scenes/async_operation.h"

#if HAYLOFT_WITH_SDL
#include "engine/backends/sdl/sdl_input_backend.h"
#include "engine/backends/sdl/sdl_systems.h"
#include "engine/backends/sdl/sdl_window.h"
#endif

namespace app {

#if HAYLOFT_WITH_SDL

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
    bool ready = false;
    // Focus and closing reach the game between frames, as the application's own events.
    RunPaced(*world, options.frames, false, [&] {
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
    });
    world->Quit();
    return 0;
}

#else

int RunWindow(const Options&) {
    std::fputs("hayloft: built without SDL2, so there is no window (--headless runs without one)\n", stderr);
    return 1;
}

#endif

}  // namespace app
