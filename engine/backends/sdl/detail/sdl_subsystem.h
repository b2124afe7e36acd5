#pragma once

#include <SDL.h>

namespace engine::detail {

// Ends one of SDL's subsystems; the last one out lets SDL free what it keeps besides (its message bus
// connection, say).
inline void QuitSdlSubsystem(Uint32 flags) {
    SDL_QuitSubSystem(flags);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

}  // namespace engine::detail
